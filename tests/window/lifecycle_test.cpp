// Opening, the introduction, New Game with its confirmation, and the three status labels.
#include "tests/window/window_fixture.h"

namespace {

using Lifecycle = WindowTest;

// The introduction's title and box, built from their rows rather than copied from the window.
QString ExpectedHead() {
  // Each row is exactly 40 characters: the title row is 1 + 5 spaces + 17 letters and spaces + 16
  // spaces + 1 = 40, the ship row is 1 + 8 + 15 + 15 + 1, and the subtitle row is 1 + 4 + 28 + 6 +
  // 1.
  const QString edge(40, '#');
  const QString empty = "#" + QString(38, ' ') + "#";
  const QStringList box = {edge,
                           empty,
                           "#" + QString(5, ' ') + "V A N T R E L L E" + QString(16, ' ') + "#",
                           empty,
                           "#" + QString(8, ' ') + "K E S T R O V A" + QString(15, ' ') + "#",
                           empty,
                           "#" + QString(4, ' ') + "A Sci-Fi Text Adventure Game" + QString(6, ' ') + "#",
                           empty,
                           edge};
  // A mistyped padding count fails here and prints the faulty row, instead of only failing the
  // comparison of the whole head later.
  for (const QString& row : box) EXPECT_EQ(row.size(), 40) << row.toStdString();
  return "=== VANTRELLE ===\n\n" + box.join('\n') + "\n\n";
}

TEST_F(Lifecycle, IntroductionIsTheFirstBlockAndEndsWithTheRoom) {
  // The room text is taken from the window's own engine, so the test does not depend on the
  // wording of the cryo bay.
  const QString room = QString::fromStdString(WinMainProbe::Game(*window)->GetRoomDescription("cryo_bay"));
  const QString out = Output();
  const QStringList lines = out.split('\n');

  // Title and the box, exactly.
  EXPECT_TRUE(out.startsWith(ExpectedHead())) << out.left(600).toStdString();
  for (int i = 2; i <= 10; ++i) EXPECT_EQ(lines[i].size(), 40) << "box row " << i - 1;

  // The story: its fixed first line, and none of the words that would trigger a quick save.
  ASSERT_GE(lines.size(), 35);
  EXPECT_EQ(lines[11], "");
  EXPECT_EQ(lines[12], "You awaken from cryo-sleep aboard the ISS Kestrova.");
  EXPECT_EQ(lines[15], "");
  EXPECT_EQ(lines[18], "");
  EXPECT_TRUE(lines[20].endsWith("Kestrova."));
  for (int i = 12; i <= 20; ++i) {
    for (const char* word : {"trust", "puzzle", "ending"}) {
      // The check ignores case, so "Trust" or "ENDING" would also fail it.
      EXPECT_FALSE(lines[i].contains(word, Qt::CaseInsensitive)) << lines[i].toStdString();
    }
  }

  // QChar 0x2022 is the Unicode bullet, followed by one space in each command row.
  const QString bullet = QString(QChar(0x2022)) + " ";
  const QStringList tail = {"",
                            "Advanced Commands Available:",
                            bullet + "solve/decode [puzzle] - Solve puzzles",
                            bullet + "discover/find [location] - Search for hidden lore",
                            bullet + "status - View detailed game status",
                            bullet + "route power to [system] - Engineering choices",
                            bullet + "answer [solution] - Answer riddles",
                            "",
                            "Type 'help' for basic commands.",
                            "",
                            "Your survival depends on your choices...",
                            "The fate of the galaxy may rest in your hands.",
                            ""};
  // The last empty entry is the blank line between "hands." and the room description, which comes
  // from the "\n\n" checked below.
  EXPECT_EQ(lines.mid(21, tail.size()), tail);

  // The room description comes last, with no line end after it.
  EXPECT_TRUE(out.endsWith("hands.\n\n" + room)) << out.right(300).toStdString();
  // With an empty room text the endsWith check above would pass on the tail alone.
  EXPECT_FALSE(room.isEmpty());
}

TEST_F(Lifecycle, OpeningStartsTheGameAndFillsTheLabels) {
  EXPECT_NE(WinMainProbe::Game(*window), nullptr);
  EXPECT_TRUE(WinMainProbe::LastCommandTime(*window).has_value());
  EXPECT_FALSE(WinMainProbe::ManuallyScrolled(*window));
  EXPECT_TRUE(window->btnSave()->isEnabled());
  EXPECT_TRUE(window->btnLoad()->isEnabled());
  EXPECT_EQ(window->focusWidget(), window->txtCommandInput());
  EXPECT_EQ(window->lblStatus()->text(), "Location: Cryo bay");
  EXPECT_EQ(window->lblInventory()->text(), "Inventory (0): Empty");
  // The lore count starts at 0 out of 4.
  EXPECT_EQ(window->lblLoreStatus()->text(), "Lore: 0/4");
}

TEST_F(Lifecycle, LocationLabelShowsTheRoomWithItsFirstLetterRaised) {
  ScriptedGame& game = Script();
  // Only the first letter is raised and underscores become spaces. An empty room leaves just the
  // prefix, with no crash on the missing first letter.
  const std::pair<const char*, const char*> cases[] = {
      {"crew_quarters", "Location: Crew quarters"},
      {"escape_bay", "Location: Escape bay"},
      {"medbay", "Location: Medbay"},
      {"", "Location: "},
  };
  for (const auto& [room, label] : cases) {
    // The room is set directly on the scripted engine, and the labels only change when the status
    // display is refreshed.
    game.mCurrentRoom = room;
    WinMainProbe::UpdateStatusDisplay(*window);
    EXPECT_EQ(window->lblStatus()->text(), label);
  }
}

TEST_F(Lifecycle, InventoryLabelShowsTheEnginesCountAndList) {
  // The overrides let the test choose the list and the count independently, so it can show which
  // one the label takes each number from.
  struct CountingGame : ScriptedGame {
    std::string list;
    std::int64_t count = 0;
    std::string GetInventoryList() override { return list; }
    std::int64_t GetInventoryCount() override { return count; }
  };
  auto owned = std::make_unique<CountingGame>();
  // The reference is taken before the move; it stays valid because moving the unique_ptr hands
  // over the pointer, not the object.
  CountingGame& game = *owned;
  WinMainProbe::Game(*window) = std::move(owned);

  game.list = "plasma torch";
  game.count = 1;
  WinMainProbe::UpdateStatusDisplay(*window);
  EXPECT_EQ(window->lblInventory()->text(), "Inventory (1): plasma torch");

  game.list = "toolkit, ration pack";
  game.count = 7;  // the engine's count, not a count of the names
  WinMainProbe::UpdateStatusDisplay(*window);
  EXPECT_EQ(window->lblInventory()->text(), "Inventory (7): toolkit, ration pack");

  // The engine's empty-inventory text wins over its count: a count of 3 still shows as "(0):
  // Empty".
  game.list = "YOUR INVENTORY IS EMPTY.";
  game.count = 3;
  WinMainProbe::UpdateStatusDisplay(*window);
  EXPECT_EQ(window->lblInventory()->text(), "Inventory (0): Empty");
}

TEST_F(Lifecycle, LabelsFollowTheRealEngine) {
  // The using-declarations make the engine's protected room and inventory writable from the test.
  struct Held : GameLogicExtended {
    using GameEngine::mCurrentRoom;
    using GameEngine::mPlayerInventory;
  };
  auto owned = std::make_unique<Held>();
  owned->mCurrentRoom = "engineering";
  owned->mPlayerInventory.Set("toolkit", true);
  WinMainProbe::Game(*window) = std::move(owned);
  WinMainProbe::UpdateStatusDisplay(*window);
  EXPECT_EQ(window->lblStatus()->text(), "Location: Engineering");
  EXPECT_EQ(window->lblInventory()->text(), "Inventory (1): toolkit");
}

TEST_F(Lifecycle, NewGameCancelledChangesNothing) {
  ScriptedGame& game = Script();
  game.mCurrentRoom = "medbay";
  WinMainProbe::UpdateStatusDisplay(*window);
  WinMainProbe::AddGameText(*window, "played a while");
  window->txtCommandInput()->setText("half typed");
  const QString before = Output();
  // The platform stub answers the confirmation with "no".
  platform.confirmAnswer = false;

  QTest::mouseClick(window->btnNewGame(), Qt::LeftButton);

  ASSERT_EQ(platform.confirmations.size(), 1u);
  EXPECT_EQ(platform.confirmations[0].message, "Are you sure you want to start a new game?");
  EXPECT_EQ(platform.confirmations[0].explanation, "Any unsaved progress will be lost.");
  EXPECT_EQ(platform.confirmations[0].action, "New Game");
  // The same engine object is still installed, so the game was not replaced.
  EXPECT_EQ(WinMainProbe::Game(*window).get(), &game);
  EXPECT_EQ(Output(), before);
  EXPECT_EQ(window->txtCommandInput()->text(), "half typed");
  EXPECT_EQ(window->lblStatus()->text(), "Location: Medbay");
}

TEST_F(Lifecycle, NewGameConfirmedAfterGameOverStartsAfresh) {
  ScriptedGame& game = Script();
  game.mCurrentRoom = "medbay";
  window->txtCommandInput()->setText("leftover");
  // The field and the submit button are disabled by hand.
  window->txtCommandInput()->setEnabled(false);  // as a game over leaves them
  window->btnSubmit()->setEnabled(false);
  // The last command long ago and the view moved by hand: the introduction must not pull it back.
  const auto lastCommand = QDateTime::currentDateTime().addSecs(-100);
  WinMainProbe::LastCommandTime(*window) = lastCommand;
  WinMainProbe::ManuallyScrolled(*window) = true;

  QTest::mouseClick(window->btnNewGame(), Qt::LeftButton);

  // A different engine object means the confirmed restart built a new game.
  EXPECT_NE(WinMainProbe::Game(*window).get(), &game);
  EXPECT_TRUE(Output().startsWith("=== VANTRELLE ==="));
  // The output is cleared before the introduction, so the title appears exactly once.
  EXPECT_EQ(Output().count("=== VANTRELLE ==="), 1);
  EXPECT_EQ(window->txtCommandInput()->text(), "");
  EXPECT_TRUE(window->txtCommandInput()->isEnabled());
  EXPECT_TRUE(window->btnSubmit()->isEnabled());
  EXPECT_TRUE(window->btnSave()->isEnabled());
  EXPECT_TRUE(window->btnLoad()->isEnabled());
  EXPECT_EQ(window->lblStatus()->text(), "Location: Cryo bay");
  EXPECT_EQ(window->focusWidget(), window->txtCommandInput());
  // Neither the clock of the last command nor the scrolling record is reset by a restart.
  EXPECT_EQ(WinMainProbe::LastCommandTime(*window), lastCommand);
  EXPECT_TRUE(WinMainProbe::ManuallyScrolled(*window));
}

}  // namespace
