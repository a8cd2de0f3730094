// The output log and the rule that decides whether the view follows its end.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/window_support.h"
#include "window/display_text.h"
#include "window/key_codes.h"
#include "window/output_log.h"
#include "window/winMain.h"

namespace {

// A block older than this after the last command no longer pulls the view to the end when the
// player has scrolled away.
constexpr double kFollowSeconds = 2.0;
// A caret or selection this far from the end or nearer counts as still at the end.
constexpr qsizetype kNearEnd = 50;

// Length of the area's text; the document counts one more for its closing paragraph mark.
qsizetype TextLength(const QPlainTextEdit* area) { return area->document()->characterCount() - 1; }

// Characters (code points, not UTF-16 units) from `position` to the end of the area's text.
qsizetype CharactersToEnd(const QPlainTextEdit* area, qsizetype position) {
  const qsizetype units = TextLength(area) - position;
  // Each character is one or two units, so only a tail between 51 and 100 units needs counting.
  if (units <= kNearEnd || units > 2 * kNearEnd) return units;
  QTextCursor tail(area->document());
  tail.setPosition(static_cast<int>(position));
  tail.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  const QString text = tail.selectedText();
  qsizetype count = 0;
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (!text.at(i).isLowSurrogate()) ++count;
  }
  return count;
}

}  // namespace

void OutputLog::resizeEvent(QResizeEvent* event) {
  QScrollBar* bar = verticalScrollBar();
  const bool atEnd = bar->value() == bar->maximum();
  QPlainTextEdit::resizeEvent(event);
  if (atEnd) bar->setValue(bar->maximum());
}

double winMain::SecondsSinceLastCommand() const {
  if (!mLastCommandTime) return 999.0;
  const qint64 ms = QDateTime::currentDateTime().toMSecsSinceEpoch() - mLastCommandTime->toMSecsSinceEpoch();
  return static_cast<double>(ms) / 1000.0;
}

void winMain::AddGameText(const QString& block) {
  // Insert at the end in place: rebuilding the whole text would slow a long game down.
  QTextCursor end(mTxtGameOutput->document());
  end.movePosition(QTextCursor::End);
  const QString lineEnd = LineEnd();
  const QString shown = display::ForOutput(block);
  end.insertText(mTxtGameOutput->document()->isEmpty() ? shown : lineEnd + lineEnd + shown);

  const double elapsed = SecondsSinceLastCommand();
  if (!(mUserManuallyScrolled && elapsed > kFollowSeconds)) {
    QScrollBar* bar = mTxtGameOutput->verticalScrollBar();
    bar->setValue(bar->maximum());
  }
  mTxtCommandInput->setFocus();
  if (elapsed <= kFollowSeconds) mUserManuallyScrolled = false;
}

void winMain::ScrollToBottom() {
  QTextCursor caret = mTxtGameOutput->textCursor();
  caret.movePosition(QTextCursor::End);  // caret at the very end, nothing selected
  mTxtGameOutput->setTextCursor(caret);
  mTxtGameOutput->ensureCursorVisible();
  QScrollBar* bar = mTxtGameOutput->verticalScrollBar();
  bar->setValue(bar->maximum());  // the caret's line alone may leave the bottom margin hidden
  mTxtGameOutput->repaint();
  mTxtCommandInput->setFocus();
  mUserManuallyScrolled = false;
}

bool winMain::txtGameOutput_MouseDown(QPlainTextEdit*, QPoint) {
  mUserManuallyScrolled = true;
  return false;
}

bool winMain::txtGameOutput_KeyDown(QPlainTextEdit*, QChar key) {
  switch (key.unicode()) {
    case keys::kLeft:
    case keys::kRight:
    case keys::kUp:
    case keys::kDown:
    case keys::kPageUp:
    case keys::kPageDown:
    case keys::kHome:
    case keys::kEnd: mUserManuallyScrolled = true; break;
    default: break;
  }
  return false;
}

void winMain::txtGameOutput_SelectionChanged(QPlainTextEdit* area) {
  const qsizetype start = area->textCursor().selectionStart();
  if (CharactersToEnd(area, start) > kNearEnd) mUserManuallyScrolled = true;
}
