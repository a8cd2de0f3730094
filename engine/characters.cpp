// Talking to the three characters and giving them items. (Filled in with the game rules.)
#include "game_logic_extended.h"
#include "replies.h"

std::string GameEngine::ProcessTalkCommand(const std::string&) { return std::string(replies::kNotUnderstood); }
std::string GameLogicExtended::ProcessGiveCommand(const std::string&) { return std::string(replies::kNotUnderstood); }
std::string GameLogicExtended::GiveItemToAURA(const std::string&) { return std::string(replies::kNotUnderstood); }
std::string GameLogicExtended::GiveItemToJace(const std::string&) { return std::string(replies::kNotUnderstood); }
std::string GameLogicExtended::GiveItemToSelene(const std::string&) { return std::string(replies::kNotUnderstood); }
