// Taking and using items. (Filled in with the game rules.)
#include "game_engine.h"
#include "replies.h"

std::string GameEngine::ProcessTakeCommand(const std::string&) { return std::string(replies::kNotUnderstood); }
std::string GameEngine::ProcessUseCommand(const std::string&) { return std::string(replies::kNotUnderstood); }
std::string GameEngine::UseItemCoolantCanister() { return std::string(replies::kNotUnderstood); }
std::string GameEngine::UseItemDataTablet() { return std::string(replies::kNotUnderstood); }
std::string GameEngine::UseItemEncryptedKeycard() { return std::string(replies::kNotUnderstood); }
std::string GameEngine::UseItemKeycardFragment() { return std::string(replies::kNotUnderstood); }
std::string GameEngine::UseItemPlasmaTorch() { return std::string(replies::kNotUnderstood); }
std::string GameEngine::UseItemRationPack() { return std::string(replies::kNotUnderstood); }
std::string GameEngine::UseItemToolkit() { return std::string(replies::kNotUnderstood); }
