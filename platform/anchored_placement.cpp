/*
 * Keeps Qt controls at fixed distances from locked window edges by moving or stretching them by
 * the window's size change from the design size. The object is parented to the window and filters
 * its events, so each resize reapplies Place to every added control. Add places a control
 * immediately, so it is right before any resize.
 */
#include "platform/anchored_placement.h"

#include <QEvent>
#include <QWidget>

AnchoredPlacement::AnchoredPlacement(QWidget* window, QSize designSize)
    : QObject(window), mWindow(window), mDesignSize(designSize) {
  mWindow->installEventFilter(this);
}

void AnchoredPlacement::Add(QWidget* control, QRect design, int lockedEdges) {
  mItems.push_back({control, design, lockedEdges});
  control->setGeometry(Place(design, lockedEdges, mDesignSize, mWindow->size()));
}

void AnchoredPlacement::Apply() {
  for (const Item& item : mItems)
    item.control->setGeometry(Place(item.design, item.edges, mDesignSize, mWindow->size()));
}

// With design 400x300 and window 500x350, dw is 100 and dh is 50. A control at (10,250,380,40)
// locked left, right and bottom becomes (10,300,480,40).
QRect AnchoredPlacement::Place(QRect design, int edges, QSize designSize, QSize windowSize) {
  const int dw = windowSize.width() - designSize.width();
  const int dh = windowSize.height() - designSize.height();
  int x = design.x(), y = design.y(), w = design.width(), h = design.height();
  if ((edges & kLeft) && (edges & kRight)) {
    w += dw;  // both edges keep their distances: the control stretches
  } else if (edges & kRight) {
    x += dw;  // only the right edge keeps its distance: the control moves
  }
  if ((edges & kTop) && (edges & kBottom)) {
    h += dh;
  } else if (edges & kBottom) {
    y += dh;
  }
  // A window smaller than the design can shrink stretched sizes below zero; they clamp at 0.
  return QRect(x, y, std::max(w, 0), std::max(h, 0));
}

bool AnchoredPlacement::eventFilter(QObject* watched, QEvent* event) {
  if (watched == mWindow && event->type() == QEvent::Resize) Apply();
  // The event still goes on to the window.
  return QObject::eventFilter(watched, event);
}
