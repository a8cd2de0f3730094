// The output log: block separators, the follow-the-end rule and what marks manual scrolling.
#include "tests/window/window_fixture.h"

namespace {

class OutputArea : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    window->txtGameOutput()->clear();
  }

  // Enough lines that the view can scroll, with the view at the top.
  void FillAndScrollToTop() {
    QStringList lines;
    for (int i = 0; i < 300; ++i) lines << QString("line %1").arg(i);
    WinMainProbe::AddGameText(*window, lines.join('\n'));
    window->txtGameOutput()->verticalScrollBar()->setValue(0);
  }

  QScrollBar* Bar() const { return window->txtGameOutput()->verticalScrollBar(); }
  bool& Scrolled() { return WinMainProbe::ManuallyScrolled(*window); }
};

TEST_F(OutputArea, BlocksAreSeparatedByOneEmptyLine) {
  WinMainProbe::AddGameText(*window, "first");
  EXPECT_EQ(Output(), "first");  // nothing before the first block
  WinMainProbe::AddGameText(*window, "second\nline");
  EXPECT_EQ(Output(), "first\n\nsecond\nline");
  WinMainProbe::AddGameText(*window, "\nstarts with a line end");
  EXPECT_EQ(Output(), "first\n\nsecond\nline\n\n\nstarts with a line end");

  window->txtGameOutput()->clear();
  WinMainProbe::AddGameText(*window, "after clearing");
  EXPECT_EQ(Output(), "after clearing");
}

TEST_F(OutputArea, TheViewFollowsTheEndUnlessScrolledAwayLongAfterACommand) {
  struct Case {
    const char* name;
    std::optional<qint64> msSinceCommand;  // none: no command yet
    bool scrolledBefore;
    bool followsEnd;
    bool scrolledAfter;
  };
  const Case cases[] = {
      {"within 2 s, scrolled away", 500, true, true, false},
      {"within 2 s, not scrolled", 0, false, true, false},
      {"after 2 s, scrolled away", 3000, true, false, true},
      {"after 2 s, not scrolled", 3000, false, true, false},
      {"no command yet, scrolled away", std::nullopt, true, false, true},
      {"no command yet, not scrolled", std::nullopt, false, true, false},
      {"clock set back, scrolled away", -60000, true, true, false},
  };
  for (const Case& c : cases) {
    window->txtGameOutput()->clear();
    FillAndScrollToTop();
    ASSERT_GT(Bar()->maximum(), 0);
    Bar()->setValue(0);
    auto& last = WinMainProbe::LastCommandTime(*window);
    last = c.msSinceCommand ? std::optional(QDateTime::currentDateTime().addMSecs(-*c.msSinceCommand)) : std::nullopt;
    Scrolled() = c.scrolledBefore;
    window->txtGameOutput()->setFocus();

    WinMainProbe::AddGameText(*window, "reply");

    EXPECT_EQ(Bar()->value(), c.followsEnd ? Bar()->maximum() : 0) << c.name;
    EXPECT_EQ(Scrolled(), c.scrolledAfter) << c.name;
    EXPECT_EQ(window->focusWidget(), window->txtCommandInput()) << c.name << ": focus back in the field";
  }
}

TEST_F(OutputArea, SelectionMoreThanFiftyCharactersBeforeTheEndMarksScrolling) {
  // 100 characters; the emoji tail below counts its emoji as one character, not two code units.
  const QString plain(100, 'x');
  const QString emojiTail = QString(50, 'x') + QString::fromUtf8("\U0001F4A5") + QString(49, 'y');
  struct Case {
    QString text;
    int unitsBeforeEnd;  // UTF-16 code units, as Qt counts positions
    bool marks;
  };
  const Case cases[] = {
      {plain, 50, false},
      {plain, 51, true},
      {plain, 100, true},
      {emojiTail, 51, false},  // just before the emoji: 51 units but 50 characters before the end
      {emojiTail, 52, true},
      {QString(50, 'x'), 50, false},  // a log of 50 characters never marks through the selection
  };
  for (const Case& c : cases) {
    window->txtGameOutput()->setPlainText(c.text);
    QTextCursor caret = window->txtGameOutput()->textCursor();
    caret.movePosition(QTextCursor::End);
    window->txtGameOutput()->setTextCursor(caret);
    Scrolled() = false;
    caret.setPosition(static_cast<int>(c.text.size()) - c.unitsBeforeEnd);
    window->txtGameOutput()->setTextCursor(caret);
    EXPECT_EQ(Scrolled(), c.marks) << c.text.size() << " / " << c.unitsBeforeEnd;
  }

  // A selection counts from its start; setting the selection never clears the record.
  window->txtGameOutput()->setPlainText(plain);
  Scrolled() = true;
  QTextCursor caret = window->txtGameOutput()->textCursor();
  caret.movePosition(QTextCursor::End);
  window->txtGameOutput()->setTextCursor(caret);
  EXPECT_TRUE(Scrolled());
  Scrolled() = false;
  caret.setPosition(10);
  caret.setPosition(100, QTextCursor::KeepAnchor);
  window->txtGameOutput()->setTextCursor(caret);
  EXPECT_TRUE(Scrolled());
}

TEST_F(OutputArea, NavigationKeysAndClicksMarkScrollingOtherKeysDoNot) {
  const Qt::Key navigation[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
  for (Qt::Key key : navigation) {
    Scrolled() = false;
    QTest::keyClick(window->txtGameOutput(), key);
    EXPECT_TRUE(Scrolled()) << key;
  }

  WinMainProbe::AddGameText(*window, "short");
  Scrolled() = false;
  QTest::keyClicks(window->txtGameOutput(), "abc");
  QTest::keyClick(window->txtGameOutput(), Qt::Key_Return);
  EXPECT_FALSE(Scrolled());
  EXPECT_EQ(Output(), "short");  // read-only: typing changes nothing

  QTest::mouseClick(window->txtGameOutput()->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_TRUE(Scrolled());  // a log this short cannot mark through the selection: the click did
}

// Shrinking the window must not hide the latest reply from a player following the end; one who
// scrolled up keeps their place.
TEST_F(OutputArea, AResizeKeepsTheEndInViewOnlyWhileTheViewIsAtTheEnd) {
  window->showNormal();
  const auto resizeTo = [&](QSize size) {
    const QSize before = window->txtGameOutput()->size();
    window->resize(size);
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->txtGameOutput()->size() != before; }));
  };
  resizeTo(QSize(1400, 900));
  FillAndScrollToTop();
  WinMainProbe::AddGameText(*window, "the latest reply");
  ASSERT_EQ(Bar()->value(), Bar()->maximum());
  const int tallMaximum = Bar()->maximum();

  resizeTo(QSize(700, 450));
  EXPECT_GT(Bar()->maximum(), tallMaximum);
  EXPECT_EQ(Bar()->value(), Bar()->maximum());
  resizeTo(QSize(1400, 900));
  EXPECT_EQ(Bar()->value(), Bar()->maximum());

  Bar()->setValue(10);
  resizeTo(QSize(700, 450));
  EXPECT_EQ(Bar()->value(), 10);
}

TEST_F(OutputArea, ScrollToBottomPutsTheCaretAtTheEndAndClearsTheRecord) {
  FillAndScrollToTop();
  QTextCursor caret = window->txtGameOutput()->textCursor();
  caret.setPosition(3);
  caret.setPosition(40, QTextCursor::KeepAnchor);
  window->txtGameOutput()->setTextCursor(caret);
  ASSERT_TRUE(Scrolled());
  WinMainProbe::LastCommandTime(*window) = QDateTime::currentDateTime().addSecs(-100);  // ignores the time

  WinMainProbe::ScrollToBottom(*window);

  const QTextCursor after = window->txtGameOutput()->textCursor();
  EXPECT_EQ(after.position(), Output().size());
  EXPECT_FALSE(after.hasSelection());
  EXPECT_EQ(Bar()->value(), Bar()->maximum());
  EXPECT_FALSE(Scrolled());
  EXPECT_EQ(window->focusWidget(), window->txtCommandInput());
}

}  // namespace
