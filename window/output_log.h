#pragma once
// The output log's text area. Qt keeps the top line in view when the area is resized, so
// shrinking the window hid the latest reply from a player following the end of the log.
#include <QPlainTextEdit>

class OutputLog : public QPlainTextEdit {
 public:
  using QPlainTextEdit::QPlainTextEdit;

 protected:
  // A view at the end stays at the end; one scrolled up keeps its place.
  void resizeEvent(QResizeEvent* event) override;
};
