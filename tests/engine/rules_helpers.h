/*
 * Lists every reply the game's rules may give as rows of a contract (a form, a fixed opening and
 * closing, and the watched words the reply must hold), and holds each reply a test sees against
 * it. Classify picks the row a reply fits, then CheckContract checks the player's quoted words and
 * the watched words and counts the row in Seen. Game wraps Probe so that each typed line goes
 * through ProcessCommand, then CheckContract, then a save-and-load round trip unless roundTrip is
 * off. Its chained setters (At, Hold, Trust, Flag, Found) write state directly without any reply.
 * Seen is one static map shared by every test in the process.
 */
#pragma once
// A game driven by typed lines, and the contract every reply keeps with the game window: which
// replies begin with a marker ("📚 ", "🌟 ", "💥 ") and which hold the watched words.
#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/item_key.h"
#include "engine/text.h"
#include "engine/world.h"
#include "tests/engine/probe.h"
#include "tests/engine/round_trip.h"

namespace rules {

// The words the window watches for, letter case ignored, also inside longer words.
inline constexpr unsigned kNone = 0;
// Each word has its own bit so WordsIn can OR them into one mask. A reply holding "trust
// increased" also holds "trust", so every row that lists kTrustUp or kTrustDown lists kTrust as
// well.
inline constexpr unsigned kTrust = 1;
inline constexpr unsigned kPuzzle = 2;
inline constexpr unsigned kEnding = 4;
inline constexpr unsigned kTrustUp = 8;     // "trust increased"
inline constexpr unsigned kTrustDown = 16;  // "trust decreased"

// Lowers the reply once and tests each phrase as a plain substring, so "entrusted" still sets
// kTrust. Example: "[Jace's trust increased]" gives kTrust | kTrustUp, which is 9.
inline unsigned WordsIn(std::string_view reply) {
  const std::string lower = text::Lower(reply);
  auto has = [&](std::string_view w) { return lower.find(w) != std::string::npos; };
  return (has("trust") ? kTrust : 0) | (has("puzzle") ? kPuzzle : 0) | (has("ending") ? kEnding : 0) |
         (has("trust increased") ? kTrustUp : 0) | (has("trust decreased") ? kTrustDown : 0);
}

// Decides how Fits compares a reply with a row.
enum class Form {
  kExact,    // the whole reply
  kPassage,  // fixed opening (and closing, when given); the middle is the game's prose
  kQuote,    // fixed opening and closing around the player's own words
  kItems     // names of the world's items, joined by ", " (what the player holds)
};

// For kExact the whole text sits in opening and closing is unused. An empty closing puts no limit
// on the end, since every string ends with "". The words mask is what the whole reply must hold,
// except for kQuote, where CheckContract works it out from the quoted middle instead.
struct ReplyKind {
  const char* name;
  Form form;
  std::string_view opening;
  std::string_view closing;
  unsigned words;
};

// Every reply the rules give, as the window may rely on it. A marker is part of the opening, so a
// reply that begins with a marker where none belongs matches no row.
inline const std::vector<ReplyKind>& Contract() {
  using F = Form;
  // One row per reply, as the replies read; kept unwrapped on purpose.
  // clang-format off
  static const std::vector<ReplyKind> kRows = {
      // Base interpreter and room texts.
      {"not-understood", F::kExact, "I don't understand that command. Type 'help' for available commands.", "", kNone},
      {"empty-line", F::kExact, "Please enter a command.", "", kNone},
      {"move", F::kPassage, "You move to the ", "", kNone},
      {"hatch-sealed", F::kExact, "The hatch is sealed. You need to solve the binary code puzzle first.", "", kPuzzle},
      {"bridge-sealed", F::kExact, "The bridge is sealed. You need to use the encrypted keycard first.", "", kNone},
      {"no-way", F::kExact, "You can't go that way from here.", "", kNone},
      {"look-at", F::kQuote, "You examine the ", " more closely.", kNone},
      {"search", F::kQuote, "You search the ", " carefully but find nothing of immediate interest.", kNone},
      {"help", F::kPassage, "Available commands:", "help - Show this help text", kNone},
      {"inventory-empty", F::kExact, "Your inventory is empty.", "", kNone},
      {"inventory", F::kItems, "", "", kNone},
      {"status", F::kPassage, "=== GAME STATUS ===", "", kTrust | kPuzzle},
      {"room-cryo", F::kPassage, "The cryo bay is dimly lit", "", kNone},
      {"room-corridor", F::kPassage, "The main corridor serves", "", kNone},
      {"room-engineering", F::kPassage, "Engineering is filled", "", kNone},
      {"room-quarters", F::kPassage, "The crew quarters are in disarray.", "", kNone},
      {"room-medbay", F::kPassage, "The medical bay's", "", kNone},
      {"room-bridge", F::kPassage, "The ship's bridge is", "", kNone},
      {"room-escape", F::kPassage, "The escape bay houses", "", kNone},

      // Taking and using.
      {"take-what", F::kExact, "Take what?", "", kNone},
      {"take-none", F::kQuote, "There's no ", " here to take.", kNone},
      {"take", F::kPassage, "You take the ", "", kNone},
      {"use-what", F::kExact, "Use what?", "", kNone},
      {"use-missing", F::kQuote, "You don't have a ", ".", kNone},
      {"use-unknown", F::kQuote, "You're not sure how to use the ", " here.", kNone},
      {"torch-cut", F::kPassage, "You use the plasma torch to cut through the sealed hatch", "", kNone},
      {"torch-open", F::kExact, "The hatch is already open.", "", kNone},
      {"torch-other", F::kExact, "The plasma torch provides light but isn't needed for cutting here.", "", kNone},
      {"coolant-medbay", F::kExact, "You use the coolant canister to stabilize the bio-scanner systems. The medical equipment comes online with a gentle hum.", "", kNone},
      {"coolant-engineering", F::kExact, "You use the coolant canister to cool down overheated systems. This might help with power distribution.", "", kNone},
      {"coolant-other", F::kExact, "The coolant canister doesn't seem useful here.", "", kNone},
      {"toolkit-engineering", F::kExact, "You use the toolkit to access the power distribution systems. You can now choose to route power to either Life Support or Weapons systems.", "", kNone},
      {"toolkit-escape", F::kExact, "You use the toolkit to repair the escape shuttle's systems. The shuttle is now ready for departure.", "", kNone},
      {"toolkit-other", F::kExact, "The toolkit would be useful for repairs, but there's nothing here that needs fixing.", "", kNone},
      {"tablet-wake", F::kPassage, "You connect the data tablet to the bridge systems.", "", kNone},
      {"tablet-already", F::kExact, "The data tablet is already interfacing with AURA's systems.", "", kNone},
      {"tablet-other", F::kExact, "The data tablet shows various ship logs and diagnostic information.", "", kNone},
      {"keycard-unlock", F::kExact, "You use the encrypted keycard on the bridge access panel. The heavy doors unlock with a mechanical hiss. The bridge is now accessible.", "", kNone},
      {"keycard-already", F::kExact, "The bridge is already unlocked.", "", kNone},
      {"keycard-other", F::kExact, "There's nothing here that accepts the keycard.", "", kNone},
      {"fragment-corridor", F::kExact, "The keycard fragment is damaged. You'll need a complete encrypted keycard to access secure areas.", "", kNone},
      {"fragment-other", F::kExact, "The keycard fragments don't seem useful here.", "", kNone},
      {"fragment-no-tools", F::kExact, "The fragments are too damaged to use without proper tools.", "", kNone},
      {"fragment-repair", F::kExact, "Using the toolkit, you repair the keycard fragments into a working encrypted keycard!", "", kNone},
      {"ration-jace", F::kPassage, "You give the ration pack to Lt. Jace Thorn.", " [Jace's trust increased]", kTrust | kTrustUp},
      {"ration-eat", F::kExact, "You eat the ration pack, restoring some energy. The taste is bland but nutritious.", "", kNone},

      // Talking and giving.
      {"jace-first", F::kPassage, "Lt. Jace Thorn: 'Finally, someone else is awake!", "", kTrust},
      {"jace-high", F::kExact, "Lt. Jace Thorn: 'You've proven yourself reliable. If you can get to the bridge and activate the escape systems, I'll back whatever decision you make.'", "", kNone},
      {"jace-mid", F::kExact, "Lt. Jace Thorn: 'We need to prioritize security. Get to the bridge if you can - that's where the escape protocols are located.'", "", kNone},
      {"jace-low", F::kExact, "Lt. Jace Thorn: 'I'm not sure I can trust your judgment. You need to think more strategically.'", "", kTrust},
      {"selene-first", F::kPassage, "Dr. Selene Varrin: 'Thank goodness you're awake!", "", kNone},
      {"selene-high", F::kPassage, "Dr. Selene Varrin: 'Your scientific approach gives me hope.", "", kNone},
      {"selene-mid", F::kExact, "Dr. Selene Varrin: 'Have you found any more data? The bridge should have access to the ship's emergency evacuation systems.'", "", kNone},
      {"selene-low", F::kExact, "Dr. Selene Varrin: 'Your reckless choices concern me. Science and caution should guide us, not brute force.'", "", kNone},
      {"aura-high", F::kPassage, "AURA: 'Memory fragments... integrating... I understand now.", "", kNone},
      {"aura-low", F::kExact, "AURA: 'Systems... fragmenting... help me... recover... memory fragments... escape protocols... behind captain's station...'", "", kNone},
      {"jace-absent", F::kExact, "Jace isn't here.", "", kNone},
      {"selene-absent", F::kExact, "Selene isn't here.", "", kNone},
      {"aura-absent", F::kExact, "AURA is not accessible from here.", "", kNone},
      {"no-one", F::kExact, "There's no one here by that name.", "", kNone},
      {"give-format", F::kExact, "Use 'give [item] to [person]' format.", "", kNone},
      {"give-missing", F::kQuote, "You don't have a ", " to give.", kNone},
      {"give-nobody", F::kQuote, "There's no ", " here to give items to.", kNone},
      {"give-aura-box", F::kPassage, "💥 You interface the black box with AURA's systems.", " [AURA's trust increased]", kTrust | kTrustUp},
      {"give-aura-logs", F::kExact, "💥 You upload the crew logs to AURA. 'Personnel debates... artifact concerns... understanding timeline now.' [AURA's trust increased]", "", kTrust | kTrustUp},
      {"give-jace-ration", F::kExact, "💥 Lt. Jace Thorn: 'Thanks, I needed that. You're proving yourself reliable.' [Jace's trust increased]", "", kTrust | kTrustUp},
      {"give-jace-torch", F::kExact, "💥 Lt. Jace Thorn: 'A weapon is always useful. Good thinking.' [Jace's trust increased]", "", kTrust | kTrustUp},
      {"give-selene-data", F::kExact, "💥 Dr. Selene Varrin: 'This data could be crucial to understanding what happened. Thank you.' [Selene's trust increased]", "", kTrust | kTrustUp},
      {"give-selene-coolant", F::kExact, "💥 Dr. Selene Varrin: 'Perfect! This will help stabilize the bio-scanners.' [Selene's trust increased]", "", kTrust | kTrustUp},
      {"aura-uninterested", F::kQuote, "AURA doesn't seem interested in the ", ".", kNone},
      {"jace-uninterested", F::kQuote, "Jace doesn't seem interested in the ", ".", kNone},
      {"selene-uninterested", F::kQuote, "Selene doesn't seem interested in the ", ".", kNone},

      // Puzzles.
      {"cryo-description", F::kPassage, "The control panel displays flashing lights in a pattern: Long-Short-Long-Short Short-Long-Long-Short Long-Long-Short-Long.", "Try to 'solve binary' or 'decode' the pattern.", kNone},
      {"cryo-hint", F::kExact, "You need to observe the pattern of lights and alarm tones more carefully. The sequence seems to be binary...", "", kNone},
      {"cryo-already", F::kExact, "The cryo bay puzzle has already been solved.", "", kPuzzle},
      {"cryo-solve", F::kPassage, "You decode the binary pattern: 1010 0110 1101.", "You can now exit to the corridor.", kNone},
      {"power-description", F::kPassage, "The power distribution panel shows two main conduits:", "You must 'route power to [life support/weapons]' to proceed. Choose carefully - this decision will impact crew trust.", kTrust},
      {"power-hint", F::kExact, "You must choose to route power to either 'life support' or 'weapons' systems. This choice will affect your relationships with the crew.", "", kNone},
      {"power-already", F::kExact, "Power has already been rerouted.", "", kNone},
      {"power-life", F::kPassage, "💥 You reroute power to the life support systems.", "[Selene's trust increased, Jace's trust decreased]", kTrust | kTrustUp | kTrustDown},
      {"power-weapons", F::kPassage, "💥 You reroute power to the weapons systems.", "[Jace's trust increased, Selene's trust decreased]", kTrust | kTrustUp | kTrustDown},
      {"riddle", F::kPassage, "You see the captain's personal logs displayed", "Use 'answer [solution]' to respond.", kNone},
      {"riddle-hint", F::kExact, "That's not the correct answer to the captain's riddle. Think about what could cause a ship to be stranded near a collapsed star system...", "", kNone},
      {"riddle-already", F::kExact, "The bridge puzzle has already been solved.", "", kPuzzle},
      {"riddle-solve", F::kPassage, "Correct! The captain's logs reveal:", "", kNone},

      // Hidden lore and reading.
      {"lore-crew-logs", F::kPassage, "📚 Hidden Lore Discovered: You find encrypted personal logs", "", kNone},
      {"lore-black-box", F::kPassage, "📚 Hidden Lore Discovered: The black box contains disturbing", "", kNone},
      {"lore-shafts", F::kPassage, "📚 Hidden Lore Discovered: Scratched into the maintenance", "", kNone},
      {"lore-terminal", F::kPassage, "📚 Hidden Lore Discovered: AI Terminal #7 reveals", "", kNone},
      {"lore-already", F::kExact, "You've already discovered the hidden lore here.", "", kNone},
      {"lore-none", F::kExact, "There doesn't appear to be any hidden lore in this location. Try searching specific areas like 'maintenance shafts', 'crew quarters', 'medbay', or 'ai terminal'.", "", kNone},
      {"read-missing", F::kQuote, "You don't have a ", " to read.", kNone},
      {"read-tablet", F::kExact, "The data tablet contains various ship diagnostics and can interface with ship systems.", "", kNone},
      {"read-nothing", F::kQuote, "You examine the ", " but find no readable text.", kNone},

      // Escape bay and endings.
      {"options", F::kExact,
       "The escape bay presents several options:\n"
       "- 'use shuttle' to repair and escape (requires toolkit)\n"
       "- 'merge with aura' to join with the AI consciousness (requires AURA's trust)\n"
       "- 'stabilize reactor' to sacrifice yourself and seal the anomaly (requires toolkit or coolant)\n"
       "- 'take alien core' to claim forbidden power (requires all hidden lore discovered)\n"
       "\n"
       "Choose carefully - this decision will determine your fate and that of the galaxy.",
       "", kTrust},
      {"escape-refused", F::kExact, "The shuttle needs repairs before it can launch. You need a toolkit.", "", kNone},
      {"escape-alone", F::kPassage, "🌟 ESCAPE ENDING: You repair the shuttle with your toolkit", "", kEnding},
      {"escape-with-jace", F::kPassage, "🌟 ESCAPE ENDING: Lt. Jace Thorn joins you as you repair the shuttle and launch.", "", kEnding},
      {"escape-with-selene", F::kPassage, "🌟 ESCAPE ENDING: Dr. Selene Varrin joins you as you repair the shuttle and launch.", "", kEnding},
      {"escape-with-both", F::kPassage, "🌟 ESCAPE ENDING: Both Lt. Thorn and Dr. Varrin trust you", "", kEnding | kTrust},
      {"ai-inactive", F::kExact, "AURA is not accessible. You need to activate the AI systems first.", "", kNone},
      {"ai-distrust", F::kExact, "AURA doesn't trust you enough for this merge. You need to recover more memory fragments and cooperate with the AI.", "", kTrust},
      {"ai-ending", F::kPassage, "🌟 AI ALLIANCE ENDING: You choose to merge your consciousness", "", kEnding},
      {"sacrifice-refused", F::kExact, "You need proper equipment to stabilize the reactor - either a toolkit or coolant canister.", "", kNone},
      {"sacrifice-ending", F::kPassage, "🌟 SACRIFICE ENDING: You use your equipment to manually", "", kEnding},
      {"corruption-refused", F::kExact, "You sense there are still secrets hidden aboard the Kestrova. You must uncover all the hidden lore before this path becomes available.", "", kNone},
      {"corruption-ending", F::kPassage, "🌟 CORRUPTION ENDING: With all the ship's secrets revealed,", "", kEnding},
  };
  // clang-format on
  return kRows;
}

// An item of the world as the inventory names it.
inline bool IsItemName(std::string_view name) {
  // Compares by exact, case-sensitive display name against the items each room starts with, so a
  // name counts only if some room lists that item.
  for (const world::Room& room : world::Rooms()) {
    for (auto key : room.items) {
      if (name == items::DisplayName(key)) return true;
    }
  }
  // The fragment keys are checked as well, so any of their display names is accepted in an
  // inventory list.
  for (auto key : items::kFragmentKeys) {
    if (name == items::DisplayName(key)) return true;
  }
  return false;
}

// Tells whether a reply has the shape of one row. Any number of rows may fit; Classify chooses
// among them.
inline bool Fits(const ReplyKind& row, std::string_view reply) {
  // An exact row must equal the reply in full; its closing is ignored.
  if (row.form == Form::kExact) return reply == row.opening;
  if (row.form == Form::kItems) {
    // An inventory reply is a ", "-joined list, and every piece must name an item. The row has no
    // opening or closing, so any list of item names fits it.
    for (const std::string& name : text::Split(reply, ", ")) {
      if (!IsItemName(name)) return false;
    }
    return true;
  }
  // The length test keeps the opening and closing from overlapping inside a short reply. It also
  // lets CheckContract strip both from a kQuote reply without running past its ends. Example: "You
  // don't have a  to read." is exactly 17 + 9 characters long, so it fits read-missing with an
  // empty middle.
  return reply.size() >= row.opening.size() + row.closing.size() && reply.starts_with(row.opening) &&
         reply.ends_with(row.closing);
}

// The row a reply belongs to: an exact text first, else the most specific frame; null for none.
inline const ReplyKind* Classify(std::string_view reply) {
  // Holds the fitting frame with the longest opening plus closing seen so far.
  const ReplyKind* best = nullptr;
  for (const ReplyKind& row : Contract()) {
    if (!Fits(row, reply)) continue;
    // An exact text wins at once over any frame, even a longer one.
    if (row.form == Form::kExact) return &row;
    // The strict ">" keeps the earlier row on a tie. Example: "You don't have a crew logs to
    // give." fits use-missing (17 + 1) and give-missing (17 + 9), so give-missing wins. The kItems
    // row has length 0, so it loses to any frame that fits.
    if (!best || row.opening.size() + row.closing.size() > best->opening.size() + best->closing.size()) best = &row;
  }
  return best;
}

// How often each row was seen, so a test can show that it produced the reply it meant to.
inline std::map<std::string, int>& Seen() {
  // A function-local static, so the counts outlive each test and add up across the whole test run;
  // nothing here resets them.
  static std::map<std::string, int> seen;
  return seen;
}

// Checks one reply against the contract and returns the name of its row ("" when it has none).
inline std::string CheckContract(const std::string& line, const std::string& reply) {
  // With no fitting row the failure is non-fatal and the empty name comes back, so Game::kind
  // becomes "" and the test goes on.
  const ReplyKind* row = Classify(reply);
  if (!row) {
    ADD_FAILURE() << "reply to '" << line << "' is no reply the rules list:\n" << reply;
    return "";
  }
  // Starts from the row's mask; only a quote changes it.
  unsigned expected = row->words;
  if (row->form == Form::kQuote) {
    // The player's words stand between the frame; the frame itself holds no watched word.
    std::string_view middle(reply);
    middle.remove_prefix(row->opening.size());
    middle.remove_suffix(row->closing.size());
    EXPECT_TRUE(text::ContainsNoCase(line, middle)) << "reply to '" << line << "' quotes '" << middle << "'";
    expected = WordsIn(middle);
  }
  // Compares the whole mask, so a watched word that turns up unlisted in a passage's prose fails
  // just as a missing one does.
  EXPECT_EQ(WordsIn(reply), expected) << "watched words of the " << row->name << " reply to '" << line << "':\n"
                                      << reply;
  // The row is counted once it is found, even when the checks above failed.
  ++Seen()[row->name];
  return row->name;
}

// A reply the real engine gave, held to the contract on its way to the test: for tests that call
// the engine or one of its handlers directly rather than through Game::Say.
inline std::string Checked(const std::string& line, std::string reply) {
  // The row name is dropped; the reply passes through unchanged for the test to compare.
  CheckContract(line, reply);
  return reply;
}

// A game played by typing lines; every reply is held to the contract.
struct Game : Probe {
  // Say refreshes last and kind together after every line.
  std::string last;       // the last reply
  std::string kind;       // its row in the contract
  // When on, Say runs ExpectRoundTrip after every line.
  bool roundTrip = true;  // off only for states that neither play nor a save text can bring

  std::string Say(const std::string& line) {
    // The reply is checked first and then the state is round-tripped, so both checks see the state
    // this line left behind.
    last = ProcessCommand(line);
    kind = CheckContract(line, last);
    // Every state that play reaches must survive saving and loading.
    if (roundTrip) ExpectRoundTrip(*this);  // every state play reaches must survive saving and loading
    return last;
  }

  // Says a line that must leave the state as it was, and returns its reply.
  std::string SayUnchanged(const std::string& line) {
    // Compares whole-state snapshots taken around Say, so any change to any part fails the test;
    // the contract check and round trip still run.
    const std::string before = Snapshot();
    Say(line);
    EXPECT_EQ(Snapshot(), before) << "the state changed at '" << line << "'";
    return last;
  }

  // Arranging a situation directly, for the cases a play-through would take long to reach.
  Game& At(const std::string& room) {
    // Sets the room with no move reply and no check of the name. Chaining lets setups read as
    // g.At(room).Hold(...).
    mCurrentRoom = room;
    return *this;
  }
  Game& Hold(std::initializer_list<const char*> keys) {
    // Sets each key true, so a key given twice, or one already held, stays a single entry.
    for (const char* k : keys) mPlayerInventory.Set(k, true);
    return *this;
  }
  Game& Trust(const char* who, std::int64_t value) {
    // Writes the raw value; no limit is applied on this path.
    mNPCTrust.Set(who, value);
    return *this;
  }
  // Defaults to turning the flag on; pass false to clear it.
  Game& Flag(const char* key, bool value = true) {
    mGameFlags.Set(key, value);
    return *this;
  }
  Game& Found(std::initializer_list<const char*> keys) {
    // Marks each lore entry as discovered, as a finished search would, but with no reply.
    for (const char* k : keys) mHiddenLore.Set(k, true);
    return *this;
  }
};

}  // namespace rules
