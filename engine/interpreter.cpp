// The base command interpreter: verbs, movement through the rooms' exits, look, search, help.
#include "engine/game_engine.h"
#include "engine/replies.h"
#include "engine/text.h"
#include "engine/world.h"

// The whole line is trimmed and lowercased first, so every handler receives lowercase arguments.
// The verb is the text up to the first blank and the argument is all that follows: "Talk to Jace"
// gives verb "talk" and argument "to jace".
std::string GameEngine::ProcessCommand(const std::string& line) {
  std::string command = text::Lower(text::Trim(line));
  if (command.empty()) return "Please enter a command.";

  std::size_t blank = command.find(' ');
  std::string verb = command.substr(0, blank);
  std::string argument = blank == std::string::npos ? std::string() : command.substr(blank + 1);

  if (text::IsOneOf(verb, {"look", "l"})) return ProcessLookCommand(argument);
  if (text::IsOneOf(verb, {"take", "get", "pick"})) return ProcessTakeCommand(argument);
  if (verb == "use") return ProcessUseCommand(argument);
  if (text::IsOneOf(verb, {"move", "go"})) return ProcessMoveCommand(argument, "");
  if (text::IsOneOf(verb, {"north", "south", "east", "west"})) return ProcessMoveCommand(verb, "");
  // Exit and leave are both treated as a move south.
  if (text::IsOneOf(verb, {"exit", "leave"})) return ProcessMoveCommand("south", "");
  if (text::IsOneOf(verb, {"inventory", "inv", "i"})) return GetInventoryList();
  if (verb == "talk") {
    // Strips a leading "to ", so "talk to jace" and "talk jace" reach the handler with the same
    // name.
    if (argument.starts_with("to ")) argument.erase(0, 3);
    return ProcessTalkCommand(argument);
  }
  if (verb == "search") return ProcessSearchCommand(argument);
  if (verb == "help") return GetHelpText();
  return std::string(replies::kNotUnderstood);
}

std::string GameEngine::ProcessLookCommand(const std::string& argument) {
  if (!argument.empty()) return "You examine the " + argument + " more closely.";
  return GetRoomDescription(mCurrentRoom);
}

std::string GameEngine::ProcessSearchCommand(const std::string& argument) {
  return "You search the " + argument + " carefully but find nothing of immediate interest.";
}

std::string GameEngine::GetHelpText() {
  static const std::vector<std::string> kLines = {
      "Available commands:",
      "look - Examine your surroundings",
      "take [item] - Pick up an item",
      "use [item] - Use an item from your inventory",
      "move [direction] - Move to another area (north, south, east, west)",
      "talk to [name] - Speak with someone",
      "search [object] - Examine something closely",
      "inventory - Check what you're carrying",
      "help - Show this help text",
  };
  return text::Join(kLines, text::kLineEnd);
}

// The target is consulted only when the direction is literally "go", and the base interpreter
// always passes an empty target. The way is normalised through world::WayByName before it is
// compared with each exit's accepted ways.
std::string GameEngine::ProcessMoveCommand(const std::string& direction, const std::string& target) {
  std::string way = text::Lower(direction);
  if (way == "go" && !target.empty()) way = text::Lower(target);
  way = std::string(world::WayByName(way));

  if (const world::Room* here = world::RoomCalled(text::Lower(mCurrentRoom))) {
    for (const world::Exit& exit : here->exits) {
      if (!text::IsOneOf(way, exit.ways)) continue;
      // A locked exit blocks only while its lock flag reads as unset, so the door opens once a
      // puzzle or item sets that flag.
      if (!exit.lock.empty() && !FlagIsSet(exit.lock)) return std::string(exit.lockedText);
      // The first exit whose ways include the normalised way wins. The reply shows the room key
      // with underscores turned into blanks, so escape_bay reads "escape bay", and then a blank
      // line and the new room's description follow.
      mCurrentRoom = std::string(exit.to);
      std::string reply = "You move to the " + text::ReplaceAll(exit.to, "_", " ") + ".";
      reply += text::kLineEnd;
      reply += text::kLineEnd;
      return reply + GetRoomDescription(mCurrentRoom);
    }
  }
  // Reached both when world::RoomCalled does not know the current room and when no exit accepts
  // the way.
  return "You can't go that way from here.";
}
