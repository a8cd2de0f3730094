#pragma once
// Qt Widgets has no anchors: this keeps each control at its design rectangle and, when the window
// is resized, keeps the distances of its locked edges to the window's matching edges.
#include <QObject>
#include <QRect>
#include <QSize>
#include <QVector>

class QWidget;

class AnchoredPlacement : public QObject {
 public:
  enum Edge { kLeft = 1, kTop = 2, kRight = 4, kBottom = 8 };

  // `designSize` is the size of the window's content area that the design rectangles refer to.
  AnchoredPlacement(QWidget* window, QSize designSize);

  // Places the control at its design rectangle now and follows the window from then on.
  void Add(QWidget* control, QRect design, int lockedEdges);
  // Places every control for the window's current size.
  void Apply();
  // Where a control belongs in a window of the given size.
  static QRect Place(QRect design, int lockedEdges, QSize designSize, QSize windowSize);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Item {
    QWidget* control = nullptr;
    QRect design;
    int edges;
  };
  QWidget* mWindow = nullptr;
  QSize mDesignSize;
  QVector<Item> mItems;
};
