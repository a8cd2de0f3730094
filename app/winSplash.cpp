#include "app/winSplash.h"

#include <QCloseEvent>
#include <QEventLoopLocker>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>

#include "platform/anchored_placement.h"
#include "about/pictures.h"
#include "window/winMain.h"
#include "platform/window_support.h"

namespace {
QPointer<winSplash> gOpen;
}  // namespace

winSplash* winSplash::Instance() {
  if (!gOpen) {
    gOpen = new winSplash();
    gOpen->show();
  }
  return gOpen;
}

winSplash::winSplash() {
  setAttribute(Qt::WA_DeleteOnClose);
  // No title bar and no buttons: nothing for the player to press.
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setWindowTitle(QStringLiteral("Splash"));
  setFixedSize(kWidth, kHeight);
  placement_ = new AnchoredPlacement(this, QSize(kWidth, kHeight));

  imgSplashGraphic_ = new QLabel(this);
  imgSplashGraphic_->setObjectName(QStringLiteral("imgSplashGraphic"));
  if (const QPixmap* picture = KestrovaSpaceShip()) imgSplashGraphic_->setPixmap(*picture);
  imgSplashGraphic_->setFocusPolicy(Qt::TabFocus);
  placement_->Add(imgSplashGraphic_, QRect(0, 0, kWidth, kHeight),
                  AnchoredPlacement::kLeft | AnchoredPlacement::kTop | AnchoredPlacement::kRight |
                      AnchoredPlacement::kBottom);

  Timer1_ = new QTimer(this);
  Timer1_->setObjectName(QStringLiteral("Timer1"));
  Timer1_->setInterval(kDisplayMilliseconds);
  Timer1_->setSingleShot(true);
  connect(Timer1_, &QTimer::timeout, this, &winSplash::Timer1_Action);

  Event_Opening();
}

void winSplash::Event_Opening() {
  const QPixmap picture = imgSplashGraphic_->pixmap();
  if (!picture.isNull()) imgSplashGraphic_->setPixmap(StretchPicture(picture, imgSplashGraphic_->size()));

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect full = screen->geometry();
    move(full.topLeft() + CentredOrigin(full.width(), full.height(), width(), height()));
  }

  Timer1_->start();
}

void winSplash::Timer1_Action() {
  // Between closing the splash and showing the game window no window is visible; the lock keeps
  // Qt from taking that moment for the last window closed and quitting.
  QEventLoopLocker keepRunning;
  close();
  ShowAsOwnWindow(winMain::Instance());
}

void winSplash::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (event->isAccepted() && gOpen == this) gOpen = nullptr;
}
