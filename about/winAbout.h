#pragma once
// The about window: title, version, credits, a web link, a donate picture, the licence button and
// OK. Filled once when created; OK only hides it, so the same window comes back.
#include <QPointer>
#include <QWidget>

class QLabel;
class QPushButton;
class AnchoredPlacement;

class winAbout : public QWidget {
  Q_OBJECT

 public:
  // The about window (shown or hidden), or a new, hidden one when there is none.
  static winAbout* Instance();
  // The three credit lines, joined by the line end.
  static QString CreditsText();

  QLabel* lblProgramName() const { return mLblProgramName; }
  QLabel* lblVersionNumber() const { return mLblVersionNumber; }
  QLabel* lblCopywrite() const { return mLblCopywrite; }
  QPushButton* Button1() const { return mButton1; }
  QLabel* imgDonate() const { return mImgDonate; }
  QPushButton* btnLicense() const { return mBtnLicense; }

  void Button1_Pressed();
  // Mouse presses; the position is not used. They return whether the press was claimed: never.
  bool lblLink_MouseDown(int x, int y);
  bool imgDonate_MouseDown(int x, int y);
  void btnLicense_Pressed();
  void Event_Opening();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  winAbout();

  AnchoredPlacement* mPlacement = nullptr;
  QLabel* mLblProgramName = nullptr;
  QLabel* mLblVersionNumber = nullptr;
  QLabel* mLblCopywrite = nullptr;
  QPushButton* mButton1 = nullptr;
  QLabel* mLblLink = nullptr;
  QLabel* mImgDonate = nullptr;
  QPushButton* mBtnLicense = nullptr;

  static QPointer<winAbout> sInstance;
};
