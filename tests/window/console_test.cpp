// The command console: Return and Submit, the window's own commands, completion, markers,
// the automatic quick save and the game-over lock.
#include <QClipboard>

#include "tests/window/window_fixture.h"

namespace {

using Console = WindowTest;

const QString kBoom = QString::fromUtf8("\U0001F4A5 ");

TEST_F(Console, ReturnAndSubmitEchoTheLineAndShowTheReply) {
  ScriptedGame& game = Script();
  game.replies = {"first reply", "second reply"};
  window->txtGameOutput()->clear();

  Type("  Look North  ");
  EXPECT_EQ(Output(), "> Look North\n\nfirst reply");
  EXPECT_EQ(window->txtCommandInput()->text(), "");

  QTest::keyClicks(window->txtCommandInput(), "inventory");
  QTest::mouseClick(window->btnSubmit(), Qt::LeftButton);
  EXPECT_EQ(Output(), "> Look North\n\nfirst reply\n\n> inventory\n\nsecond reply");

  // The keypad's Enter presses the default button, Submit, as on every desktop.
  QTest::keyClicks(window->txtCommandInput(), "help");
  QTest::keyClick(window->txtCommandInput(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(window->txtCommandInput()->text(), "");

  // The engine gets the line trimmed, in the letter case typed.
  EXPECT_EQ(game.linesReceived, (std::vector<std::string>{"Look North", "inventory", "help"}));

  // With Submit disabled (after a game over) neither key sends anything.
  window->txtCommandInput()->setText("look");
  window->btnSubmit()->setEnabled(false);
  QTest::keyClick(window->txtCommandInput(), Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(window->txtCommandInput()->text(), "look");
  EXPECT_EQ(game.linesReceived.size(), 3u);
}

TEST_F(Console, AnyLengthCanBePastedIntoTheCommandField) {
  ScriptedGame& game = Script();
  const QString line = "look " + QString(40000, 'x');
  QApplication::clipboard()->setText(line);
  QTest::keyClick(window->txtCommandInput(), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(window->txtCommandInput()->text().size(), line.size());
  QTest::keyClick(window->txtCommandInput(), Qt::Key_Return);
  ASSERT_EQ(game.linesReceived.size(), 1u);
  EXPECT_EQ(game.linesReceived[0], line.toStdString());
}

TEST_F(Console, ABlankLineIsIgnoredAndStaysInTheField) {
  ScriptedGame& game = Script();
  const QString before = Output();
  const QDateTime longAgo = QDateTime::currentDateTime().addSecs(-100);
  WinMainProbe::LastCommandTime(*window) = longAgo;
  WinMainProbe::ManuallyScrolled(*window) = true;

  Type("   ");

  EXPECT_EQ(Output(), before);
  EXPECT_EQ(window->txtCommandInput()->text(), "   ");
  EXPECT_EQ(WinMainProbe::LastCommandTime(*window), longAgo);
  EXPECT_TRUE(WinMainProbe::ManuallyScrolled(*window));
  EXPECT_TRUE(game.linesReceived.empty());
}

TEST_F(Console, WindowCommandsNeverReachTheEngine) {
  ScriptedGame& game = Script();
  game.mCurrentRoom = "cryo_bay";
  const QString room = QString::fromStdString(game.GetRoomDescription("cryo_bay"));
  struct Case {
    const char* line;
    const char* banner;
  };
  const Case banners[] = {
      {"quicksave", "=== QUICK SAVE CREATED ==="},
      {"scroll", "=== SCROLLED TO BOTTOM ==="},
      {"BOTTOM", "=== SCROLLED TO BOTTOM ==="},
      {" end ", "=== SCROLLED TO BOTTOM ==="},
  };
  for (const Case& c : banners) {
    window->txtGameOutput()->setPlainText("before");
    WinMainProbe::ManuallyScrolled(*window) = true;
    Type(c.line);
    EXPECT_EQ(Output(), QString("before\n\n") + c.banner) << c.line;
    EXPECT_EQ(window->txtCommandInput()->text(), "") << c.line;
    EXPECT_FALSE(WinMainProbe::ManuallyScrolled(*window)) << c.line;
  }
  for (const char* line : {"clear", "CLS"}) {
    window->txtGameOutput()->setPlainText("a long game");
    Type(line);
    EXPECT_EQ(Output(), "=== SCREEN CLEARED ===\n\n" + room) << line;
  }
  EXPECT_TRUE(game.linesReceived.empty());

  // SAVE in capitals with blanks around it runs the save; "save game" is the engine's.
  platform.savePath.clear();  // the player cancels
  Type("  SAVE ");
  EXPECT_EQ(platform.saveQuestions.size(), 1u);
  EXPECT_EQ(window->txtCommandInput()->text(), "");
  Type("load");
  EXPECT_EQ(platform.openQuestions.size(), 1u);
  EXPECT_TRUE(game.linesReceived.empty());
  Type("save game");
  EXPECT_EQ(game.linesReceived, std::vector<std::string>{"save game"});
  EXPECT_TRUE(Output().endsWith("> save game\n\nNothing happens."));
}

TEST_F(Console, AWindowCommandThatPrintsNothingStillClearsTheRecordOfScrolling) {
  ScriptedGame& game = Script();
  platform.savePath.clear();  // the save and load dialogs are cancelled
  platform.openPath.clear();
  QDir(QuickSaveFolder()).removeRecursively();  // quickload finds no quick save
  for (const char* line : {"save", "load", "quickload"}) {
    window->txtGameOutput()->setPlainText("before");
    WinMainProbe::ManuallyScrolled(*window) = true;
    const QDateTime longAgo = QDateTime::currentDateTime().addSecs(-100);
    WinMainProbe::LastCommandTime(*window) = longAgo;
    Type(line);
    EXPECT_EQ(Output(), "before") << line << ": nothing is printed";
    EXPECT_FALSE(WinMainProbe::ManuallyScrolled(*window)) << line;
    EXPECT_GT(WinMainProbe::LastCommandTime(*window), longAgo) << line;
  }
  EXPECT_EQ(platform.messages, QStringList{"No quick save found or save file corrupted."});
  EXPECT_TRUE(game.linesReceived.empty());
}

TEST_F(Console, WindowCommandsIgnoreLetterCaseAsTheEngineDoes) {
  ScriptedGame& game = Script();
  struct Case {
    const char* line;
    const char* banner;  // null: no window command, the line goes to the engine
  };
  const Case cases[] = {
      {"QU\u0130CKSAVE", "=== QUICK SAVE CREATED ==="},   // capital I with dot above lowers to "i"
      {"QUIC\u212ASAVE", "=== QUICK SAVE CREATED ==="},   // the Kelvin sign lowers to "k"
      {"qu\u0131cksave", nullptr},                        // dotless i is no "i"
      {"\uFF33\uFF23\uFF32\uFF2F\uFF2C\uFF2C", nullptr},  // full-width letters are other letters
      {"B\u00D6TTOM", nullptr},
      {"BOTTOM", "=== SCROLLED TO BOTTOM ==="},
  };
  for (const Case& c : cases) {
    const QString line = QString::fromUtf8(c.line);
    window->txtGameOutput()->setPlainText("before");
    game.linesReceived.clear();
    window->txtCommandInput()->setText(line);
    QTest::keyClick(window->txtCommandInput(), Qt::Key_Return);
    if (c.banner) {
      EXPECT_EQ(Output().toStdString(), std::string("before\n\n") + c.banner) << c.line;
      EXPECT_TRUE(game.linesReceived.empty()) << c.line;
    } else {
      EXPECT_EQ(game.linesReceived, std::vector<std::string>{c.line}) << c.line;
    }
  }

  // Completion lowers the typed text the same way: the completed tail starts after its 2 characters.
  window->txtCommandInput()->setText(QString::fromUtf8("\u0130N"));
  QTest::keyClick(window->txtCommandInput(), Qt::Key_Tab);
  EXPECT_EQ(window->txtCommandInput()->text().toStdString(), "inventory");
  EXPECT_EQ(window->txtCommandInput()->selectedText().toStdString(), "ventory");
}

// Typed as the keyboard types: each key goes to whichever control of the window holds the focus.
void TypeAtKeyboard(winMain& window, const QString& line) {
  for (QChar c : line) QTest::keyClick(window.windowHandle(), c.toLatin1());
  QTest::keyClick(window.windowHandle(), Qt::Key_Return);
}

TEST_F(Console, ClickingAButtonLeavesTheKeyboardInTheCommandField) {
  ScriptedGame& game = Script();
  // Every dialog is cancelled, so no button prints anything that would hand the focus back.
  platform.savePath.clear();
  platform.openPath.clear();
  platform.confirmAnswer = false;
  QPushButton* const buttons[] = {window->btnSubmit(), window->btnNewGame(), window->btnSave(),
                                  window->btnLoad(),   window->btnLicense(), window->btnAbout()};
  for (QPushButton* button : buttons) {
    const std::string name = button->objectName().toStdString();
    window->txtCommandInput()->setFocus();
    QTest::mouseClick(button, Qt::LeftButton);
    for (QWidget* other : QApplication::topLevelWidgets()) {
      if (other != window) other->hide();  // the about or licence window, dismissed
    }
    EXPECT_EQ(window->focusWidget(), window->txtCommandInput()) << name;

    game.linesReceived.clear();
    TypeAtKeyboard(*window, "look");
    EXPECT_EQ(game.linesReceived, std::vector<std::string>{"look"}) << name;
    EXPECT_TRUE(Output().endsWith("> look\n\nNothing happens.")) << name;
  }
  EXPECT_EQ(platform.saveQuestions.size(), 1u);
  EXPECT_EQ(platform.openQuestions.size(), 1u);
  EXPECT_EQ(platform.confirmations.size(), 1u);
}

TEST_F(Console, TabCompletesTheFirstMatchingWordAndKeepsTheFocus) {
  struct Case {
    const char* typed;
    const char* field;
    const char* selected;
  };
  const Case cases[] = {
      {"ta", "take", "ke"},
      {"tal", "talk to", "k to"},
      {"s", "search", "earch"},
      {"st", "status", "atus"},
      {"d", "decode", "ecode"},
      {"di", "discover", "scover"},
      {"r", "route power", "oute power"},
      {"LO", "look", "ok"},
      {"look", "look", ""},
      {"talk to", "talk to", ""},
      {" lo", " lo", ""},
      {"x", "x", ""},
  };
  for (const Case& c : cases) {
    QLineEdit* field = window->txtCommandInput();
    field->setText(c.typed);
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Tab);
    EXPECT_EQ(field->text(), c.field) << c.typed;
    EXPECT_EQ(field->selectedText(), c.selected) << c.typed;
    if (*c.selected) {
      EXPECT_EQ(field->selectionStart(), static_cast<int>(strlen(c.typed))) << c.typed;
      EXPECT_EQ(field->cursorPosition(), static_cast<int>(strlen(c.typed))) << c.typed;
    }
    EXPECT_EQ(window->focusWidget(), field) << c.typed << ": Tab must not move the focus";
  }

  // Shift+Tab arrives as Tab with Shift: also consumed.
  window->txtCommandInput()->setText("he");
  QTest::keyClick(window->txtCommandInput(), Qt::Key_Tab, Qt::ShiftModifier);
  EXPECT_EQ(window->txtCommandInput()->text(), "help");
  EXPECT_EQ(window->focusWidget(), window->txtCommandInput());
}

TEST_F(Console, ReturnAfterCompletionSendsTheWholeField) {
  ScriptedGame& game = Script();
  window->txtCommandInput()->setText("tal");
  QTest::keyClick(window->txtCommandInput(), Qt::Key_Tab);
  QTest::keyClick(window->txtCommandInput(), Qt::Key_Return);
  EXPECT_EQ(game.linesReceived, std::vector<std::string>{"talk to"});
}

TEST_F(Console, TrustMarkerIsAddedOnceAndTrustRepliesAreQuickSaved) {
  ScriptedGame& game = Script();
  struct Case {
    std::string reply;
    QString shown;
    bool quickSaved;
  };
  const Case cases[] = {
      {"You give the ration pack to Lt. Jace Thorn. Jace's trust increased.",
       kBoom + "You give the ration pack to Lt. Jace Thorn. Jace's trust increased.", true},
      {"\U0001F4A5 Lt. Jace Thorn: 'Thanks, I needed that.' Trust Increased.",
       kBoom + "Lt. Jace Thorn: 'Thanks, I needed that.' Trust Increased.", true},
      {"AURA's TRUST DECREASED.", kBoom + "AURA's TRUST DECREASED.", true},
      // Letter case folded as the engine folds it: the capital I with dot above is an "i".
      {"Jace's TRUST \u0130NCREASED.", kBoom + QString::fromUtf8("Jace's TRUST \u0130NCREASED."), true},
      {"You examine the trust more closely.", "You examine the trust more closely.", true},
      {"The puzzle hums.", "The puzzle hums.", true},
      {"Pending repairs.", "Pending repairs.", true},  // "ending" inside a longer word counts
      {"You look around the cryo bay.", "You look around the cryo bay.", false},
  };
  for (const Case& c : cases) {
    QDir(QuickSaveFolder()).removeRecursively();
    game.replies = {c.reply};
    Type("anything");
    EXPECT_TRUE(Output().endsWith("\n\n" + c.shown)) << c.reply;
    EXPECT_FALSE(Output().contains(kBoom + kBoom)) << c.reply;
    EXPECT_EQ(QFile::exists(QuickSavePath()), c.quickSaved) << c.reply;
  }
}

TEST_F(Console, StatusFromTheRealEngineWritesTheQuickSave) {
  Type("status");
  ASSERT_TRUE(QFile::exists(QuickSavePath()));
  EXPECT_EQ(WithoutTimestamp(ReadFile(QuickSavePath())), SaveTextOf(*WinMainProbe::Game(*window)));

  QDir(QuickSaveFolder()).removeRecursively();
  Type("look");
  EXPECT_FALSE(QFile::exists(QuickSavePath()));
}

TEST_F(Console, TheEndingReplyIsQuickSavedThenTheConsoleLocks) {
  ScriptedGame& game = Script();
  game.replies = {"\U0001F4A5 ignored", "\U0001F31F THE ESCAPE ENDING\nYou fly home."};
  Type("look");
  EXPECT_TRUE(window->txtCommandInput()->isEnabled());  // the test runs after every reply

  game.endAfterReply = true;
  Type("use shuttle");

  // The quick save holds the ended game: it was written before the game-over check.
  EXPECT_EQ(ReadFile(QuickSavePath()), QByteArray("{\"scripted\":true}ended"));
  const QString out = Output();
  EXPECT_TRUE(out.contains(QString::fromUtf8("\U0001F31F THE ESCAPE ENDING\nYou fly home.\n\n\n=== GAME OVER ===\n")))
      << out.right(200).toStdString();
  EXPECT_FALSE(out.endsWith("\n"));
  EXPECT_FALSE(window->txtCommandInput()->isEnabled());
  EXPECT_FALSE(window->btnSubmit()->isEnabled());
  EXPECT_TRUE(window->btnSave()->isEnabled());
  EXPECT_TRUE(window->btnLoad()->isEnabled());

  // Locked: neither Return nor Submit gets a line through.
  const std::size_t sent = game.linesReceived.size();
  QTest::keyClick(window->txtCommandInput(), Qt::Key_Return);
  QTest::mouseClick(window->btnSubmit(), Qt::LeftButton);
  EXPECT_EQ(game.linesReceived.size(), sent);

  QTest::mouseClick(window->btnNewGame(), Qt::LeftButton);
  EXPECT_TRUE(window->txtCommandInput()->isEnabled());
  EXPECT_TRUE(window->btnSubmit()->isEnabled());
}

// Players type on after an ending. Those keys must press no button: a blank on New Game would
// ask to start again, and Return would take the question's default and wipe the ending.
TEST_F(Console, KeysTypedAfterTheEndingPressNoButton) {
  ScriptedGame& game = Script();
  game.endAfterReply = true;
  TypeAtKeyboard(*window, "use shuttle");
  ASSERT_FALSE(window->txtCommandInput()->isEnabled());
  const QString ended = Output();
  ASSERT_TRUE(ended.contains("=== GAME OVER ==="));

  TypeAtKeyboard(*window, "use shuttle again");
  QTest::keyClick(window->windowHandle(), Qt::Key_Space);
  EXPECT_TRUE(platform.confirmations.empty());
  EXPECT_EQ(Output().toStdString(), ended.toStdString());
  EXPECT_EQ(window->focusWidget(), window->txtGameOutput());

  // The page keys still reach the log, and Tab still reaches New Game, which then works by key.
  WinMainProbe::ManuallyScrolled(*window) = false;
  QTest::keyClick(window->windowHandle(), Qt::Key_PageUp);
  EXPECT_TRUE(WinMainProbe::ManuallyScrolled(*window));
  QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
  EXPECT_EQ(window->focusWidget(), window->btnNewGame());
  QTest::keyClick(window->windowHandle(), Qt::Key_Space);
  ASSERT_EQ(platform.confirmations.size(), 1u);
  EXPECT_TRUE(window->txtCommandInput()->isEnabled());
}

}  // namespace
