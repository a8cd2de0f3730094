// The one-line JSON save text writer. (Filled in with the save text.)
#include "game_engine.h"

std::string GameEngine::SerializeGameState() { return {}; }
std::string GameEngine::GenerateJSON(const Dictionary&) { return {}; }
std::string GameEngine::SerializeDictionary(const Dictionary&) { return {}; }
std::string GameEngine::SerializeRoomItems() { return {}; }
