#include "app/winSplash.h"

#include <QCloseEvent>
#include <QEventLoopLocker>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>

#include "about/pictures.h"
#include "platform/anchored_placement.h"
#include "platform/window_support.h"
#include "window/winMain.h"

QPointer<winSplash> winSplash::sInstance;

winSplash* winSplash::Instance() {
  if (!sInstance) {
    sInstance = new winSplash();
    sInstance->show();
  }
  return sInstance;
}

winSplash::winSplash() {
  setAttribute(Qt::WA_DeleteOnClose);
  // No title bar and no buttons: nothing for the player to press.
  setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
  setWindowTitle(QStringLiteral("Splash"));
  setFixedSize(kWidth, kHeight);
  mPlacement = new AnchoredPlacement(this, QSize(kWidth, kHeight));

  mImgSplashGraphic = new QLabel(this);
  mImgSplashGraphic->setObjectName(QStringLiteral("imgSplashGraphic"));
  if (const QPixmap* picture = KestrovaSpaceShip()) mImgSplashGraphic->setPixmap(*picture);
  mImgSplashGraphic->setFocusPolicy(Qt::TabFocus);
  mPlacement->Add(
      mImgSplashGraphic, QRect(0, 0, kWidth, kHeight),
      AnchoredPlacement::kLeft | AnchoredPlacement::kTop | AnchoredPlacement::kRight | AnchoredPlacement::kBottom);

  mTimer1 = new QTimer(this);
  mTimer1->setObjectName(QStringLiteral("Timer1"));
  mTimer1->setInterval(kDisplayMilliseconds);
  mTimer1->setSingleShot(true);
  connect(mTimer1, &QTimer::timeout, this, &winSplash::Timer1_Action);

  Event_Opening();
}

void winSplash::Event_Opening() {
  const QPixmap picture = mImgSplashGraphic->pixmap();
  if (!picture.isNull())
    mImgSplashGraphic->setPixmap(
        StretchPicture(picture, mImgSplashGraphic->size(), mImgSplashGraphic->devicePixelRatio()));

  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect full = screen->geometry();
    move(full.topLeft() + CentredOrigin(full.width(), full.height(), width(), height()));
  }

  mTimer1->start();
}

void winSplash::Timer1_Action() {
  // Between closing the splash and showing the game window no window is visible; the lock keeps
  // Qt from taking that moment for the last window closed and quitting.
  QEventLoopLocker keepRunning;
  mHandedOver = true;
  close();
  ShowAsOwnWindow(winMain::Instance());
}

void winSplash::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  if (!event->isAccepted()) return;
  if (sInstance == this) sInstance = nullptr;
  // Closed before its time (Alt+F4 reaches even a window without buttons): the timer goes with
  // this window, so the game window comes now. It is shown while the splash is still up, so Qt
  // never finds no window open and quits.
  if (!mHandedOver) {
    mHandedOver = true;
    mTimer1->stop();
    ShowAsOwnWindow(winMain::Instance());
  }
}
