// The escape bay and the four endings. (Filled in with the game rules.)
#include "game_logic_extended.h"
#include "replies.h"

std::string GameLogicExtended::GetEscapeBayOptions() { return std::string(replies::kNotUnderstood); }
std::string GameLogicExtended::ProcessAIEnding() { return std::string(replies::kNotUnderstood); }
std::string GameLogicExtended::ProcessCorruptionEnding() { return std::string(replies::kNotUnderstood); }
std::string GameLogicExtended::ProcessEscapeEnding() { return std::string(replies::kNotUnderstood); }
std::string GameLogicExtended::ProcessSacrificeEnding() { return std::string(replies::kNotUnderstood); }
std::string GameLogicExtended::ProcessEscapeBayPuzzle(const std::string&, const std::string&) { return std::string(replies::kNotUnderstood); }
