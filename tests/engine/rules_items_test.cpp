// Taking and using items.
#include "engine/world.h"
#include "tests/engine/rules_helpers.h"

using rules::Game;

// Each alias runs in a fresh game because the first take removes the fragments from the room.
TEST(RulesTake, FragmentsByAnyNameAndOnlyOnce) {
  for (const char* name : {"fragments", "keycard fragments", "keycard fragment", "KEYCARD_FRAGMENT"}) {
    Game g;
    EXPECT_EQ(g.Say(std::string("take ") + name), "You take the keycard fragment.") << name;
    EXPECT_TRUE(g.Holds("keycard_fragment"));
    // Whatever name was typed, only the keycard_fragment key is added to the inventory.
    EXPECT_FALSE(g.InInventory("fragments"));
    // Once taken, the fragments no longer appear in the room's description, and a second take is
    // refused.
    EXPECT_EQ(g.Say("look").find("keycard fragments"), std::string::npos);
    EXPECT_EQ(g.Say("take keycard fragment"), "There's no keycard fragment here to take.");
  }
}

TEST(RulesTake, TheOtherFragmentNamesLeaveTheRoomWithThem) {
  Game g;
  auto& room = *g.Room("cryo_bay");
  // The room starts with one alias cleared and another set, as a loaded state may hold them.
  room.Set("fragments", false);  // as a save text may bring them
  room.Set("keycard_fragments", true);
  g.Say("take keycard_fragment");
  EXPECT_FALSE(IsTrue(room.Find("keycard_fragment")));
  EXPECT_FALSE(IsTrue(room.Find("keycard_fragments")));
  EXPECT_FALSE(IsTrue(room.Find("fragments")));
  // Taking sets the room's keys false rather than erasing them, so the room's count of four keys
  // does not change.
  EXPECT_EQ(room.Count(), 4u);  // keys stay, none added
}

TEST(RulesTake, RefusalsQuoteTheArgumentAndChangeNothing) {
  struct Case {
    const char* room;
    const char* line;
    const char* reply;
  };
  // Refusals echo the argument as typed, doubled blank included, and each case runs in a fresh
  // game.
  const Case cases[] = {
      {"cryo_bay", "take", "Take what?"},
      {"cryo_bay", "take plasma  torch", "There's no plasma  torch here to take."},
      {"cryo_bay", "pick up plasma torch", "There's no up plasma torch here to take."},
      {"cryo_bay", "take toolkit", "There's no toolkit here to take."},
      {"corridor", "get toolkit", "There's no toolkit here to take."},
      {"escape_bay", "take shuttle", "There's no shuttle here to take."},
  };
  for (const Case& c : cases) {
    Game g;
    g.At(c.room);
    EXPECT_EQ(g.SayUnchanged(c.line), c.reply) << c.line;
  }
}

TEST(RulesTake, MovesTheItemFromRoomToInventory) {
  Game g;
  EXPECT_EQ(g.Say("Get Plasma Torch"), "You take the plasma torch.");
  EXPECT_TRUE(g.Holds("plasma_torch"));
  EXPECT_FALSE(g.IsItemInRoom("plasma_torch", "cryo_bay"));
  // The room keeps the key, set to false, which is why IsItemInRoom reports the torch gone.
  EXPECT_TRUE(g.Room("cryo_bay")->HasKey("plasma_torch"));
  EXPECT_EQ(g.Say("take plasma torch"), "There's no plasma torch here to take.");

  // A second encrypted keycard from the bridge: still one inventory entry.
  g.At("bridge").Hold({"encrypted_keycard"});
  EXPECT_EQ(g.Say("take encrypted keycard"), "You take the encrypted keycard.");
  EXPECT_EQ(g.GetInventoryCount(), 2);
}

TEST(RulesUse, RefusalsChangeNothing) {
  struct Case {
    const char* line;
    const char* reply;
  };
  const Case cases[] = {
      {"use", "Use what?"},
      {"use spoon", "You don't have a spoon."},
      {"use crew logs", "You're not sure how to use the crew logs here."},
      {"use black  box", "You don't have a black  box."},
      {"use fragments", "You don't have a fragments."},
  };
  for (const Case& c : cases) {
    Game g;
    g.Hold({"crew_logs", "black_box"});
    EXPECT_EQ(g.SayUnchanged(c.line), c.reply) << c.line;
  }
}

// Both items only give text in every room: the snapshot taken before both lines equals the one
// after.
TEST(RulesUse, CoolantAndToolkitChangeNoStateAnywhere) {
  for (const world::Room& room : world::Rooms()) {
    Game g;
    g.At(std::string(room.key)).Hold({"coolant_canister", "toolkit"});
    const std::string before = g.Snapshot();
    g.Say("use coolant canister");
    g.Say("use toolkit");
    EXPECT_EQ(g.Snapshot(), before) << room.key;
  }
}

TEST(RulesUse, KeycardRepairNeedsEngineeringAndTheToolkit) {
  Game g;
  g.Hold({"keycard_fragment", "toolkit"}).At("corridor");
  g.Say("use keycard fragments");
  // In the corridor the fragments give their damaged reply even though the toolkit is held.
  EXPECT_EQ(g.kind, "fragment-corridor");  // the toolkit does not help in the corridor
  g.At("engineering");
  g.Say("use fragments");
  EXPECT_EQ(g.kind, "fragment-repair");
  EXPECT_FALSE(g.InInventory("keycard_fragment"));
  EXPECT_TRUE(g.Holds("encrypted_keycard"));
  EXPECT_TRUE(g.Holds("toolkit"));
  // After the repair the fragments are gone, so the alias now names nothing held.
  EXPECT_EQ(g.Say("use fragments"), "You don't have a fragments.");

  // Held under every alias name at once (a loaded state): all of them go.
  Game h;
  // Holding every alias key at once, a repair clears them all. The count of 2 is the new keycard
  // plus the toolkit.
  h.Hold({"keycard_fragment", "keycard_fragments", "fragments", "toolkit"}).At("engineering");
  h.Say("use keycard fragment");
  EXPECT_FALSE(h.HasItem("fragments"));
  EXPECT_EQ(h.GetInventoryCount(), 2);
}

TEST(RulesUse, OneTimeChangesAreToldOnce) {
  struct Case {
    const char* room;
    const char* item;
    const char* line;
    const char* flag;
    const char* first;
    const char* second;
  };
  // Each use sets a flag on first use and keeps the item. A second use gives a different reply
  // and, through SayUnchanged, must leave the state as it was.
  const Case cases[] = {
      {"cryo_bay", "plasma_torch", "use plasma torch", "cryo_puzzle_solved", "torch-cut", "torch-open"},
      {"bridge", "data_tablet", "use data tablet", "aura_active", "tablet-wake", "tablet-already"},
      {"corridor", "encrypted_keycard", "use encrypted keycard", "bridge_puzzle_solved", "keycard-unlock",
       "keycard-already"},
  };
  for (const Case& c : cases) {
    Game g;
    g.At(c.room).Hold({c.item});
    g.Say(c.line);
    EXPECT_EQ(g.kind, c.first);
    EXPECT_TRUE(g.FlagOn(c.flag));
    EXPECT_TRUE(g.Holds(c.item));  // nothing used up
    g.SayUnchanged(c.line);
    EXPECT_EQ(g.kind, c.second);
  }
}

// The decoded pattern solves the cryo puzzle, the same flag the torch cut sets in the test above,
// so the torch then finds the hatch already open.
TEST(RulesUse, TheHatchOpenedByThePuzzleIsAlreadyOpen) {
  Game g;
  g.Say("take plasma torch");
  g.Say("decode binary");
  EXPECT_EQ(g.Say("use plasma torch"), "The hatch is already open.");
}

TEST(RulesUse, RationPackRaisesJaceUpToTheLimit) {
  struct Case {
    const char* room;
    std::int64_t trust;
    std::int64_t after;
    const char* kind;
  };
  // Jace's trust stops rising at 5. In the corridor, at 0 or 4 it goes up by one; at 5 the pack is
  // eaten instead. In the medbay it is always eaten. The pack is used up in every case, and
  // Selene's trust stays at 2.
  const Case cases[] = {
      {"corridor", 0, 1, "ration-jace"},
      {"corridor", 4, 5, "ration-jace"},
      {"corridor", 5, 5, "ration-eat"},
      {"medbay", 2, 2, "ration-eat"},
  };
  for (const Case& c : cases) {
    Game g;
    g.At(c.room).Hold({"ration_pack"}).Trust("jace", c.trust);
    g.Say("use ration pack");
    EXPECT_EQ(g.kind, c.kind) << c.room << " " << c.trust;
    EXPECT_EQ(g.TrustOf("jace"), c.after);
    EXPECT_FALSE(g.InInventory("ration_pack"));
    EXPECT_EQ(g.TrustOf("selene"), 2);
  }
}
