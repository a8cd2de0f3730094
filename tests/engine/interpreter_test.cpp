/*
 * Checks the base interpreter, GameEngine::ProcessCommand, called past the extended dispatcher.
 * The tests cover how it splits a line into verb and argument, which handler it picks, and how
 * moves follow the world's exits and locks. Recorder swaps the take, use, talk and move handlers
 * for ones that return their arguments, so the split can be read off the reply. The movement tests
 * use a plain Probe and check both the reply and the room afterwards. The last two tests walk
 * world::Rooms(), so every room, exit and way is covered.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/world.h"
#include "tests/engine/probe.h"
#include "tests/engine/rules_helpers.h"

namespace {

// Records what the interpreter hands to the handlers that other rules answer.
struct Recorder : Probe {
  std::string last;
  std::string ProcessTakeCommand(const std::string& a) override { return last = "take[" + a + "]"; }
  std::string ProcessUseCommand(const std::string& a) override { return last = "use[" + a + "]"; }
  std::string ProcessTalkCommand(const std::string& a) override { return last = "talk[" + a + "]"; }
  std::string ProcessMoveCommand(const std::string& d, const std::string& t) override {
    return last = "move[" + d + "|" + t + "]";
  }
};

// The base interpreter's reply to a line, held to the window's contract as every real reply is.
std::string Interpret(Probe& g, const std::string& line) {
  // The qualified call skips the dispatcher's override, which is why puzzle verbs such as solve
  // are not understood here.
  return rules::Checked(line, g.GameEngine::ProcessCommand(line));
}

const std::string kNoWay = "You can't go that way from here.";
const std::string kNotUnderstood = "I don't understand that command. Type 'help' for available commands.";
const std::string kHelp =
    "Available commands:\n"
    "look - Examine your surroundings\n"
    "take [item] - Pick up an item\n"
    "use [item] - Use an item from your inventory\n"
    "move [direction] - Move to another area (north, south, east, west)\n"
    "talk to [name] - Speak with someone\n"
    "search [object] - Examine something closely\n"
    "inventory - Check what you're carrying\n"
    "help - Show this help text";

}  // namespace

TEST(Interpreter, VerbTableAndArgumentSplitting) {
  struct Case {
    const char* line;
    std::string reply;
  };
  // The argument is what follows the first blank, so a second blank stays: "use  toolkit" gives "
  // toolkit". In "pick up plasma torch" the verb is pick, so "up" stays in the argument. A
  // direction used as the verb takes only that word, while go hands over its whole rest. exit and
  // leave both mean south. Outer blanks are trimmed first. talk drops "to " only after a single
  // blank: "talk to" gives "to", and "talk  to jace" gives " to jace".
  const Case cases[] = {
      {"take Plasma Torch", "take[plasma torch]"},
      {"get toolkit", "take[toolkit]"},
      {"pick up plasma torch", "take[up plasma torch]"},
      {"use  toolkit", "use[ toolkit]"},
      {"USE data   tablet", "use[data   tablet]"},
      {"move north", "move[north|]"},
      {"go", "move[|]"},
      {"go north now", "move[north now|]"},
      {"go  north", "move[ north|]"},
      {"north now", "move[north|]"},
      {"WEST", "move[west|]"},
      {"exit", "move[south|]"},
      {"leave the room", "move[south|]"},
      {"talk to jace", "talk[jace]"},
      {"talk jace", "talk[jace]"},
      {"talk to", "talk[to]"},
      {"talk  to jace", "talk[ to jace]"},
      {"  Talk To Selene  ", "talk[selene]"},
      {"n", kNotUnderstood},
      {"solve", kNotUnderstood},
      {"escape", kNotUnderstood},
      {"inventory", "Your inventory is empty."},
      {"i", "Your inventory is empty."},
      {"inv x", "Your inventory is empty."},
      {"help me", kHelp},
      {"look Panel", "You examine the panel more closely."},
      {"search", "You search the  carefully but find nothing of immediate interest."},
      {"search Lockers", "You search the lockers carefully but find nothing of immediate interest."},
      {"   ", "Please enter a command."},
      {"", "Please enter a command."},
  };
  for (const Case& c : cases) {
    Recorder g;
    EXPECT_EQ(g.GameEngine::ProcessCommand(c.line), c.reply) << c.line;
  }
}

TEST(Interpreter, LookWithoutArgumentDescribesTheRoom) {
  Probe g;
  // A bare look, or l, describes the room a new game starts in, the cryo bay.
  EXPECT_EQ(Interpret(g, "LOOK"), g.GetRoomDescription("cryo_bay"));
  EXPECT_EQ(Interpret(g, "l"), g.GetRoomDescription("cryo_bay"));
}

TEST(Movement, ExitsLocksAndRoomNames) {
  struct Case {
    const char* from;
    const char* line;
    const char* to;
  };  // to == nullptr: refused
  // Exits are found by direction or by a one-word room name; a name with blanks, such as "go crew
  // quarters", is refused. A room key in capitals still finds its exits. exit means south, so it
  // works from the corridor but not from engineering. An unknown room such as galley has no exits.
  const Case cases[] = {
      {"corridor", "north", "cryo_bay"},
      {"corridor", "west", "engineering"},
      {"corridor", "east", "crew_quarters"},
      {"corridor", "south", "medbay"},
      {"corridor", "exit", "medbay"},
      {"corridor", "go quarters", "crew_quarters"},
      {"corridor", "go crew_quarters", "crew_quarters"},
      {"corridor", "go crew quarters", nullptr},
      {"corridor", "go medical", "medbay"},
      {"corridor", "north now", "cryo_bay"},
      {"engineering", "east", "corridor"},
      {"engineering", "go corridor", "corridor"},
      {"engineering", "go medbay", nullptr},
      {"engineering", "exit", nullptr},
      {"crew_quarters", "west", "corridor"},
      {"crew_quarters", "move corridor", "corridor"},
      {"medbay", "north", "corridor"},
      {"medbay", "go cryo", "corridor"},
      {"medbay", "leave", nullptr},
      {"bridge", "south", "corridor"},
      {"bridge", "go corridor", "corridor"},
      {"bridge", "go escape", "escape_bay"},
      {"bridge", "go escape_bay", "escape_bay"},
      {"bridge", "move escape", "escape_bay"},
      {"bridge", "go escape bay", nullptr},
      {"escape_bay", "north", "bridge"},
      {"escape_bay", "go bridge", "bridge"},
      {"escape_bay", "south", nullptr},
      {"escape_bay", "go", nullptr},
      {"galley", "north", nullptr},
      {"CORRIDOR", "west", "engineering"},
  };
  for (const Case& c : cases) {
    Probe g;
    g.mCurrentRoom = c.from;
    std::string reply = Interpret(g, c.line);
    // A move names the target's key with underscores turned into blanks, then a blank line and the
    // new room's description.
    if (c.to) {
      std::string name = c.to;
      std::replace(name.begin(), name.end(), '_', ' ');
      EXPECT_EQ(reply, "You move to the " + name + ".\n\n" + g.GetRoomDescription(c.to)) << c.from << ": " << c.line;
      EXPECT_EQ(g.GetCurrentRoom(), c.to);
    } else {
      EXPECT_EQ(reply, "You can't go that way from here.") << c.from << ": " << c.line;
      EXPECT_EQ(g.GetCurrentRoom(), c.from);
    }
  }
}

TEST(Movement, TheTwoLockedDoors) {
  // A new game starts in the cryo bay with the hatch shut, so south and every name that leads
  // there give the hatch's own reply.
  Probe g;
  const std::string hatch = "The hatch is sealed. You need to solve the binary code puzzle first.";
  EXPECT_EQ(Interpret(g, "south"), hatch);
  EXPECT_EQ(Interpret(g, "go corridor"), hatch);
  EXPECT_EQ(Interpret(g, "go medbay"), hatch);  // "medbay" becomes "south" first
  g.mGameFlags.Remove("cryo_puzzle_solved");    // a loaded state may lack the flag
  EXPECT_EQ(Interpret(g, "south"), hatch);
  g.mGameFlags.Set("cryo_puzzle_solved", true);
  EXPECT_EQ(Interpret(g, "go medbay"), "You move to the corridor.\n\n" + g.GetRoomDescription("corridor"));

  const std::string bridge = "The bridge is sealed. You need to use the encrypted keycard first.";
  EXPECT_EQ(Interpret(g, "go bridge"), bridge);
  g.mGameFlags.Remove("bridge_puzzle_solved");
  EXPECT_EQ(Interpret(g, "go bridge"), bridge);
  // A flag holding the text TRUE opens the door just as true does.
  g.mGameFlags.Set("bridge_puzzle_solved", std::string("TRUE"));
  EXPECT_EQ(Interpret(g, "go bridge"), "You move to the bridge.\n\n" + g.GetRoomDescription("bridge"));
  g.mGameFlags.Set("bridge_puzzle_solved", false);  // the way back is never locked
  EXPECT_EQ(Interpret(g, "south"), "You move to the corridor.\n\n" + g.GetRoomDescription("corridor"));
  EXPECT_EQ(g.GetCurrentRoom(), "corridor");
}

TEST(Movement, GoWithATargetUsesTheTarget) {
  Probe g;
  g.mCurrentRoom = "corridor";
  // A move with a target goes by the target, not the direction word, and reads it in any case:
  // West from the corridor leads to engineering.
  EXPECT_EQ(rules::Checked("GO West", g.ProcessMoveCommand("GO", "West")),
            "You move to the engineering.\n\n" + g.GetRoomDescription("engineering"));
  // The player is put back in the corridor, since the move before left them in engineering.
  g.mCurrentRoom = "corridor";
  EXPECT_EQ(rules::Checked("go", g.ProcessMoveCommand("go", "")), kNoWay);
}

// A bare "go" or "move" names no way: in no room, with every lock shut or open, does it take an exit.
TEST(Movement, BareGoOrMoveLeavesThePlayerWhereTheyAre) {
  for (const world::Room& room : world::Rooms()) {
    // Each pass shuts every lock in the world, then opens every lock, showing that a bare go goes
    // nowhere either way.
    for (bool open : {false, true}) {
      Probe g;
      for (const world::Room& any : world::Rooms()) {
        for (const world::Exit& exit : any.exits) {
          if (!exit.lock.empty()) g.mGameFlags.Set(exit.lock, open);
        }
      }
      const std::string here(room.key);
      g.mCurrentRoom = here;
      for (const char* line : {"go", "move", "Move ", "  GO"}) {
        EXPECT_EQ(Interpret(g, line), kNoWay) << here << ": " << line;
        EXPECT_EQ(g.GetCurrentRoom(), here) << line;
      }
      EXPECT_EQ(rules::Checked("go", g.ProcessMoveCommand("go", "")), kNoWay) << here;
      EXPECT_EQ(rules::Checked("", g.ProcessMoveCommand("", "")), kNoWay) << here;
      EXPECT_EQ(g.GetCurrentRoom(), here);
    }
  }
}

// Every exit of the world by each of its ways: while its lock is not set it answers with its own
// reply and the player stays; once set, the player goes through.
TEST(Movement, EveryExitByEachOfItsWays) {
  for (const world::Room& room : world::Rooms()) {
    for (const world::Exit& exit : room.exits) {
      for (auto way : exit.ways) {
        const std::string line = "go " + std::string(way);
        Probe g;
        g.mCurrentRoom = room.key;
        // Only locked exits get the shut check: the exit answers with its own lockedText and the
        // player stays put. Then the lock is set and the same line must go through.
        if (!exit.lock.empty()) {
          g.mGameFlags.Set(exit.lock, false);
          EXPECT_EQ(Interpret(g, line), exit.lockedText) << room.key << ": " << line;
          EXPECT_EQ(g.GetCurrentRoom(), room.key);
          g.mGameFlags.Set(exit.lock, true);
        }
        std::string name(exit.to);
        std::replace(name.begin(), name.end(), '_', ' ');
        EXPECT_EQ(Interpret(g, line), "You move to the " + name + ".\n\n" + g.GetRoomDescription(std::string(exit.to)))
            << room.key << ": " << line;
        EXPECT_EQ(g.GetCurrentRoom(), exit.to);
      }
    }
  }
}
