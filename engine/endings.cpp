// The escape bay and the four endings. A granted ending may be granted again: nothing here reads
// whether the game has already ended.
#include <vector>

#include "engine/game_logic_extended.h"
#include "engine/text.h"

// Built once on the first call, then joined with text::kLineEnd on every call.
std::string GameLogicExtended::GetEscapeBayOptions() {
  static const std::vector<std::string> kLines = {
      "The escape bay presents several options:",
      "- 'use shuttle' to repair and escape (requires toolkit)",
      "- 'merge with aura' to join with the AI consciousness (requires AURA's trust)",
      "- 'stabilize reactor' to sacrifice yourself and seal the anomaly (requires toolkit or coolant)",
      "- 'take alien core' to claim forbidden power (requires all hidden lore discovered)",
      "",
      "Choose carefully - this decision will determine your fate and that of the galaxy.",
  };
  return text::Join(kLines, text::kLineEnd);
}

// Both arguments are ignored; the result is always the option list.
std::string GameLogicExtended::ProcessEscapeBayPuzzle(const std::string&, const std::string&) {
  return GetEscapeBayOptions();
}

// The toolkit is only checked, never consumed. Each companion needs trust 4 or more: with Jace at
// 4 and Selene at 3, only Jace joins and the single-companion reply is used.
std::string GameLogicExtended::ProcessEscapeEnding() {
  if (!HasItem("toolkit")) return "The shuttle needs repairs before it can launch. You need a toolkit.";

  std::vector<std::string> companions;
  if (GetNPCTrust("jace") >= 4) companions.emplace_back("Lt. Jace Thorn");
  if (GetNPCTrust("selene") >= 4) companions.emplace_back("Dr. Selene Varrin");
  // Set once the toolkit check passes and before the reply is chosen, so all three escape replies
  // end the game.
  mGameEnded = true;

  if (companions.empty()) {
    return "🌟 ESCAPE ENDING: You repair the shuttle with your toolkit and launch alone into the void. "
           "Through the rear viewport the Kestrova shrinks to a single point of light, then is gone. You "
           "wonder about the secrets left behind in her dark corridors, and whether leaving was the right "
           "choice. The galaxy will never know what happened there.";
  }
  if (companions.size() == 1) {
    return "🌟 ESCAPE ENDING: " + companions[0] +
           " joins you as you repair the shuttle and launch. Together you break free of the Kestrova's "
           "gravitational prison and watch the stricken ship fall away behind you. Whatever comes next, "
           "you will not face it without an ally, and together you might warn others about what was "
           "discovered out here.";
  }
  return "🌟 ESCAPE ENDING: Both Lt. Thorn and Dr. Varrin trust you enough to join your escape. The three "
         "of you work side by side to repair and launch the shuttle, and the Kestrova falls away behind "
         "you. You carry with you both the burden and the hope of the truth you uncovered.";
}

// The bay itself is not checked here; the shown dispatcher calls this only from its escape bay
// branch. Success needs the aura_active flag and AURA's trust at 3 or more.
std::string GameLogicExtended::ProcessAIEnding() {
  if (!FlagIsSet("aura_active")) return "AURA is not accessible. You need to activate the AI systems first.";
  if (GetNPCTrust("aura") < 3) {
    return "AURA doesn't trust you enough for this merge. You need to recover more memory fragments and "
           "cooperate with the AI.";
  }
  mGameEnded = true;
  return "🌟 AI ALLIANCE ENDING: You choose to merge your consciousness with AURA's fragmenting systems. "
         "Your human perspective flows into the AI's vast processing power, and together you become "
         "something new, something that transcends both flesh and silicon - though the person you were "
         "dissolves in the joining. For millennia to come, this hybrid consciousness will guide ships "
         "safely through the void.";
}

// Either item is enough, and neither is consumed.
std::string GameLogicExtended::ProcessSacrificeEnding() {
  if (HasItem("toolkit") || HasItem("coolant_canister")) {
    mGameEnded = true;
    return "🌟 SACRIFICE ENDING: You use your equipment to manually stabilize the reactor core, knowingly "
           "triggering a cascade that will destroy the ship. As the Kestrova tears herself apart, the "
           "anomaly that trapped her collapses with her, sealing the dimensional rift that threatened the "
           "whole galaxy. Your sacrifice saves countless lives, though none will ever know your name.";
  }
  return "You need proper equipment to stabilize the reactor - either a toolkit or coolant canister.";
}

std::string GameLogicExtended::ProcessCorruptionEnding() {
  // Any entry held in mHiddenLore that does not read as true through IsTrue, including one holding
  // a nested dictionary, blocks this ending.
  for (const auto& [key, found] : mHiddenLore) {
    if (!IsTrue(&found)) {
      return "You sense there are still secrets hidden aboard the Kestrova. You must uncover all the hidden "
             "lore before this path becomes available.";
    }
  }
  mGameEnded = true;
  return "🌟 CORRUPTION ENDING: With all the ship's secrets revealed, you finally understand the alien "
         "artifact behind the Kestrova's fate. Instead of destroying it, you claim its power. Cosmic "
         "energies pour through you, remaking you into something beyond human and beyond mortal "
         "comprehension - a new threat that will one day challenge the stars. The galaxy will remember "
         "your name, but not fondly.";
}
