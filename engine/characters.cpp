// Talking to the three characters and giving them items.
#include <vector>

#include "engine/game_logic_extended.h"
#include "engine/item_key.h"
#include "engine/text.h"
#include "engine/world.h"

namespace {

// The three absence replies are shared by the talk and give paths, so a character out of reach
// answers the same way whichever verb the player used.
constexpr const char* kJaceAbsent = "Jace isn't here.";
constexpr const char* kSeleneAbsent = "Selene isn't here.";
constexpr const char* kAuraAbsent = "AURA is not accessible from here.";
// Returned both when no " to " appears at all and when the split yields anything other than
// exactly two pieces.
constexpr const char* kGiveFormat = "Use 'give [item] to [person]' format.";

// Splits at every " to ", letter case ignored, left to right without overlap. The separator is
// plain ASCII, so comparing its two letters byte by byte is the same as a caseless comparison.
std::vector<std::string> SplitAtTo(const std::string& words) {
  // Called only while i + 4 <= words.size(), so words[i + 3] is in range; OR-ing 0x20 turns 'T'
  // into 't' and 'O' into 'o' and leaves the lowercase letters as they are.
  auto isTo = [&](std::size_t i) {
    return words[i] == ' ' && (words[i + 1] | 0x20) == 't' && (words[i + 2] | 0x20) == 'o' && words[i + 3] == ' ';
  };
  std::vector<std::string> pieces;
  std::size_t start = 0;
  std::size_t i = 0;
  // Skipping past a whole separator is what keeps matches from overlapping: "x to to y" gives "x"
  // and "to y", because the space that ends the first separator cannot also start a second one.
  while (i + 4 <= words.size()) {
    if (isTo(i)) {
      pieces.push_back(words.substr(start, i - start));
      i += 4;
      start = i;
    } else {
      ++i;
    }
  }
  // The tail after the last separator is always pushed, so there is always one more piece than
  // separators: "key to jace" gives two pieces, "a to b to c" gives three, and text ending in " to
  // " leaves an empty last piece.
  pieces.push_back(words.substr(start));
  return pieces;
}

}  // namespace

// The name is looked up in lower case. An unknown name gives an empty view that matches none of
// the three keys and falls through to the closing reply. The room is also compared in lower case,
// so the case of mCurrentRoom does not matter.
std::string GameEngine::ProcessTalkCommand(const std::string& name) {
  const world::Character* character = world::CharacterCalled(text::Lower(name));
  const std::string_view who = character ? character->key : std::string_view();
  const std::string room = text::Lower(mCurrentRoom);

  if (who == "jace") {
    if (room != "corridor") return kJaceAbsent;
    // The first talk only sets the met flag and returns the introduction whatever the trust is;
    // the trust tiers apply from the second talk on.
    if (!FlagIsSet("met_jace")) {
      mGameFlags.Set("met_jace", true);
      return "Lt. Jace Thorn: 'Finally, someone else is awake! The ship's in bad shape - hull breaches "
             "on three decks and half the systems dark. Survival comes first, and that means getting "
             "the weapons online before whatever did this to us comes back. And spare me the science "
             "team's theories about what happened out there. I can't trust a word of them.'";
    }
    // Jace's tiers are 4 and above, 2 to 3, and below 2; a trust of 3, for example, gets the reply
    // about security and the bridge.
    const std::int64_t trust = GetNPCTrust("jace");
    if (trust >= 4) {
      return "Lt. Jace Thorn: 'You've proven yourself reliable. If you can get to the bridge and activate "
             "the escape systems, I'll back whatever decision you make.'";
    }
    if (trust >= 2) {
      return "Lt. Jace Thorn: 'We need to prioritize security. Get to the bridge if you can - that's where "
             "the escape protocols are located.'";
    }
    return "Lt. Jace Thorn: 'I'm not sure I can trust your judgment. You need to think more strategically.'";
  }

  if (who == "selene") {
    if (room != "crew_quarters") return kSeleneAbsent;
    if (!FlagIsSet("met_selene")) {
      mGameFlags.Set("met_selene", true);
      return "Dr. Selene Varrin: 'Thank goodness you're awake! I've been studying the crew logs, and "
             "something went terribly wrong during the jump - the readings make no sense. We have to "
             "restore life support first, and then piece together what happened to us. The science is "
             "crucial: if we don't understand this, we won't survive it.'";
    }
    // Selene's thresholds are one lower than Jace's: 3 and above, 1 to 2, and below 1.
    const std::int64_t trust = GetNPCTrust("selene");
    if (trust >= 3) {
      return "Dr. Selene Varrin: 'Your scientific approach gives me hope. If you reach the bridge, "
             "remember that the escape bay protocols require careful consideration of all options. "
             "Whatever we choose there, let us choose it with our eyes open.'";
    }
    if (trust >= 1) {
      return "Dr. Selene Varrin: 'Have you found any more data? The bridge should have access to the "
             "ship's emergency evacuation systems.'";
    }
    return "Dr. Selene Varrin: 'Your reckless choices concern me. Science and caution should guide us, not "
           "brute force.'";
  }

  if (who == "aura") {
    // AURA needs both the bridge and the aura_active flag. She has no met flag, so trust alone
    // picks her reply on every talk, and 3 is the threshold that reveals the escape bay door.
    if (room != "bridge" || !FlagIsSet("aura_active")) return kAuraAbsent;
    if (GetNPCTrust("aura") >= 3) {
      return "AURA: 'Memory fragments... integrating... I understand now. The escape bay lies behind the "
             "captain's chair; its door will open for you. What you choose there will decide far more "
             "than your own survival.'";
    }
    return "AURA: 'Systems... fragmenting... help me... recover... memory fragments... escape protocols... "
           "behind captain's station...'";
  }

  return "There's no one here by that name.";
}

// Example: "black box to Selene" becomes the item "black box" and the person "selene"; only the
// person is lowercased.
std::string GameLogicExtended::ProcessGiveCommand(const std::string& words) {
  if (!text::ContainsNoCase(words, " to ")) return kGiveFormat;
  const std::vector<std::string> pieces = SplitAtTo(words);
  if (pieces.size() != 2) return kGiveFormat;

  const std::string item = text::Trim(pieces[0]);
  const std::string person = text::Lower(text::Trim(pieces[1]));
  // HasItem gets the trimmed text as the player typed it; the GiveItemTo* methods then map that
  // text with items::ItemKey.
  if (!HasItem(item)) return "You don't have a " + item + " to give.";

  const world::Character* character = world::CharacterCalled(person);
  const std::string_view who = character ? character->key : std::string_view();
  // An unknown person gives an empty view, so the final reply echoes the lowercased name.
  if (who == "aura") return GiveItemToAURA(item);
  if (who == "jace") return GiveItemToJace(item);
  if (who == "selene") return GiveItemToSelene(item);
  return "There's no " + person + " here to give items to.";
}

// Each of the two accepted items is removed by its key and adds one to AURA's trust, which the
// talk reply and ProcessAIEnding compare against 3. The data tablet is acknowledged but kept, and
// grants nothing.
std::string GameLogicExtended::GiveItemToAURA(const std::string& item) {
  if (text::Lower(mCurrentRoom) != "bridge" || !FlagIsSet("aura_active")) return kAuraAbsent;
  const std::string key = items::ItemKey(item);
  if (key == "black_box") {
    mPlayerInventory.Remove(key);
    ModifyNPCTrust("aura", 1);
    return "💥 You interface the black box with AURA's systems. The displays flood with bio-scan data as "
           "AURA works through it: 'Crew mutations... cellular changes... that explains the neural "
           "pathway degradation. I remember more now.' [AURA's trust increased]";
  }
  if (key == "crew_logs") {
    mPlayerInventory.Remove(key);
    ModifyNPCTrust("aura", 1);
    return "💥 You upload the crew logs to AURA. 'Personnel debates... artifact concerns... understanding "
           "timeline now.' [AURA's trust increased]";
  }
  if (key == "data_tablet") return "The data tablet is already interfacing with AURA's systems.";
  return "AURA doesn't seem interested in the " + item + ".";
}

std::string GameLogicExtended::GiveItemToJace(const std::string& item) {
  if (text::Lower(mCurrentRoom) != "corridor") return kJaceAbsent;
  const std::string key = items::ItemKey(item);
  // The ration pack and the plasma torch are both consumed, and each adds one to Jace's trust.
  if (key == "ration_pack") {
    mPlayerInventory.Remove(key);
    ModifyNPCTrust("jace", 1);
    return "💥 Lt. Jace Thorn: 'Thanks, I needed that. You're proving yourself reliable.' [Jace's trust "
           "increased]";
  }
  if (key == "plasma_torch") {
    mPlayerInventory.Remove(key);
    ModifyNPCTrust("jace", 1);
    return "💥 Lt. Jace Thorn: 'A weapon is always useful. Good thinking.' [Jace's trust increased]";
  }
  return "Jace doesn't seem interested in the " + item + ".";
}

std::string GameLogicExtended::GiveItemToSelene(const std::string& item) {
  if (text::Lower(mCurrentRoom) != "crew_quarters") return kSeleneAbsent;
  const std::string key = items::ItemKey(item);
  // She studies the data items and hands them back; the canister she keeps.
  if (key == "black_box" || key == "crew_logs" || key == "data_tablet") {
    ModifyNPCTrust("selene", 1);
    return "💥 Dr. Selene Varrin: 'This data could be crucial to understanding what happened. Thank you.' "
           "[Selene's trust increased]";
  }
  // The canister is removed here, and ProcessSacrificeEnding accepts it as equipment, so after
  // giving it away only the toolkit opens that ending.
  if (key == "coolant_canister") {
    mPlayerInventory.Remove(key);
    ModifyNPCTrust("selene", 1);
    return "💥 Dr. Selene Varrin: 'Perfect! This will help stabilize the bio-scanners.' [Selene's trust "
           "increased]";
  }
  return "Selene doesn't seem interested in the " + item + ".";
}
