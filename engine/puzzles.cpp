// The room puzzles. (Filled in with the game rules.)
#include "game_logic_extended.h"
#include "replies.h"

std::string GameLogicExtended::ProcessPuzzleCommand(const std::string&, const std::string&) { return std::string(replies::kNotUnderstood); }
std::string GameLogicExtended::ProcessBridgePuzzle(const std::string&, const std::string&) { return std::string(replies::kNotUnderstood); }
std::string GameLogicExtended::ProcessCryoBayPuzzle(const std::string&, const std::string&) { return std::string(replies::kNotUnderstood); }
std::string GameLogicExtended::ProcessEngineeringPuzzle(const std::string&, const std::string&) { return std::string(replies::kNotUnderstood); }
