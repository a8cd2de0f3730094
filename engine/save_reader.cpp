// The save text reader. (Filled in with the save text.)
#include "game_engine.h"

bool GameEngine::LoadGameState(const std::string&) { return false; }
Dictionary GameEngine::ParseJSON(const std::string&) { return {}; }
Dictionary GameEngine::ParseJSONAtDepth(const std::string&, int) { return {}; }
Dictionary GameEngine::DeserializeDictionary(const std::string&) { return {}; }
Dictionary GameEngine::DeserializeRoomItems(const std::string&) { return {}; }
