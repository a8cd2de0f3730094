/*
 * Builds the licence window, which, unlike the about window, is deleted when closed and rebuilt on
 * the next request. Instance makes and shows it; closeEvent forgets it at once, so a request made
 * before the deletion gets a new window. The text area is anchored on all four sides and grows
 * with the window, while OK is anchored to the bottom right. The area shares the process-wide
 * system-language spell checker, stays editable so its spell menu works, and gets the licence as
 * plain text from Event_Opening.
 */
#include "about/winLicense.h"

#include <QCloseEvent>
#include <QPalette>
#include <QPushButton>
#include <QStringList>

#include "about/maker_info.h"
#include "about/spell_checker.h"
#include "platform/anchored_placement.h"
#include "platform/window_support.h"

QPointer<winLicense> winLicense::sInstance;

namespace {

constexpr QSize kDesignSize(600, 576);

}  // namespace

winLicense* winLicense::Instance() {
  if (!sInstance) {
    // Only a newly made window is shown here; an existing one is returned as it is, so the about
    // window's button also calls setVisible(true).
    sInstance = new winLicense();
    sInstance->show();
  }
  return sInstance;
}

QString winLicense::LicenseText() {
  const QStringList lines = {
      QStringLiteral("📄 Donationware License Agreement"),
      QString(),
      QStringLiteral("Software Title: ") + maker::kTitle,
      QStringLiteral("Author: ") + maker::kAuthorName,
      QString(),
      QStringLiteral("This software is provided as donationware. You are free to download and use it for "
                     "personal or non-commercial purposes at no cost."),
      QString(),
      QStringLiteral("💡 If you find this software useful, please consider supporting its development "
                     "with a voluntary donation."),
      QString(),
      QStringLiteral("⚖️ Terms of Use"),
      QStringLiteral(" - You may install and use this software on any number of personal or non-commercial "
                     "systems."),
      QStringLiteral(" - You may not redistribute, reverse engineer, or modify this software."),
      QStringLiteral(" - Commercial use requires prior written permission from the author, ") + maker::kAuthorName +
          QStringLiteral("."),
      QStringLiteral(" - Donations are voluntary and do not change these terms."),
      QString(),
      QStringLiteral("⚠️ Disclaimer"),
      QStringLiteral("This software is provided \"as-is\", without warranty or guarantee of any kind. The author "
                     "is not liable for any damage or loss arising from its use."),
      QString(),
      QStringLiteral("💬 Contact"),
      QStringLiteral("For donations, commercial licensing, or inquiries, please visit:"),
      QStringLiteral("🌐 ") + maker::kWebDomain,
      QStringLiteral("✉️ ") + maker::kSupportEmail,
  };
  // The empty entries become the blank lines between the sections.
  return lines.join(LineEnd());
}

winLicense::winLicense() {
  // Together with closeEvent, closing ends this window for good.
  setAttribute(Qt::WA_DeleteOnClose);
  // A title bar but no close, minimise or maximise buttons: only OK closes it.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(QStringLiteral("License Agreement"));
  // The design size is only the first size: the window may be resized between 64 and 32000 pixels
  // a side.
  resize(kDesignSize);
  setMinimumSize(64, 64);
  setMaximumSize(32000, 32000);
  PlaceOnMainScreen(this);
  mPlacement = new AnchoredPlacement(this, kDesignSize);

  // Spell checked in the system's language, as a desktop's text areas are.
  mTxtLicense = new SpellCheckedTextEdit(&SpellChecker::ForSystemLanguage(), this);
  mTxtLicense->setObjectName(QStringLiteral("txtLicense"));
  QPalette textColours = mTxtLicense->palette();
  textColours.setColor(QPalette::Text, QColor(0x00, 0x00, 0x00));
  textColours.setColor(QPalette::Base, QColor(0xFF, 0xFF, 0xFF));
  // Qt draws the selection of an unfocused area in its inactive colours; painting it in the area's
  // own colours hides it until the area has the focus again.
  textColours.setColor(QPalette::Inactive, QPalette::Highlight, QColor(0xFF, 0xFF, 0xFF));
  textColours.setColor(QPalette::Inactive, QPalette::HighlightedText, QColor(0x00, 0x00, 0x00));
  mTxtLicense->setPalette(textColours);
  mTxtLicense->setFont(SystemFont(14));
  // Left editable: the spell entries appear in the context menu only when the area is not
  // read-only.
  mTxtLicense->setReadOnly(false);
  mTxtLicense->setAcceptRichText(true);
  mTxtLicense->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  mTxtLicense->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mTxtLicense->setLineWrapMode(QTextEdit::WidgetWidth);
  // Tab moves the focus instead of typing a tab.
  mTxtLicense->setTabChangesFocus(true);
  mTxtLicense->setFocusPolicy(Qt::ClickFocus);
  // Fills the design width and all but the bottom 39 pixels, where OK stands; with every side
  // anchored it follows the window's size.
  mPlacement->Add(
      mTxtLicense, QRect(0, 0, 600, 537),
      AnchoredPlacement::kLeft | AnchoredPlacement::kTop | AnchoredPlacement::kRight | AnchoredPlacement::kBottom);

  mBtnOK = new QPushButton(QStringLiteral("OK"), this);
  mBtnOK->setObjectName(QStringLiteral("btnOK"));
  // Light green bevel with a black caption; a style sheet is the one way every Qt style honours.
  mBtnOK->setStyleSheet(QStringLiteral(
      "QPushButton { background-color: #80FF80; color: #000000; border: 1px solid #4C994C; border-radius: 3px; }"
      "QPushButton:pressed { background-color: #66CC66; }"));
  QFont okFont(QStringLiteral("Consolas"));
  okFont.setPixelSize(15);
  okFont.setBold(true);
  // The Monospace hint picks a fixed-pitch font where Consolas is not installed.
  okFont.setStyleHint(QFont::Monospace);
  mBtnOK->setFont(okFont);
  mBtnOK->setCheckable(false);
  mBtnOK->setFocusPolicy(Qt::ClickFocus);
  // Anchored only to the right and bottom, so OK keeps its size and its distance from that corner.
  mPlacement->Add(mBtnOK, QRect(505, 543, 84, 24), AnchoredPlacement::kRight | AnchoredPlacement::kBottom);
  connect(mBtnOK, &QPushButton::clicked, this, &winLicense::btnOK_Pressed);

  Event_Opening();
}

// close() goes through closeEvent, which forgets the window before it is deleted.
void winLicense::btnOK_Pressed() { Instance()->close(); }

void winLicense::Event_Opening() { mTxtLicense->setPlainText(LicenseText()); }

void winLicense::closeEvent(QCloseEvent* event) {
  QWidget::closeEvent(event);
  // Closed for good: the next request builds a new window even before this one is deleted.
  if (event->isAccepted() && sInstance == this) sInstance = nullptr;
}
