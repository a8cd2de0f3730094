#pragma once
// The whole state of one game and the base rules. Only GameLogicExtended objects are created.
#include <cstdint>
#include <string>

#include "engine/dictionary.h"

class GameEngine {
 public:
  virtual ~GameEngine() = default;
  GameEngine(const GameEngine&) = delete;
  GameEngine& operator=(const GameEngine&) = delete;

  // Public operations, in alphabetical order.
  virtual std::string GetCurrentRoom();
  virtual std::string GetHelpText();
  virtual std::int64_t GetInventoryCount();
  virtual std::string GetInventoryList();
  virtual std::string GetLoreStatus();
  virtual std::int64_t GetNPCTrust(const std::string& name);
  virtual std::string GetRoomDescription(const std::string& room);
  virtual bool HasItem(const std::string& itemName);
  virtual void InitializeRooms();
  virtual bool IsGameEnded();
  virtual bool IsItemInRoom(const std::string& itemName, const std::string& room);
  virtual bool LoadGameState(const std::string& saveText);
  virtual void ModifyNPCTrust(const std::string& name, std::int64_t change);
  virtual std::string ProcessCommand(const std::string& line);
  virtual std::string ProcessLookCommand(const std::string& argument);
  virtual std::string ProcessMoveCommand(const std::string& direction, const std::string& target);
  virtual std::string ProcessSearchCommand(const std::string& argument);
  virtual std::string ProcessTakeCommand(const std::string& argument);
  virtual std::string ProcessTalkCommand(const std::string& name);
  virtual std::string ProcessUseCommand(const std::string& argument);
  virtual std::string SerializeGameState();
  virtual void SetGameFlag(const std::string& key, const Value& value);
  virtual std::string UseItemCoolantCanister();
  virtual std::string UseItemDataTablet();
  virtual std::string UseItemEncryptedKeycard();
  virtual std::string UseItemKeycardFragment();
  virtual std::string UseItemPlasmaTorch();
  virtual std::string UseItemRationPack();
  virtual std::string UseItemToolkit();

 protected:
  GameEngine();

  // Reading a flag or lore entry: a state loaded from a save text may lack one, or hold a value
  // with no Boolean reading. Either reads as not set (a missing lock flag keeps its door shut).
  bool FlagIsSet(std::string_view key) const;
  bool LoreFound(std::string_view key) const;
  // Reads a text flag such as power_choice: missing reads as the empty text.
  std::string FlagText(std::string_view key) const;

  std::string mCurrentRoom;
  bool mGameEnded = false;
  Dictionary mGameFlags;
  Dictionary mHiddenLore;
  Dictionary mNPCTrust;
  Dictionary mPlayerInventory;
  Dictionary mRoomItems;  // room key -> DictionaryPtr of item key -> Boolean

 private:
  // Save text writer.
  std::string GenerateJSON(const Dictionary& members);
  std::string SerializeDictionary(const Dictionary& dict);
  std::string SerializeRoomItems();
  // Save text reader.
  Dictionary ParseJSON(const std::string& objectText);
  Dictionary ParseJSONAtDepth(std::string_view objectText, int depth);
  Dictionary DeserializeDictionary(const std::string& entryList);
  Dictionary DeserializeRoomItems(const std::string& roomItemList);
};
