// Hidden lore: the search words and reading.
#include "engine/world.h"
#include "tests/engine/rules_helpers.h"

using rules::Game;

// Every search word is tried in every room on a fresh game. The lore is found wherever the player
// stands, and no item is added.
TEST(RulesLore, SearchKeysFindTheirLoreAnywhere) {
  struct Case {
    const char* line;
    const char* lore;
    const char* kind;
  };
  const Case cases[] = {
      {"find Crew Logs", "crew_logs", "lore-crew-logs"},
      {"find quarters", "crew_logs", "lore-crew-logs"},
      {"find crew quarters", "crew_logs", "lore-crew-logs"},
      {"discover logs", "crew_logs", "lore-crew-logs"},
      {"find  crew logs", "crew_logs", "lore-crew-logs"},  // the dispatcher drops the leading blank
      {"find medbay", "black_box", "lore-black-box"},
      {"find MEDICAL", "black_box", "lore-black-box"},
      {"find black box", "black_box", "lore-black-box"},
      {"find maintenance", "maintenance_shafts", "lore-shafts"},
      {"find shaft", "maintenance_shafts", "lore-shafts"},
      {"find maintenance_shafts", "maintenance_shafts", "lore-shafts"},
      {"find ai terminal", "ai_terminal_7", "lore-terminal"},
      {"find terminal 7", "ai_terminal_7", "lore-terminal"},
      {"find AI", "ai_terminal_7", "lore-terminal"},
      {"find conspiracy", "ai_terminal_7", "lore-terminal"},
  };
  for (const Case& c : cases) {
    for (const world::Room& room : world::Rooms()) {
      Game g;
      g.At(std::string(room.key));
      g.Say(c.line);
      EXPECT_EQ(g.kind, c.kind) << room.key << ": " << c.line;
      EXPECT_TRUE(g.LoreOn(c.lore)) << c.line;
      EXPECT_EQ(g.GetInventoryCount(), 0);
    }
  }
}

// Only whole search words count, so "find crew", an extra word, or a joined form gives the no-lore
// reply. SayUnchanged confirms each one leaves the state as it was.
TEST(RulesLore, KeysThatMatchNoGroup) {
  for (const char* line : {"find", "discover", "find the logs", "find crew", "find ai terminal 7", "find ai_terminal_7",
                           "find crew  logs", "find logs please", "find shafts7", "find bridge", "find blackbox"}) {
    Game g;
    g.SayUnchanged(line);
    EXPECT_EQ(g.kind, "lore-none") << line;
  }
}

// A lore entry is found once. Searching again, even from another room, gives the already-found
// reply, and the status counts one of four.
TEST(RulesLore, EachEntryIsFoundOnce) {
  Game g;
  g.Say("find maintenance shafts");
  EXPECT_EQ(g.kind, "lore-shafts");
  g.At("bridge");
  EXPECT_EQ(g.SayUnchanged("discover shafts"), "You've already discovered the hidden lore here.");
  EXPECT_EQ(g.GetLoreStatus(), "Lore: 1/4 (Sabotage Evidence)");
}

TEST(RulesLore, ReadingNeedsTheItemByItsKey) {
  struct Case {
    std::initializer_list<const char*> held;
    const char* line;
    const char* reply;
  };
  // Reading needs the item held under the name typed. "read logs" fails even while crew_logs is
  // held, while "fragments" is accepted for the held fragment. The quote keeps the typed letter
  // case, and a bare "read" quotes nothing.
  const Case cases[] = {
      {{}, "read crew logs", "You don't have a crew logs to read."},
      {{"crew_logs"}, "read logs", "You don't have a logs to read."},
      {{}, "read", "You don't have a  to read."},
      {{}, "read Black Box", "You don't have a Black Box to read."},
      {{"data_tablet"},
       "examine data tablet",
       "The data tablet contains various ship diagnostics and can interface with ship systems."},
      {{"plasma_torch"}, "read plasma torch", "You examine the plasma torch but find no readable text."},
      {{"keycard_fragment"}, "read fragments", "You examine the fragments but find no readable text."},
      {{"toolkit"}, "Examine TOOLKIT", "You examine the TOOLKIT but find no readable text."},
  };
  for (const Case& c : cases) {
    Game g;
    g.Hold(c.held);
    EXPECT_EQ(g.SayUnchanged(c.line), c.reply) << c.line;
  }
}

// Reading the logs and the black box in the medbay discovers their lore and keeps both items.
// Reading again gives the already-found reply.
TEST(RulesLore, ReadingTheLogsAndTheBlackBoxDiscoversTheirLore) {
  Game g;
  g.At("medbay").Hold({"crew_logs", "black_box"});
  g.Say("read crew logs");
  EXPECT_EQ(g.kind, "lore-crew-logs");
  g.Say("examine Black Box");
  EXPECT_EQ(g.kind, "lore-black-box");
  EXPECT_TRUE(g.Holds("crew_logs"));
  EXPECT_TRUE(g.Holds("black_box"));
  g.Say("read crew logs");
  EXPECT_EQ(g.kind, "lore-already");

  // Lore found first by searching counts as found when the item is read later.
  Game h;
  h.Hold({"crew_logs"});
  h.Say("find logs");
  h.Say("read crew logs");
  EXPECT_EQ(h.kind, "lore-already");
}
