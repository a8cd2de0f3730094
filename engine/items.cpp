// Taking and using items.
#include "engine/game_engine.h"
#include "engine/item_key.h"
#include "engine/text.h"
#include "engine/world.h"

// Looks the item up in the current room's dictionary by its key, and only a true entry counts. An
// item already taken (set false) or a room with no item dictionary gets the refusal. Any fragment
// name finds the keycard_fragment entry, so "take fragments" takes keycard_fragment.
std::string GameEngine::ProcessTakeCommand(const std::string& argument) {
  if (argument.empty()) return "Take what?";
  const std::string key = items::ItemKey(argument);

  std::string found;
  Dictionary* room = items::RoomItems(mRoomItems, text::Lower(mCurrentRoom));
  if (room) {
    if (IsTrue(room->Find(key))) {
      found = key;
    } else if (items::IsFragmentKey(key) && IsTrue(room->Find("keycard_fragment"))) {
      found = "keycard_fragment";
    }
  }
  // found is filled only when room is non-null, so room is valid from here on.
  if (found.empty()) return "There's no " + argument + " here to take.";

  // The entry is set false rather than removed, so the room keeps the key and a later take finds
  // the item absent.
  room->Set(found, false);
  if (found == "keycard_fragment") {
    // The other names of the fragments leave the room with them.
    for (auto alias : items::kFragmentKeys) {
      if (room->HasKey(alias)) room->Set(alias, false);
    }
  }
  // The inventory always stores the canonical keycard_fragment key, whatever name the player
  // typed.
  mPlayerInventory.Set(found, true);
  return "You take the " + items::DisplayName(found) + ".";
}

// Possession is checked through HasItem before any handler runs, so an item the player lacks never
// reaches its handler. All three fragment names reach the same handler.
std::string GameEngine::ProcessUseCommand(const std::string& argument) {
  if (argument.empty()) return "Use what?";
  const std::string key = items::ItemKey(argument);
  if (!HasItem(key)) return "You don't have a " + argument + ".";

  if (key == "plasma_torch") return UseItemPlasmaTorch();
  if (key == "coolant_canister") return UseItemCoolantCanister();
  if (key == "toolkit") return UseItemToolkit();
  if (key == "data_tablet") return UseItemDataTablet();
  if (key == "encrypted_keycard") return UseItemEncryptedKeycard();
  if (key == "ration_pack") return UseItemRationPack();
  if (items::IsFragmentKey(key)) return UseItemKeycardFragment();
  return "You're not sure how to use the " + argument + " here.";
}

// Inside the cryo bay this sets the same cryo_puzzle_solved flag that the cryo bay puzzle sets, so
// either route opens the hatch, and it does so only once.
std::string GameEngine::UseItemPlasmaTorch() {
  if (text::Lower(mCurrentRoom) != "cryo_bay") {
    return "The plasma torch provides light but isn't needed for cutting here.";
  }
  if (FlagIsSet("cryo_puzzle_solved")) return "The hatch is already open.";
  mGameFlags.Set("cryo_puzzle_solved", true);
  return "You use the plasma torch to cut through the sealed hatch. Molten sparks shower the deck as "
         "the blue flame bites into the seal, and on the control panel beside it the binary patterns "
         "flicker, stutter and finally align into one steady row. With a long hiss of equalising "
         "pressure the hatch swings open. You can now reach the corridor.";
}

// Returns text only: it changes no flag and no inventory entry, and neither does the toolkit
// handler below.
std::string GameEngine::UseItemCoolantCanister() {
  const std::string room = text::Lower(mCurrentRoom);
  if (room == "medbay") {
    return "You use the coolant canister to stabilize the bio-scanner systems. The medical equipment "
           "comes online with a gentle hum.";
  }
  if (room == "engineering") {
    return "You use the coolant canister to cool down overheated systems. This might help with power "
           "distribution.";
  }
  return "The coolant canister doesn't seem useful here.";
}

std::string GameEngine::UseItemToolkit() {
  const std::string room = text::Lower(mCurrentRoom);
  if (room == "engineering") {
    return "You use the toolkit to access the power distribution systems. You can now choose to route "
           "power to either Life Support or Weapons systems.";
  }
  if (room == "escape_bay") {
    return "You use the toolkit to repair the escape shuttle's systems. The shuttle is now ready for "
           "departure.";
  }
  return "The toolkit would be useful for repairs, but there's nothing here that needs fixing.";
}

// Only on the bridge, and only once, does the tablet set aura_active.
std::string GameEngine::UseItemDataTablet() {
  if (text::Lower(mCurrentRoom) != "bridge") {
    return "The data tablet shows various ship logs and diagnostic information.";
  }
  if (FlagIsSet("aura_active")) return "The data tablet is already interfacing with AURA's systems.";
  mGameFlags.Set("aura_active", true);
  return "You connect the data tablet to the bridge systems. Columns of corrupted code race across "
         "its screen, then fragments of AURA's consciousness flicker to life on the main displays, "
         "scattered points of light gathering into the outline of a face. The AI's voice crackles "
         "through the speakers: 'Connection... established. Who... is there?'";
}

// Sets bridge_puzzle_solved, the same flag the captain's riddle sets, so the keycard and the
// riddle are two ways to unlock the bridge.
std::string GameEngine::UseItemEncryptedKeycard() {
  if (text::Lower(mCurrentRoom) != "corridor") return "There's nothing here that accepts the keycard.";
  if (FlagIsSet("bridge_puzzle_solved")) return "The bridge is already unlocked.";
  mGameFlags.Set("bridge_puzzle_solved", true);
  return "You use the encrypted keycard on the bridge access panel. The heavy doors unlock with a "
         "mechanical hiss. The bridge is now accessible.";
}

// Crafting needs the engineering room and the toolkit. All three fragment names are removed before
// the keycard is added, so no alias stays in the inventory.
std::string GameEngine::UseItemKeycardFragment() {
  const std::string room = text::Lower(mCurrentRoom);
  if (room == "corridor") {
    return "The keycard fragment is damaged. You'll need a complete encrypted keycard to access secure "
           "areas.";
  }
  if (room != "engineering") return "The keycard fragments don't seem useful here.";
  if (!HasItem("toolkit")) return "The fragments are too damaged to use without proper tools.";
  for (auto key : items::kFragmentKeys) mPlayerInventory.Remove(key);
  mPlayerInventory.Set("encrypted_keycard", true);
  return "Using the toolkit, you repair the keycard fragments into a working encrypted keycard!";
}

std::string GameEngine::UseItemRationPack() {
  // The pack is removed before the room is checked, so it is used up whether Jace gets it or the
  // player eats it. Jace gains 1 trust only in the corridor and only while he is below
  // world::kMaxTrust; at the cap the player eats it.
  mPlayerInventory.Remove("ration_pack");
  if (text::Lower(mCurrentRoom) == "corridor" && GetNPCTrust("jace") < world::kMaxTrust) {
    ModifyNPCTrust("jace", 1);
    return "You give the ration pack to Lt. Jace Thorn. He turns it over in his hands, nods "
           "appreciatively and tears it open. 'Thanks. I haven't eaten since the alarms went off.' "
           "For the first time his shoulders lose some of their tension: you are proving trustworthy. "
           "[Jace's trust increased]";
  }
  return "You eat the ration pack, restoring some energy. The taste is bland but nutritious.";
}
