#pragma once
// The first window: the starship picture, borderless and centred, for three seconds; then it
// closes itself and brings up the game window.
#include <QPointer>
#include <QWidget>

class QLabel;
class QTimer;
class AnchoredPlacement;

class winSplash : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 533;
  static constexpr int kDisplayMilliseconds = 3000;

  // The open splash window, or a new one (shown at once) when there is none.
  static winSplash* Instance();

  QLabel* imgSplashGraphic() const { return mImgSplashGraphic; }
  QTimer* Timer1() const { return mTimer1; }

  void Timer1_Action();
  void Event_Opening();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  winSplash();

  AnchoredPlacement* mPlacement = nullptr;
  QLabel* mImgSplashGraphic = nullptr;
  QTimer* mTimer1 = nullptr;
  bool mHandedOver = false;  // the game window has been brought up: it comes once only

  static QPointer<winSplash> sInstance;
};
