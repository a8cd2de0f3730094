/*
 * Declares the engine subclass that adds room puzzles, hidden lore searches, reading, giving,
 * endings and a status report on top of GameEngine's commands. ProcessPuzzleCommand picks one
 * private puzzle handler by the current room and falls back to the base ProcessCommand in any
 * other room. ProcessReadCommand passes crew_logs and black_box on to ProcessHiddenLoreSearch.
 */
#pragma once
// The engine the game creates: its own commands, puzzles, giving, hidden lore, endings and status.
#include <string>

#include "engine/game_engine.h"

class GameLogicExtended : public GameEngine {
 public:
  GameLogicExtended();

  // Replaces the base entry point; the base version stays reachable as GameEngine::ProcessCommand,
  // and ProcessPuzzleCommand calls it that way.
  std::string ProcessCommand(const std::string& line) override;

  virtual std::string GetGameStatus();
  virtual std::string GiveItemToAURA(const std::string& item);
  virtual std::string GiveItemToJace(const std::string& item);
  virtual std::string GiveItemToSelene(const std::string& item);
  virtual std::string ProcessAdvancedCommand(const std::string& line);
  virtual std::string ProcessGiveCommand(const std::string& rest);
  virtual std::string ProcessHiddenLoreSearch(const std::string& rest);
  virtual std::string ProcessPuzzleCommand(const std::string& verb, const std::string& rest);
  virtual std::string ProcessReadCommand(const std::string& rest);

 private:
  std::string GetEscapeBayOptions();
  std::string ProcessAIEnding();
  std::string ProcessCorruptionEnding();
  std::string ProcessEscapeEnding();
  std::string ProcessSacrificeEnding();
  std::string ProcessEscapeBayPuzzle(const std::string& verb, const std::string& rest);
  std::string ProcessBridgePuzzle(const std::string& verb, const std::string& rest);
  std::string ProcessCryoBayPuzzle(const std::string& verb, const std::string& rest);
  std::string ProcessEngineeringPuzzle(const std::string& verb, const std::string& rest);
};
