// The room puzzles: the cryo bay's light pattern, the power routing and the captain's riddle.
#include "engine/game_logic_extended.h"
#include "engine/text.h"

namespace {

bool Contains(const std::string& haystack, std::string_view needle) {
  return haystack.find(needle) != std::string::npos;
}

constexpr const char* kRiddle =
    "'What bends space and time, yet cannot be seen? What draws all things to it, yet gives nothing "
    "back?'";

}  // namespace

// Chooses the handler by the lowercased current room. The rest of the line is not passed to the
// fallback, so only the verb is interpreted there.
std::string GameLogicExtended::ProcessPuzzleCommand(const std::string& verb, const std::string& rest) {
  const std::string room = text::Lower(mCurrentRoom);
  if (room == "cryo_bay") return ProcessCryoBayPuzzle(verb, rest);
  if (room == "engineering") return ProcessEngineeringPuzzle(verb, rest);
  if (room == "bridge") return ProcessBridgePuzzle(verb, rest);
  if (room == "escape_bay") return ProcessEscapeBayPuzzle(verb, rest);
  // No puzzle here: the base interpreter refuses the verb.
  return GameEngine::ProcessCommand(verb);
}

// Each puzzle tests in the same order: its own verb, the answer, already solved, solve.

std::string GameLogicExtended::ProcessCryoBayPuzzle(const std::string& verb, const std::string& rest) {
  // Any other verb only shows the clue, so a wrong verb is never taken as an answer.
  if (verb != "solve" && verb != "decode") {
    return "The control panel displays flashing lights in a pattern: Long-Short-Long-Short "
           "Short-Long-Long-Short Long-Long-Short-Long. The ship's alarm tones rise and fall in the same "
           "rhythm, as though each tone belongs to one of the lights. Try to 'solve binary' or 'decode' "
           "the pattern.";
  }
  const std::string answer = text::Lower(rest);
  // The answer is matched as a substring, so both "solve the binary code" and "decode 1010" pass.
  if (!Contains(answer, "binary") && !Contains(answer, "1010")) {
    return "You need to observe the pattern of lights and alarm tones more carefully. The sequence seems "
           "to be binary...";
  }
  // The answer is checked before the solved flag, so a wrong answer after solving still gets the
  // hint rather than the solved notice.
  if (FlagIsSet("cryo_puzzle_solved")) return "The cryo bay puzzle has already been solved.";
  // This is the same flag the plasma torch sets in the cryo bay.
  mGameFlags.Set("cryo_puzzle_solved", true);
  return "You decode the binary pattern: 1010 0110 1101. Long for one, short for zero: the alarm tones "
         "match the flashing lights beat for beat, and the hatch mechanism clicks and unseals with a "
         "heavy clunk. You can now exit to the corridor.";
}

std::string GameLogicExtended::ProcessEngineeringPuzzle(const std::string& verb, const std::string& rest) {
  if (verb != "route" && verb != "power" && verb != "connect") {
    return "The power distribution panel shows two main conduits: one feeds the life support systems, "
           "the other the weapons. The damaged reactor can only carry one of them. You must 'route "
           "power to [life support/weapons]' to proceed. Choose carefully - this decision will impact "
           "crew trust.";
  }
  const std::string answer = text::Lower(rest);
  // Any answer that contains "life" counts as life support, and life support wins when both
  // choices appear: "life and weapons" routes to life support, because weapons is tested only when
  // lifeSupport is false.
  const bool lifeSupport = Contains(answer, "life support") || Contains(answer, "life");
  const bool weapons = !lifeSupport && (Contains(answer, "weapon") || Contains(answer, "defense"));
  if (!lifeSupport && !weapons) {
    return "You must choose to route power to either 'life support' or 'weapons' systems. This choice "
           "will affect your relationships with the crew.";
  }
  // The choice can be made once. After engineering_puzzle_solved is set, a later route command
  // changes neither power_choice nor trust.
  if (FlagIsSet("engineering_puzzle_solved")) return "Power has already been rerouted.";

  mGameFlags.Set("engineering_puzzle_solved", true);
  if (lifeSupport) {
    // power_choice is stored as text, not as a Boolean, holding either life_support or weapons.
    mGameFlags.Set("power_choice", std::string("life_support"));
    // Trust moves in opposite directions: here Selene gains 2 and Jace loses 1, and the weapons
    // branch below does the reverse.
    ModifyNPCTrust("selene", 2);
    ModifyNPCTrust("jace", -1);
    return "💥 You reroute power to the life support systems. The air recycling steadies to a deep, even "
           "breath and the environmental controls stabilize one deck after another. Dr. Selene will be "
           "pleased; Lt. Thorn may disapprove. [Selene's trust increased, Jace's trust decreased]";
  }
  mGameFlags.Set("power_choice", std::string("weapons"));
  ModifyNPCTrust("jace", 2);
  ModifyNPCTrust("selene", -1);
  return "💥 You reroute power to the weapons systems. The defensive grids come online with a rising "
         "whine and the security protocols activate one by one. Lt. Thorn will approve of the tactical "
         "choice; Dr. Varrin may object. [Jace's trust increased, Selene's trust decreased]";
}

std::string GameLogicExtended::ProcessBridgePuzzle(const std::string& verb, const std::string& rest) {
  if (verb != "solve" && verb != "answer") {
    return std::string(
               "You see the captain's personal logs displayed on the main console. The last "
               "entry is a riddle: ") +
           kRiddle + " Use 'answer [solution]' to respond.";
  }
  // Any answer containing "dark matter" is accepted, for example "answer it is dark matter".
  if (!Contains(text::Lower(rest), "dark matter")) {
    return "That's not the correct answer to the captain's riddle. Think about what could cause a ship to "
           "be stranded near a collapsed star system...";
  }
  if (FlagIsSet("bridge_puzzle_solved")) return "The bridge puzzle has already been solved.";
  // This is the same flag the encrypted keycard sets in the corridor, so either route unlocks the
  // bridge.
  mGameFlags.Set("bridge_puzzle_solved", true);
  return std::string("Correct! The captain's logs reveal: ") + kRiddle +
         " The answer was indeed 'Dark Matter'. The bridge systems come online one by one, and deep in "
         "the ship's core AURA's fragmented consciousness stirs.";
}
