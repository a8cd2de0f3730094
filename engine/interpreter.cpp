// The base command interpreter: verbs, movement with its two locked doors, look, search, help.
#include <array>

#include "engine/game_engine.h"
#include "engine/replies.h"
#include "engine/text.h"

namespace {

struct Exit {
  std::string_view from;
  std::array<std::string_view, 2> ways;  // an unused slot is empty
  std::string_view to;
  std::string_view lock;  // flag that must be set, or empty
};

const std::array<Exit, 12> kExits = {{
    {"cryo_bay", {"south", "corridor"}, "corridor", "cryo_puzzle_solved"},
    {"corridor", {"north", ""}, "cryo_bay", ""},
    {"corridor", {"west", ""}, "engineering", ""},
    {"corridor", {"east", ""}, "crew_quarters", ""},
    {"corridor", {"south", ""}, "medbay", ""},
    {"corridor", {"bridge", ""}, "bridge", "bridge_puzzle_solved"},
    {"engineering", {"east", "corridor"}, "corridor", ""},
    {"crew_quarters", {"west", "corridor"}, "corridor", ""},
    {"medbay", {"north", "corridor"}, "corridor", ""},
    {"bridge", {"south", "corridor"}, "corridor", ""},
    {"bridge", {"escape", ""}, "escape_bay", ""},
    {"escape_bay", {"bridge", "north"}, "bridge", ""},
}};

// Room names become the direction in which the room lies seen from the corridor.
std::string RoomNameToWay(const std::string& way) {
  if (way == "engineering") return "west";
  if (way == "crew_quarters" || way == "quarters") return "east";
  if (way == "medbay" || way == "medical") return "south";
  if (way == "cryo_bay" || way == "cryo") return "north";
  if (way == "escape_bay" || way == "escape") return "escape";
  return way;
}

}  // namespace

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
  if (text::IsOneOf(verb, {"exit", "leave"})) return ProcessMoveCommand("south", "");
  if (text::IsOneOf(verb, {"inventory", "inv", "i"})) return GetInventoryList();
  if (verb == "talk") {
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

std::string GameEngine::ProcessMoveCommand(const std::string& direction, const std::string& target) {
  std::string way = text::Lower(direction);
  if (way == "go" && !target.empty()) way = text::Lower(target);
  way = RoomNameToWay(way);

  std::string room = text::Lower(mCurrentRoom);
  for (const Exit& exit : kExits) {
    if (exit.from != room || (way != exit.ways[0] && way != exit.ways[1]) || way.empty()) continue;
    if (!exit.lock.empty() && !FlagIsSet(exit.lock)) {
      return exit.from == "cryo_bay" ? "The hatch is sealed. You need to solve the binary code puzzle first."
                                     : "The bridge is sealed. You need to use the encrypted keycard first.";
    }
    mCurrentRoom = std::string(exit.to);
    std::string reply = "You move to the " + text::ReplaceAll(exit.to, "_", " ") + ".";
    reply += text::kLineEnd;
    reply += text::kLineEnd;
    return reply + GetRoomDescription(mCurrentRoom);
  }
  return "You can't go that way from here.";
}
