#pragma once
// The about window: title, version, credits, a web link, a donate picture, the licence button and
// OK. Filled once when created; OK only hides it, so the same window comes back.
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

  QLabel* lblProgramName() const { return lblProgramName_; }
  QLabel* lblVersionNumber() const { return lblVersionNumber_; }
  QLabel* lblCopywrite() const { return lblCopywrite_; }
  QPushButton* Button1() const { return Button1_; }
  QLabel* imgDonate() const { return imgDonate_; }
  QPushButton* btnLicense() const { return btnLicense_; }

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

  AnchoredPlacement* placement_;
  QLabel* lblProgramName_;
  QLabel* lblVersionNumber_;
  QLabel* lblCopywrite_;
  QPushButton* Button1_;
  QLabel* lblLink_;
  QLabel* imgDonate_;
  QPushButton* btnLicense_;
};
