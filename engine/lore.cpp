// Hidden lore and reading. (Filled in with the game rules.)
#include "game_logic_extended.h"
#include "replies.h"

std::string GameLogicExtended::ProcessHiddenLoreSearch(const std::string&) { return std::string(replies::kNotUnderstood); }
std::string GameLogicExtended::ProcessReadCommand(const std::string&) { return std::string(replies::kNotUnderstood); }
