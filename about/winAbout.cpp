#include "about/winAbout.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QStringList>

#include "platform/anchored_placement.h"
#include "about/maker_info.h"
#include "about/pictures.h"
#include "platform/platform.h"
#include "platform/platform_application.h"
#include "about/winLicense.h"
#include "platform/window_support.h"

namespace {

QPointer<winAbout> gOpen;

constexpr QSize kDesignSize(234, 398);
constexpr int kTopLeft = AnchoredPlacement::kLeft | AnchoredPlacement::kTop;

void SetTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
}

}  // namespace

winAbout* winAbout::Instance() {
  if (!gOpen) gOpen = new winAbout();
  return gOpen;
}

QString winAbout::CreditsText() {
  const QStringList lines = {
      QStringLiteral("Written by: ") + maker::kAuthorName,
      maker::kDateText,
      maker::kAuthorName,
  };
  return lines.join(LineEnd());
}

winAbout::winAbout() {
  // A title bar but no close, minimise or maximise buttons; not resizable.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setWindowTitle(QStringLiteral("About"));
  setFixedSize(kDesignSize);
  PlaceOnMainScreen(this);
  placement_ = new AnchoredPlacement(this, kDesignSize);
  const QColor black(0x00, 0x00, 0x00);

  lblProgramName_ = new QLabel(this);
  lblProgramName_->setObjectName(QStringLiteral("lblProgramName"));
  SetTextColour(lblProgramName_, black);
  lblProgramName_->setFont(SystemFont(20));
  lblProgramName_->setFocusPolicy(Qt::TabFocus);
  lblProgramName_->setText(QStringLiteral("Program Name"));
  placement_->Add(lblProgramName_, QRect(10, 7, 212, 35), kTopLeft);

  lblVersionNumber_ = new QLabel(this);
  lblVersionNumber_->setObjectName(QStringLiteral("lblVersionNumber"));
  SetTextColour(lblVersionNumber_, black);
  lblVersionNumber_->setFont(SystemFont(16));
  lblVersionNumber_->setFocusPolicy(Qt::TabFocus);
  lblVersionNumber_->setText(QStringLiteral("Version Number"));
  placement_->Add(lblVersionNumber_, QRect(10, 54, 212, 27), kTopLeft);

  lblCopywrite_ = new QLabel(this);
  lblCopywrite_->setObjectName(QStringLiteral("lblCopywrite"));
  SetTextColour(lblCopywrite_, black);
  lblCopywrite_->setFont(SystemFont(12));
  lblCopywrite_->setWordWrap(true);
  lblCopywrite_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblCopywrite_->setFocusPolicy(Qt::NoFocus);
  lblCopywrite_->setText(QStringLiteral("Copywrite Information\r"));
  placement_->Add(lblCopywrite_, QRect(10, 93, 212, 59), kTopLeft);

  Button1_ = new QPushButton(QStringLiteral("OK"), this);
  Button1_->setObjectName(QStringLiteral("Button1"));
  Button1_->setFont(SystemFont(12, true));
  Button1_->setDefault(true);
  Button1_->setFocusPolicy(Qt::StrongFocus);
  placement_->Add(Button1_, QRect(81, 356, 80, 22), kTopLeft);
  connect(Button1_, &QPushButton::clicked, this, &winAbout::Button1_Pressed);

  lblLink_ = new QLabel(this);
  lblLink_->setObjectName(QStringLiteral("lblLink"));
  SetTextColour(lblLink_, QColor(0x00, 0x00, 0xFF));
  QFont linkFont = SystemFont(0);
  linkFont.setUnderline(true);
  lblLink_->setFont(linkFont);
  lblLink_->setFocusPolicy(Qt::TabFocus);
  lblLink_->setText(maker::kWebDomain);
  placement_->Add(lblLink_, QRect(20, 198, 200, 20), kTopLeft);
  lblLink_->installEventFilter(this);

  imgDonate_ = new QLabel(this);
  imgDonate_->setObjectName(QStringLiteral("imgDonate"));
  if (const QPixmap* picture = DonatePayPal()) imgDonate_->setPixmap(*picture);
  imgDonate_->setFocusPolicy(Qt::TabFocus);
  placement_->Add(imgDonate_, QRect(24, 239, 190, 105), kTopLeft);
  imgDonate_->installEventFilter(this);

  btnLicense_ = new QPushButton(QStringLiteral("License Agreement"), this);
  btnLicense_->setObjectName(QStringLiteral("btnLicense"));
  btnLicense_->setFont(SystemFont(12, true));
  btnLicense_->setDefault(true);
  btnLicense_->setFocusPolicy(Qt::StrongFocus);
  placement_->Add(btnLicense_, QRect(52, 164, 130, 22), kTopLeft);
  connect(btnLicense_, &QPushButton::clicked, this, &winAbout::btnLicense_Pressed);

  // Tab order follows the order of creation.
  setTabOrder(lblProgramName_, lblVersionNumber_);
  setTabOrder(lblVersionNumber_, Button1_);
  setTabOrder(Button1_, lblLink_);
  setTabOrder(lblLink_, imgDonate_);
  setTabOrder(imgDonate_, btnLicense_);

  Event_Opening();
}

void winAbout::Button1_Pressed() { Instance()->hide(); }

bool winAbout::lblLink_MouseDown(int, int) {
  Platform().OpenUrl(maker::WebAddress());
  return false;
}

bool winAbout::imgDonate_MouseDown(int, int) {
  Platform().OpenUrl(maker::DonationAddress());
  return false;
}

void winAbout::btnLicense_Pressed() { winLicense::Instance()->setVisible(true); }

void winAbout::Event_Opening() {
  lblProgramName_->setText(maker::kTitle);
  // Read through the application object; a plain QApplication (never the game's) has no version data.
  if (const PlatformApplication* app = PlatformApplication::Instance()) {
    lblVersionNumber_->setText(QStringLiteral("%1.%2.%3").arg(app->MajorVersion).arg(app->MinorVersion).arg(app->BugVersion));
  }
  lblCopywrite_->setText(CreditsText());
  const QPixmap donate = imgDonate_->pixmap();
  if (!donate.isNull()) imgDonate_->setPixmap(StretchPicture(donate, imgDonate_->size()));
}

bool winAbout::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
    if (watched == lblLink_) return lblLink_MouseDown(at.x(), at.y());
    if (watched == imgDonate_) return imgDonate_MouseDown(at.x(), at.y());
  }
  return QWidget::eventFilter(watched, event);
}
