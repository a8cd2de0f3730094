#pragma once
// The licence agreement: one editable block of text and an OK button that closes the window for
// good. At most one exists; after OK the next request builds a new one with the text untouched.
#include <QPointer>
#include <QString>
#include <QWidget>

#include "about/spell_checker.h"

class QPushButton;
class AnchoredPlacement;

class winLicense : public QWidget {
  Q_OBJECT

 public:
  // The open licence window, or a new one (shown at once) when there is none.
  static winLicense* Instance();
  // The licence text: 22 lines joined by the line end, none after the last.
  static QString LicenseText();

  SpellCheckedTextEdit* txtLicense() const { return mTxtLicense; }
  QPushButton* btnOK() const { return mBtnOK; }

  void btnOK_Pressed();
  void Event_Opening();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  winLicense();

  AnchoredPlacement* mPlacement = nullptr;
  SpellCheckedTextEdit* mTxtLicense = nullptr;
  QPushButton* mBtnOK = nullptr;

  static QPointer<winLicense> sInstance;
};
