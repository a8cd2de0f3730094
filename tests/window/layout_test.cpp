// The window's design: settings, colours, fonts, anchoring, tab order, the one instance.
#include <QFontInfo>
#include <QTimer>

#include "tests/window/window_fixture.h"

namespace {

using Layout = WindowTest;

// Reads the title, start state, size bounds, window flags and palette colours back from the
// widgets themselves, so the checks hold however the window sets them.
TEST_F(Layout, WindowSettingsAndColours) {
  EXPECT_EQ(window->windowTitle(), "Vantrelle");
  EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);
  EXPECT_EQ(window->minimumSize(), QSize(700, 450));
  EXPECT_EQ(window->maximumSize(), QSize(32000, 32000));
  // Title bar with close, minimise and maximise buttons, and no full-screen button: on macOS only
  // CustomizeWindowHint without the full-screen hint keeps a resizable window out of full screen.
  const Qt::WindowFlags flags = window->windowFlags();
  EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
  EXPECT_FALSE(flags & Qt::WindowFullscreenButtonHint);
  for (Qt::WindowType hint :
       {Qt::WindowTitleHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint}) {
    EXPECT_TRUE(flags & hint) << hint;
  }
  // The window's background is dark grey; the output and command field use pure green text, and
  // the lore label is yellow where the other two labels are white.
  EXPECT_EQ(window->palette().color(QPalette::Window), QColor(0x1C, 0x1C, 0x1C));

  const QPalette out = window->txtGameOutput()->palette();
  EXPECT_EQ(out.color(QPalette::Base), QColor(0, 0, 0));
  EXPECT_EQ(out.color(QPalette::Text), QColor(0, 0xFF, 0));
  const QPalette in = window->txtCommandInput()->palette();
  EXPECT_EQ(in.color(QPalette::Base), QColor(0x1A, 0x1A, 0x1A));
  EXPECT_EQ(in.color(QPalette::Text), QColor(0, 0xFF, 0));
  EXPECT_EQ(window->lblStatus()->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(window->lblInventory()->palette().color(QPalette::WindowText), QColor(0xFF, 0xFF, 0xFF));
  EXPECT_EQ(window->lblLoreStatus()->palette().color(QPalette::WindowText), QColor(0xFF, 0xDD, 0x00));
}

// Whether the field looks disabled is judged from rendered pixels, not from the palette alone,
// because a style can paint a disabled field with its enabled colours.
TEST_F(Layout, TheCommandFieldLooksDisabledAfterAGameOverAndKeepsItsColoursOtherwise) {
  QLineEdit* field = window->txtCommandInput();
  field->setText("look");
  // The field's own background, clear of the frame and the text.
  auto background = [field] {
    // The sample point sits 8 pixels in from the right edge at half height. The text "look" sits
    // at the left, so the point shows only the field's own background.
    const QImage shot = field->grab().toImage();
    return shot.pixelColor(shot.width() - 8, shot.height() / 2);
  };
  EXPECT_EQ(background(), QColor(0x1A, 0x1A, 0x1A));
  field->setEnabled(false);
  // Disabling must change the painted background. A palette whose Disabled group copied the Active
  // colours would fail here.
  EXPECT_NE(background(), QColor(0x1A, 0x1A, 0x1A));
  EXPECT_NE(field->palette().color(QPalette::Disabled, QPalette::Text), QColor(0, 0xFF, 0));
  // Re-enabling must bring back exactly the original colour.
  field->setEnabled(true);
  EXPECT_EQ(background(), QColor(0x1A, 0x1A, 0x1A));
}

TEST_F(Layout, FontsHintsAndControlSettings) {
  // QFontInfo reports the font that was actually matched, not the one requested, so a system
  // without a fixed-pitch family fails this check.
  for (QWidget* w : std::initializer_list<QWidget*>{window->txtGameOutput(), window->txtCommandInput()}) {
    EXPECT_TRUE(QFontInfo(w->font()).fixedPitch()) << w->objectName().toStdString();
    EXPECT_EQ(w->font().pixelSize(), 18);
  }
  EXPECT_EQ(window->lblStatus()->font().pixelSize(), 14);
  EXPECT_TRUE(window->lblStatus()->font().bold());
  for (QWidget* w : std::initializer_list<QWidget*>{window->btnSubmit(), window->lblInventory(),
                                                    window->lblLoreStatus(), window->btnNewGame(), window->btnSave(),
                                                    window->btnLoad(), window->btnLicense(), window->btnAbout()}) {
    EXPECT_EQ(w->font().pixelSize(), 12) << w->objectName().toStdString();
    EXPECT_TRUE(w->font().bold()) << w->objectName().toStdString();
  }

  // The horizontal bar is always off, so long lines must wrap within the output's width.
  EXPECT_TRUE(window->txtGameOutput()->isReadOnly());
  EXPECT_EQ(window->txtGameOutput()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
  EXPECT_EQ(window->txtCommandInput()->placeholderText(), "Enter command...");
  EXPECT_TRUE(window->btnSubmit()->isDefault());
  EXPECT_EQ(window->lblLoreStatus()->toolTip(), "Hidden lore discovered aboard the Kestrova");
  EXPECT_TRUE(window->lblInventory()->wordWrap());
  EXPECT_FALSE(window->lblStatus()->wordWrap());
  EXPECT_EQ(window->btnSubmit()->text(), "Submit");
  EXPECT_EQ(window->btnNewGame()->text(), "New Game");
  EXPECT_EQ(window->btnSave()->text(), "Save");
  EXPECT_EQ(window->btnLoad()->text(), "Load");
  EXPECT_EQ(window->btnLicense()->text(), "License");
  EXPECT_EQ(window->btnAbout()->text(), "About");
}

TEST_F(Layout, EveryControlKeepsItsLockedEdgesWhenResized) {
  // A maximised window would not take the resize, so it is first returned to its normal state.
  // processEvents then lets the resize and the anchoring settle before any geometry is read.
  window->setWindowState(Qt::WindowNoState);
  window->resize(1000, 700);  // 150 wider and 68 higher than designed
  QCoreApplication::processEvents();
  ASSERT_EQ(window->size(), QSize(1000, 700));

  struct Case {
    QWidget* control;
    QRect expected;
  };
  // Each rectangle is its design rectangle moved by the growth of 150 wide and 68 high. For
  // example, About goes from (682,582) to (832,650), and the output grows from 810x450 to 960x518.
  const Case cases[] = {
      {window->txtGameOutput(), QRect(20, 20, 960, 518)},    // all four edges: grows both ways
      {window->txtCommandInput(), QRect(20, 558, 880, 30)},  // stretches, stays 30 high
      {window->btnSubmit(), QRect(910, 558, 70, 30)},        // follows the bottom right corner
      {window->lblStatus(), QRect(20, 598, 280, 20)},        // follows the bottom left corner
      {window->lblInventory(), QRect(310, 598, 670, 38)},   {window->lblLoreStatus(), QRect(20, 618, 960, 20)},
      {window->btnNewGame(), QRect(20, 648, 80, 30)},       {window->btnSave(), QRect(110, 648, 60, 30)},
      {window->btnLoad(), QRect(180, 648, 60, 30)},         {window->btnLicense(), QRect(912, 650, 68, 30)},
      {window->btnAbout(), QRect(832, 650, 68, 30)},
  };
  for (const Case& c : cases) EXPECT_EQ(c.control->geometry(), c.expected) << c.control->objectName().toStdString();

  window->resize(850, 632);  // back to the design size: back to the design rectangles
  QCoreApplication::processEvents();
  EXPECT_EQ(window->txtGameOutput()->geometry(), QRect(20, 20, 810, 450));
  EXPECT_EQ(window->btnAbout()->geometry(), QRect(682, 582, 68, 30));
}

TEST_F(Layout, TabOrderFollowsTheIndexesAndSkipsTheOutput) {
  const QList<QWidget*> expected = {window->txtCommandInput(), window->btnSubmit(),  window->lblStatus(),
                                    window->lblInventory(),    window->btnNewGame(), window->btnSave(),
                                    window->btnLoad(),         window->btnLicense(), window->btnAbout(),
                                    window->lblLoreStatus()};
  // The walk goes once round the focus chain from the command field and keeps only the listed
  // controls. The order of those ten is therefore checked whatever other widgets sit in between.
  QList<QWidget*> chain;
  QWidget* w = window->txtCommandInput();
  do {
    if (expected.contains(w)) chain << w;
    w = w->nextInFocusChain();
  } while (w != window->txtCommandInput());
  EXPECT_EQ(chain, expected);
  // Without the TabFocus bit, Tab never lands in the output area.
  EXPECT_FALSE(window->txtGameOutput()->focusPolicy() & Qt::TabFocus);

  // The buttons take no focus from a click but stay tab stops: Tab walks them in order, skips the
  // labels and the output area, and comes round to the command field.
  window->btnSubmit()->setFocus(Qt::TabFocusReason);
  const QList<QWidget*> stops = {window->btnNewGame(), window->btnSave(),  window->btnLoad(),
                                 window->btnLicense(), window->btnAbout(), window->txtCommandInput()};
  QList<QWidget*> visited;
  for (qsizetype i = 0; i < stops.size(); ++i) {
    // The key is sent through the window handle so that Qt's own focus navigation handles Tab,
    // rather than a direct focus change.
    QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
    visited << window->focusWidget();
  }
  EXPECT_EQ(visited, stops);
}

TEST_F(Layout, OneWindowAtATime) {
  // Instance hands back the fixture's window. A single text area and a single line edit among its
  // children show that it was built once.
  EXPECT_EQ(winMain::Instance(), window.data());
  EXPECT_EQ(window->findChildren<QPlainTextEdit*>().size(), 1);
  EXPECT_EQ(window->findChildren<QLineEdit*>().size(), 1);

  window->close();
  // Closing only schedules the deletion. Running the pending deferred deletes frees the window,
  // and the guarded pointer then turns null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(window.isNull());  // closing frees it
  // Once the old window is freed, Instance has to build a new one, and that new one starts with
  // Save disabled.
  window = winMain::Instance();  // so the next request builds a fresh one
  ASSERT_FALSE(window.isNull());
  EXPECT_FALSE(window->btnSave()->isEnabled());  // not opened yet
}

TEST(LayoutBeforeOpening, SaveAndLoadDisabledAndDesignTexts) {
  // Built directly and never opened, the window must still show its design texts and keep Save and
  // Load disabled.
  winMain w;
  EXPECT_FALSE(w.btnSave()->isEnabled());
  EXPECT_FALSE(w.btnLoad()->isEnabled());
  EXPECT_EQ(w.lblStatus()->text(), "Location: Cryo Bay");
  EXPECT_EQ(w.lblInventory()->text(), "Inventory: Empty");
  EXPECT_EQ(w.lblLoreStatus()->text(), "Lore: 0/4");
  EXPECT_EQ(w.txtGameOutput()->toPlainText(), "");
}

TEST(LayoutClosing, ClosingQuitsTheApplicationWhileOtherWindowsAreOpen) {
  // A second visible top-level widget keeps Qt's last-window rule from ending the loop. If the
  // loop still returns 0, it was closing this window that ended the application.
  QWidget other;
  other.show();
  winMain* w = winMain::Instance();
  w->show();
  QTimer::singleShot(0, w, [w] { w->close(); });
  // If the close never ends the loop, this exits with 99. The expectation then fails instead of
  // the run hanging.
  QTimer::singleShot(5000, [] { QCoreApplication::exit(99); });  // guard: never hang
  EXPECT_EQ(QCoreApplication::exec(), 0);
  EXPECT_TRUE(other.isVisible());
  // Pending deletes run here so the closed window is freed before the next test begins.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
