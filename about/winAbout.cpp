/*
 * Builds the about window once and brings back the same one while it exists. Instance makes it
 * lazily and hidden; the constructor places every widget at its rectangle in a 234 by 398 design
 * through AnchoredPlacement, then Event_Opening fills in the title, version, credits and donate
 * picture. Labels have no click signal, so eventFilter turns presses on the link and the picture
 * into their MouseDown handlers, which open the web and donation addresses. OK hides the window
 * rather than closing it.
 */
#include "about/winAbout.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QStringList>

#include "about/maker_info.h"
#include "about/pictures.h"
#include "about/winLicense.h"
#include "platform/anchored_placement.h"
#include "platform/platform.h"
#include "platform/platform_application.h"
#include "platform/window_support.h"

// A QPointer turns null when the window is destroyed, so the next Instance call builds a new one.
QPointer<winAbout> winAbout::sInstance;

namespace {

constexpr QSize kDesignSize(234, 398);
constexpr int kTopLeft = AnchoredPlacement::kLeft | AnchoredPlacement::kTop;

void SetTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

}  // namespace

winAbout* winAbout::Instance() {
  // Made without a parent and not shown here; the caller shows it.
  if (!sInstance) sInstance = new winAbout();
  return sInstance;
}

QString winAbout::CreditsText() {
  const QStringList lines = {
      QStringLiteral("Written by: ") + maker::kAuthorName,
      maker::kDateText,
      maker::kAuthorName,
  };
  // Three lines: the "Written by" line, the date text and the author's name.
  return lines.join(LineEnd());
}

winAbout::winAbout() {
  // A title bar but no close, minimise or maximise buttons; not resizable.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(QStringLiteral("About"));
  setFixedSize(kDesignSize);
  PlaceOnMainScreen(this);
  // Made before either lambda runs, as both add their widget to it.
  mPlacement = new AnchoredPlacement(this, kDesignSize);
  const QColor black(0x00, 0x00, 0x00);

  // Each label gets its object name, black text, the system font at the given size, a focus policy
  // and a design rectangle anchored at the top left.
  auto makeLabel = [this, black](const char* name, int fontSize, Qt::FocusPolicy focus, const QString& text,
                                 QRect design) {
    auto* label = new QLabel(this);
    label->setObjectName(QString::fromLatin1(name));
    SetTextColour(label, black);
    label->setFont(SystemFont(fontSize));
    label->setFocusPolicy(focus);
    label->setText(text);
    mPlacement->Add(label, design, kTopLeft);
    return label;
  };
  // Both buttons are default buttons, as the window is designed.
  auto makeButton = [this](const char* name, const QString& caption, QRect design) {
    auto* button = new QPushButton(caption, this);
    button->setObjectName(QString::fromLatin1(name));
    button->setFont(SystemFont(12, true));
    button->setDefault(true);
    button->setFocusPolicy(Qt::StrongFocus);
    mPlacement->Add(button, design, kTopLeft);
    return button;
  };

  // The texts given here are placeholders that Event_Opening replaces.
  mLblProgramName =
      makeLabel("lblProgramName", 20, Qt::TabFocus, QStringLiteral("Program Name"), QRect(10, 7, 212, 35));
  mLblVersionNumber =
      makeLabel("lblVersionNumber", 16, Qt::TabFocus, QStringLiteral("Version Number"), QRect(10, 54, 212, 27));
  mLblCopywrite =
      makeLabel("lblCopywrite", 12, Qt::NoFocus, QStringLiteral("Copywrite Information\r"), QRect(10, 93, 212, 59));
  mLblCopywrite->setWordWrap(true);
  mLblCopywrite->setAlignment(Qt::AlignLeft | Qt::AlignTop);

  mButton1 = makeButton("Button1", QStringLiteral("OK"), QRect(81, 356, 80, 22));
  connect(mButton1, &QPushButton::clicked, this, &winAbout::Button1_Pressed);

  mLblLink = new QLabel(this);
  mLblLink->setObjectName(QStringLiteral("lblLink"));
  SetTextColour(mLblLink, QColor(0x00, 0x00, 0xFF));
  QFont linkFont = SystemFont(0);
  linkFont.setUnderline(true);
  mLblLink->setFont(linkFont);
  mLblLink->setFocusPolicy(Qt::TabFocus);
  mLblLink->setText(maker::kWebDomain);
  mPlacement->Add(mLblLink, QRect(20, 198, 200, 20), kTopLeft);
  // A QLabel sends no click signal; the filter sees the label's presses first.
  mLblLink->installEventFilter(this);

  mImgDonate = new QLabel(this);
  mImgDonate->setObjectName(QStringLiteral("imgDonate"));
  // When the picture did not load, the label stays empty and Event_Opening skips stretching it.
  if (const QPixmap* picture = DonatePayPal()) mImgDonate->setPixmap(*picture);
  mImgDonate->setFocusPolicy(Qt::TabFocus);
  mPlacement->Add(mImgDonate, QRect(24, 239, 190, 105), kTopLeft);
  mImgDonate->installEventFilter(this);

  mBtnLicense = makeButton("btnLicense", QStringLiteral("License Agreement"), QRect(52, 164, 130, 22));
  connect(mBtnLicense, &QPushButton::clicked, this, &winAbout::btnLicense_Pressed);

  // Tab order follows the order of creation.
  setTabOrder(mLblProgramName, mLblVersionNumber);
  setTabOrder(mLblVersionNumber, mButton1);
  setTabOrder(mButton1, mLblLink);
  setTabOrder(mLblLink, mImgDonate);
  setTabOrder(mImgDonate, mBtnLicense);

  // Runs last, as it writes into the labels and reads the donate label's size.
  Event_Opening();
}

void winAbout::Button1_Pressed() { Instance()->hide(); }

bool winAbout::lblLink_MouseDown(int, int) {
  // Returns false, so the press still reaches the label.
  Platform().OpenUrl(maker::WebAddress());
  return false;
}

bool winAbout::imgDonate_MouseDown(int, int) {
  Platform().OpenUrl(maker::DonationAddress());
  return false;
}

void winAbout::btnLicense_Pressed() { winLicense::Instance()->setVisible(true); }

void winAbout::Event_Opening() {
  mLblProgramName->setText(maker::kTitle);
  // Read through the application object; a plain QApplication (never the game's) has no version data.
  if (const PlatformApplication* app = PlatformApplication::Instance()) {
    mLblVersionNumber->setText(
        QStringLiteral("%1.%2.%3").arg(app->MajorVersion).arg(app->MinorVersion).arg(app->BugVersion));
  }
  mLblCopywrite->setText(CreditsText());
  // Stretched to the label's size at its pixel ratio; calling Event_Opening again stretches the
  // already stretched pixmap.
  const QPixmap donate = mImgDonate->pixmap();
  if (!donate.isNull())
    mImgDonate->setPixmap(StretchPicture(donate, mImgDonate->size(), mImgDonate->devicePixelRatio()));
}

bool winAbout::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    // The press position in the watched label's coordinates, rounded to whole pixels; other events
    // and other objects go to the base filter.
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (watched == mLblLink) return lblLink_MouseDown(at.x(), at.y());
    if (watched == mImgDonate) return imgDonate_MouseDown(at.x(), at.y());
  }
  return QWidget::eventFilter(watched, event);
}
