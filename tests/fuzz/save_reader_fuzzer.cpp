// Feeds arbitrary bytes to the save text reader. Beyond not crashing: whatever state a text
// installs, the writer must be able to write it, and that text must load again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/game_logic_extended.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  GameLogicExtended engine;
  if (!engine.LoadGameState(text)) return 0;

  // A loaded state holds only texts, integers and Booleans, so writing it cannot fail, and the
  // writer always puts version and currentRoom ahead of anything that could confuse the reader.
  const std::string saved = engine.SerializeGameState();
  if (saved.empty()) std::abort();
  GameLogicExtended reloaded;
  if (!reloaded.LoadGameState(saved)) std::abort();
  if (reloaded.SerializeGameState().empty()) std::abort();
  return 0;
}
