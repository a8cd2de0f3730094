// Random and hostile play: seeded streams of command lines built from the game's own words
// (verbs, items, rooms, characters, puzzle answers, lore places) mixed with junk, capitals,
// stray blanks, emoji and broken bytes. Every reply is one the contract with the window lists;
// after every command the trust of every character stays within 0 to 5, and the state reached
// survives a save-text round trip into a fresh engine. Now and then a damaged save text is
// loaded, and play on whatever it gives must go on (its replies name whatever keys the damage
// left, which no table of replies can list).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/item_key.h"
#include "engine/world.h"
#include "tests/engine/probe.h"
#include "tests/engine/round_trip.h"
#include "tests/engine/rules_helpers.h"

namespace {

template <std::size_t N>
using Words = std::array<std::string_view, N>;

// Words taken from the world, each once, in the world's order. The lists are made on first use:
// the world's tables are not yet set up while this file's own constants are.
struct WordList : std::vector<std::string> {
  void Add(std::string_view word) {
    if (std::find(begin(), end(), word) == end()) emplace_back(word);
  }
};

// Every room as the player may call it: its key, its key with blanks (which no rule knows) and its names.
const WordList& Places() {
  static const WordList list = [] {
    WordList places;
    for (const world::Room& room : world::Rooms()) {
      places.Add(items::DisplayName(room.key));
      places.Add(room.key);
      for (auto name : room.names) places.Add(name);
    }
    return places;
  }();
  return list;
}
// Every character by each of their names, and names that call no one.
const WordList& Names() {
  static const WordList list = [] {
    WordList names;
    for (const world::Character& who : world::Characters()) {
      for (auto name : who.names) names.Add(name);
    }
    for (auto nobody : {"jace thorn", "nobody", ""}) names.Add(nobody);
    return names;
  }();
  return list;
}
// Every place of hidden lore by each search word and by its key, with blanks ("ai terminal 7" finds nothing).
const WordList& LorePlaces() {
  static const WordList list = [] {
    WordList places;
    for (const world::LoreEntry& entry : world::Lore()) {
      for (auto word : entry.searchWords) places.Add(items::DisplayName(word));
      places.Add(items::DisplayName(entry.key));
    }
    return places;
  }();
  return list;
}

constexpr Words<12> kDirections = {"north",    "south",    "east",    "west",    "exit",       "leave",
                                   "go north", "go south", "go east", "go west", "move south", "go bridge"};
constexpr Words<17> kItems = {"plasma torch",
                              "keycard fragment",
                              "keycard fragments",
                              "fragments",
                              "toolkit",
                              "ration pack",
                              "crew logs",
                              "data tablet",
                              "coolant canister",
                              "black box",
                              "encrypted keycard",
                              "shuttle",
                              "core",
                              "alien core",
                              "reactor",
                              "aura",
                              "spoon"};
constexpr Words<12> kAnswers = {"binary",  "1010",   "10101010", "101",         "life support", "life",
                                "weapons", "weapon", "defense",  "dark matter", "darkmatter",   "power to wildlife"};
constexpr Words<8> kPuzzleVerbs = {"solve", "decode", "answer", "route", "power", "connect", "merge", "stabilize"};
constexpr Words<13> kAlone = {"look",   "l",    "inventory", "inv",  "i",    "help", "status",
                              "search", "talk", "give",      "read", "find", "n"};
constexpr Words<10> kEndings = {"use shuttle",   "use the shuttlecraft", "merge with aura",
                                "merge aura",    "stabilize reactor",    "stabilize the reactor core",
                                "take core",     "take alien",           "take alien core",
                                "take scorecard"};
// Pieces of junk: words of no meaning, the save text's own punctuation, other scripts, emoji.
constexpr Words<22> kJunk = {"xyzzy", "plugh",   "|", "=", ":", "{",    "}", "\"",          "\\", ",", "to",
                             " to ",  "Ünïcödé", "ß", "İ", "Σ", "日本", "🚀", "👩‍🚀", "💥 ", "🌟", "📚"};

// One way through the game. Now and then the test starts a new game and the generator types these
// steps with random lines that do not move the player between them, so that the stream also
// reaches the deep states (the bridge, AURA, the escape bay, the endings).
constexpr Words<26> kGuide = {"take plasma torch",
                              "take keycard fragment",
                              "use plasma torch",
                              "south",
                              "talk to jace",
                              "west",
                              "take toolkit",
                              "use fragments",
                              "route power to weapons",
                              "east",
                              "east",
                              "talk to selene",
                              "take data tablet",
                              "take ration pack",
                              "take crew logs",
                              "west",
                              "use ration pack",
                              "south",
                              "take black box",
                              "north",
                              "use encrypted keycard",
                              "go bridge",
                              "use data tablet",
                              "give black box to aura",
                              "go escape",
                              "merge with aura"};

class CommandGenerator {
 public:
  explicit CommandGenerator(std::uint64_t seed) : rng_(seed) {}

  void StartGuidedGame() { guideStep_ = 0; }

  std::string Next() {
    // A guided step, or the ending phrase after the last one: letter case is all that varies.
    if (guideStep_ < kGuide.size() && Chance(60)) return Capitals(std::string(kGuide[guideStep_++]), 20);
    if (guideStep_ == kGuide.size()) {
      ++guideStep_;
      return Capitals(std::string(Pick(kEndings)), 20);
    }
    std::string line = Capitals(guideStep_ < kGuide.size() ? Base(30) : Base(0), 20);
    if (Chance(10)) line = std::string(Pick(kJunk)) + " " + line;
    if (Chance(10)) line += " " + std::string(Pick(kJunk));
    if (Chance(8)) line = Blanks(line);
    return line;
  }

  std::uint64_t Below(std::uint64_t n) { return rng_() % n; }
  bool Chance(int percent) { return Below(100) < static_cast<std::uint64_t>(percent); }
  template <class List>
  std::string_view Pick(const List& words) {
    return words[Below(std::size(words))];
  }

 private:
  // A line of some kind from `from` on; from 30 on, no line moves the player.
  std::string Base(std::uint64_t from) {
    const std::uint64_t kind = from + Below(100 - from);
    auto with = [](std::string_view verb, std::string_view rest) {
      return std::string(verb) + " " + std::string(rest);
    };
    if (kind < 22) return std::string(Pick(kDirections));
    if (kind < 30) return with(Chance(50) ? "go" : "move", Pick(Places()));
    if (kind < 40) return with(Chance(80) ? "take" : (Chance(50) ? "get" : "pick up"), Pick(kItems));
    if (kind < 52) return with("use", Pick(kItems));
    if (kind < 57) return with(Chance(50) ? "talk to" : "talk", Pick(Names()));
    if (kind < 63) return "give " + std::string(Pick(kItems)) + " to " + std::string(Pick(Names()));
    if (kind < 70) return with(Pick(kPuzzleVerbs), Pick(kAnswers));
    if (kind < 75) return with(Chance(50) ? "find" : "discover", Pick(LorePlaces()));
    if (kind < 79) return with(Chance(50) ? "read" : "examine", Pick(kItems));
    if (kind < 84) return std::string(Pick(kEndings));
    if (kind < 90) return std::string(Pick(kAlone));
    if (kind < 93) return with(Chance(50) ? "look" : "search", Pick(kItems));
    if (kind < 97) return Junk();
    return std::string(Below(4), ' ');  // nothing at all, or only blanks
  }

  std::string Junk() {
    std::string line;
    const std::uint64_t pieces = 1 + Below(6);
    for (std::uint64_t i = 0; i < pieces; ++i) {
      switch (Below(4)) {
        case 0: line += Pick(kJunk); break;
        case 1: line += static_cast<char>(0x20 + Below(0x5f)); break;  // printable ASCII
        case 2: line += static_cast<char>(0x80 + Below(0x80)); break;  // a byte of no valid UTF-8
        default: line += std::string(1 + Below(3), ' '); break;
      }
    }
    return line;
  }

  std::string Capitals(const std::string& line, int percent) {
    if (!Chance(percent)) return line;
    std::string out = line;
    const bool all = Chance(50);
    for (char& c : out) {
      if (c >= 'a' && c <= 'z' && (all || Chance(30))) c = static_cast<char>(c - 'a' + 'A');
    }
    return out;
  }

  std::string Blanks(const std::string& line) {
    std::string out = std::string(Below(3), ' ') + line + std::string(Below(3), ' ');
    const std::size_t blank = out.find(' ', out.find_first_not_of(' '));
    if (blank != std::string::npos && Chance(50)) out.insert(blank, " ");
    if (Chance(20)) out = "\t" + out;
    return out;
  }

  std::mt19937_64 rng_;
  std::size_t guideStep_ = kGuide.size() + 1;  // no guided game at first
};

// Damages a save text the way an edited or half-written file would be damaged.
std::string Damage(std::string text, CommandGenerator& random) {
  const std::uint64_t count = 1 + random.Below(3);
  for (std::uint64_t i = 0; i < count && !text.empty(); ++i) {
    const std::size_t at = random.Below(text.size());
    switch (random.Below(7)) {
      case 0: text.resize(at); break;                                      // cut short
      case 1: text.erase(at, 1 + random.Below(12)); break;                 // a piece lost
      case 2: text[at] = "{}\",:|=\\ x9"[random.Below(11)]; break;         // a character changed
      case 3: text.insert(at, std::string(random.Pick(kJunk))); break;     // junk put in
      case 4: text.insert(at, std::string(random.Below(40), '{')); break;  // nesting
      case 5: text.insert(at, "\"trustData\":\"jace=99|selene=-7|aura=x\","); break;
      default: text.insert(at, "\"flagsData\":{\"a\":{}},"); break;  // an object where text belongs
    }
  }
  return text;
}

constexpr int kCommandsPerSeed = 6000;

class RandomPlay : public ::testing::TestWithParam<std::uint64_t> {};

TEST_P(RandomPlay, TrustStaysInRangeAndEveryStateSurvivesTheSaveText) {
  CommandGenerator random(GetParam());
  CommandGenerator hostileRandom(GetParam() + 1000);  // its own stream, so the guided steps stay in order
  auto fresh = std::make_unique<Probe>();
  Probe* game = fresh.get();
  std::set<std::string> roomsVisited;
  int endingsReached = 0;
  std::vector<std::string> recent;  // the last commands, to show where a failure came from

  for (int n = 0; n < kCommandsPerSeed; ++n) {
    if (n % 1500 == 1000) {  // New Game, then the guided steps
      fresh = std::make_unique<Probe>();
      game = fresh.get();
      random.StartGuidedGame();
    }
    const std::string line = random.Next();
    recent.push_back(line);
    if (recent.size() > 12) recent.erase(recent.begin());
    auto context = [&] {
      std::string s = "seed " + std::to_string(GetParam()) + ", command " + std::to_string(n) + ", last lines:";
      for (const auto& r : recent) s += "\n  [" + r + "]";
      return s;
    };

    const bool endedBefore = game->mGameEnded;
    std::string reply;
    ASSERT_NO_THROW(reply = rules::Checked(line, game->ProcessCommand(line))) << context();
    if (reply.rfind("🌟 ", 0) == 0) ++endingsReached;

    for (const world::Character& who : world::Characters()) {
      const std::int64_t trust = game->GetNPCTrust(std::string(who.key));
      ASSERT_GE(trust, 0) << who.key << "\n" << context();
      ASSERT_LE(trust, 5) << who.key << "\n" << context();
    }
    ASSERT_NE(world::RoomCalled(game->mCurrentRoom), nullptr) << game->mCurrentRoom << "\n" << context();
    ASSERT_TRUE(game->mGameEnded || !endedBefore) << "an ended game came back to life\n" << context();
    roomsVisited.insert(game->mCurrentRoom);

    ExpectRoundTrip(*game);
    if (HasFailure()) FAIL() << context();

    // A damaged copy of the same text: loaded or refused, play on it must go on.
    if (n % 40 == 0) {
      const std::string damaged = Damage(game->SerializeGameState(), hostileRandom);
      Probe hostile;
      bool accepted = false;
      ASSERT_NO_THROW(accepted = hostile.LoadGameState(damaged)) << damaged;
      for (int k = 0; accepted && k < 25; ++k) {
        const std::string hostileLine = hostileRandom.Next();
        ASSERT_NO_THROW(hostile.ProcessCommand(hostileLine)) << damaged << "\n[" << hostileLine << "]";
        ASSERT_NO_THROW(hostile.GetInventoryList()) << damaged;
        ASSERT_NO_THROW(hostile.GetLoreStatus()) << damaged;
        ASSERT_NO_THROW(hostile.SerializeGameState()) << damaged;
      }
    }
  }

  // The stream must really play the game, or the checks above prove little: every seed goes
  // through the whole ship and reaches an ending.
  EXPECT_EQ(roomsVisited.size(), world::Rooms().size()) << "seed " << GetParam() << " saw too little of the ship";
  EXPECT_GT(endingsReached, 0) << "seed " << GetParam() << " reached no ending";
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlay, ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8));

}  // namespace
