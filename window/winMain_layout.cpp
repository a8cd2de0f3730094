// The window's design: its settings, the eleven controls, their event bindings, the one instance.
#include <QApplication>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <limits>

#include "platform/anchored_placement.h"
#include "platform/product_name.h"
#include "platform/window_support.h"
#include "window/key_codes.h"
#include "window/output_log.h"
#include "window/winMain.h"

QPointer<winMain> winMain::sInstance;

namespace {

constexpr QSize kDesignSize(850, 632);

constexpr int kAllEdges =
    AnchoredPlacement::kLeft | AnchoredPlacement::kTop | AnchoredPlacement::kRight | AnchoredPlacement::kBottom;
constexpr int kLeftRightBottom = AnchoredPlacement::kLeft | AnchoredPlacement::kRight | AnchoredPlacement::kBottom;
constexpr int kRightBottom = AnchoredPlacement::kRight | AnchoredPlacement::kBottom;
constexpr int kLeftBottom = AnchoredPlacement::kLeft | AnchoredPlacement::kBottom;

// Font sizes are in layout units, the units the control rectangles use, so the design's text fits
// its controls at any screen density (Qt's points would be a third larger at 96 dpi).

// "Courier" where the machine has it, otherwise the fixed-pitch font Qt offers.
QFont CourierFont(int size) {
  QFont font;
  if (QFontDatabase::families().contains("Courier", Qt::CaseInsensitive)) {
    font = QFont("Courier");
  } else {
    font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  }
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPixelSize(size);
  font.setBold(false);
  return font;
}

// The colours of an enabled control; a disabled one keeps the toolkit's look, so it shows that it
// takes no input.
void SetColours(QWidget* control, std::optional<QColor> background, QColor text) {
  QPalette palette = control->palette();
  // Qt derives the hint's colour from the default text colour; keep it readable on a dark field.
  QColor hint = text;
  hint.setAlpha(128);
  for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    if (background) {
      palette.setColor(group, QPalette::Base, *background);
      palette.setColor(group, QPalette::Window, *background);
    }
    palette.setColor(group, QPalette::Text, text);
    palette.setColor(group, QPalette::WindowText, text);
    palette.setColor(group, QPalette::PlaceholderText, hint);
  }
  control->setPalette(palette);
}

QPushButton* MakeButton(QWidget* window, const char* name, const QString& caption) {
  auto* button = new QPushButton(caption, window);
  button->setObjectName(name);
  button->setFont(SystemFont(12, true));
  button->setAutoDefault(false);
  // A click leaves the keyboard in the command field, as on the desktop the game is made for; Tab
  // still reaches the button.
  button->setFocusPolicy(Qt::TabFocus);
  return button;
}

QLabel* MakeLabel(QWidget* window, const char* name, QColor colour, int size, const QString& text) {
  auto* label = new QLabel(window);
  label->setObjectName(name);
  SetColours(label, std::nullopt, colour);
  label->setAutoFillBackground(false);
  label->setFont(SystemFont(size, true));
  label->setText(text);
  label->setTextFormat(Qt::PlainText);
  label->setTextInteractionFlags(Qt::NoTextInteraction);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  return label;
}

}  // namespace

winMain* winMain::Instance() {
  if (!sInstance) sInstance = new winMain();
  return sInstance;
}

winMain::winMain() : QWidget(nullptr) {
  // Background first, then the other window settings.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, QColor(0x1C, 0x1C, 0x1C));
  setPalette(palette);
  setAutoFillBackground(true);

  setObjectName("winMain");
  setWindowTitle(product::kDisplayName);
  resize(kDesignSize);
  setMinimumSize(700, 450);
  setMaximumSize(32000, 32000);
  // Without CustomizeWindowHint macOS gives every resizable window a full-screen button; with it the
  // window gets exactly the buttons named here, and the green button zooms instead.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
  // Closing frees the window, so the next request for it builds a new one.
  setAttribute(Qt::WA_DeleteOnClose);

  CreateControls();
}

winMain::~winMain() = default;

void winMain::CreateControls() {
  mPlacement = new AnchoredPlacement(this, kDesignSize);

  mTxtGameOutput = new OutputLog(this);
  mTxtGameOutput->setObjectName("txtGameOutput");
  SetColours(mTxtGameOutput, QColor(0x00, 0x00, 0x00), QColor(0x00, 0xFF, 0x00));
  mTxtGameOutput->setFont(CourierFont(18));
  mTxtGameOutput->setReadOnly(true);
  mTxtGameOutput->setUndoRedoEnabled(false);  // nobody can undo in a read-only log; it only costs memory
  mTxtGameOutput->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  mTxtGameOutput->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  mTxtGameOutput->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  mTxtGameOutput->setTabChangesFocus(true);
  mTxtGameOutput->setFocusPolicy(Qt::ClickFocus);  // no tab stop, but the player may click in to select
  mTxtGameOutput->setFrameShape(QFrame::StyledPanel);
  {
    // The selection shows only while the area has the focus.
    QPalette p = mTxtGameOutput->palette();
    p.setColor(QPalette::Inactive, QPalette::Highlight, Qt::transparent);
    p.setColor(QPalette::Inactive, QPalette::HighlightedText, QColor(0x00, 0xFF, 0x00));
    mTxtGameOutput->setPalette(p);
  }
  mPlacement->Add(mTxtGameOutput, QRect(20, 20, 810, 450), kAllEdges);

  mTxtCommandInput = new QLineEdit(this);
  mTxtCommandInput->setObjectName("txtCommandInput");
  SetColours(mTxtCommandInput, QColor(0x1A, 0x1A, 0x1A), QColor(0x00, 0xFF, 0x00));
  mTxtCommandInput->setFont(CourierFont(18));
  mTxtCommandInput->setFrame(true);
  mTxtCommandInput->setPlaceholderText("Enter command...");
  mTxtCommandInput->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  mTxtCommandInput->setFocusPolicy(Qt::StrongFocus);
  mTxtCommandInput->setMaxLength(std::numeric_limits<int>::max());  // no limit: Qt's default cuts at 32,767
  mPlacement->Add(mTxtCommandInput, QRect(20, 490, 730, 30), kLeftRightBottom);

  mBtnSubmit = MakeButton(this, "btnSubmit", "Submit");
  mBtnSubmit->setDefault(true);
  mPlacement->Add(mBtnSubmit, QRect(760, 490, 70, 30), kRightBottom);

  mLblStatus = MakeLabel(this, "lblStatus", QColor(0xFF, 0xFF, 0xFF), 14, "Location: Cryo Bay");
  mLblStatus->setWordWrap(false);
  mPlacement->Add(mLblStatus, QRect(20, 530, 280, 20), kLeftBottom);

  mLblInventory = MakeLabel(this, "lblInventory", QColor(0xFF, 0xFF, 0xFF), 12, "Inventory: Empty");
  mLblInventory->setWordWrap(true);
  mPlacement->Add(mLblInventory, QRect(310, 530, 520, 38), kLeftRightBottom);

  mLblLoreStatus = MakeLabel(this, "lblLoreStatus", QColor(0xFF, 0xDD, 0x00), 12, "Lore: 0/4");
  mLblLoreStatus->setWordWrap(false);
  mLblLoreStatus->setToolTip("Hidden lore discovered aboard the Kestrova");
  mPlacement->Add(mLblLoreStatus, QRect(20, 550, 810, 20), kLeftRightBottom);

  mBtnNewGame = MakeButton(this, "btnNewGame", "New Game");
  mPlacement->Add(mBtnNewGame, QRect(20, 580, 80, 30), kLeftBottom);

  mBtnSave = MakeButton(this, "btnSave", "Save");
  mBtnSave->setEnabled(false);  // enabled once the first game has started
  mPlacement->Add(mBtnSave, QRect(110, 580, 60, 30), kLeftBottom);

  mBtnLoad = MakeButton(this, "btnLoad", "Load");
  mBtnLoad->setEnabled(false);
  mPlacement->Add(mBtnLoad, QRect(180, 580, 60, 30), kLeftBottom);

  mBtnLicense = MakeButton(this, "btnLicense", "License");
  mPlacement->Add(mBtnLicense, QRect(762, 582, 68, 30), kRightBottom);

  mBtnAbout = MakeButton(this, "btnAbout", "About");
  mPlacement->Add(mBtnAbout, QRect(682, 582, 68, 30), kRightBottom);

  // Tab order by index; the output area is no tab stop.
  QWidget* tabOrder[] = {mTxtCommandInput, mBtnSubmit, mLblStatus,  mLblInventory, mBtnNewGame,
                         mBtnSave,         mBtnLoad,   mBtnLicense, mBtnAbout,     mLblLoreStatus};
  // Qt ignores widgets that take no focus when ordering, so the labels take it while being placed.
  for (QLabel* label : {mLblStatus, mLblInventory, mLblLoreStatus}) label->setFocusPolicy(Qt::TabFocus);
  for (std::size_t i = 0; i + 1 < std::size(tabOrder); ++i) setTabOrder(tabOrder[i], tabOrder[i + 1]);
  for (QLabel* label : {mLblStatus, mLblInventory, mLblLoreStatus}) label->setFocusPolicy(Qt::NoFocus);

  // Event bindings.
  mTxtGameOutput->installEventFilter(this);
  mTxtGameOutput->viewport()->installEventFilter(this);
  connect(mTxtGameOutput, &QPlainTextEdit::selectionChanged, this,
          [this] { txtGameOutput_SelectionChanged(mTxtGameOutput); });
  // A caret move without a selection is a selection change of length zero.
  connect(mTxtGameOutput, &QPlainTextEdit::cursorPositionChanged, this,
          [this] { txtGameOutput_SelectionChanged(mTxtGameOutput); });
  mTxtCommandInput->installEventFilter(this);
  connect(mBtnSubmit, &QPushButton::clicked, this, [this] { btnSubmit_Pressed(mBtnSubmit); });
  connect(mBtnNewGame, &QPushButton::clicked, this, [this] { btnNewGame_Pressed(mBtnNewGame); });
  connect(mBtnSave, &QPushButton::clicked, this, [this] { btnSave_Pressed(mBtnSave); });
  connect(mBtnLoad, &QPushButton::clicked, this, [this] { btnLoad_Pressed(mBtnLoad); });
  connect(mBtnLicense, &QPushButton::clicked, this, [this] { btnLicense_Pressed(mBtnLicense); });
  connect(mBtnAbout, &QPushButton::clicked, this, [this] { btnAbout_Pressed(mBtnAbout); });
}

void winMain::keyPressEvent(QKeyEvent* event) {
  // Return and the keypad's Enter that no control took press the default button, as they do in a
  // dialog; Qt does that for dialogs only.
  if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
      (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && mBtnSubmit->isDefault() &&
      mBtnSubmit->isVisible() && mBtnSubmit->isEnabled()) {
    mBtnSubmit->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

bool winMain::eventFilter(QObject* watched, QEvent* event) {
  if (watched == mTxtCommandInput && event->type() == QEvent::KeyPress) {
    // Seen here before QWidget::event can turn Tab into a focus move.
    if (txtCommandInput_KeyDown(mTxtCommandInput, keys::CodeOf(*static_cast<QKeyEvent*>(event)))) return true;
  } else if (watched == mTxtGameOutput && event->type() == QEvent::KeyPress) {
    if (txtGameOutput_KeyDown(mTxtGameOutput, keys::CodeOf(*static_cast<QKeyEvent*>(event)))) return true;
  } else if (watched == mTxtGameOutput->viewport() && event->type() == QEvent::MouseButtonPress) {
    auto* mouse = static_cast<QMouseEvent*>(event);
    if (txtGameOutput_MouseDown(mTxtGameOutput, mouse->position().toPoint())) return true;
  }
  return QWidget::eventFilter(watched, event);
}

QPlainTextEdit* winMain::txtGameOutput() const { return mTxtGameOutput; }
QLineEdit* winMain::txtCommandInput() const { return mTxtCommandInput; }
QPushButton* winMain::btnSubmit() const { return mBtnSubmit; }
QLabel* winMain::lblStatus() const { return mLblStatus; }
QLabel* winMain::lblInventory() const { return mLblInventory; }
QLabel* winMain::lblLoreStatus() const { return mLblLoreStatus; }
QPushButton* winMain::btnNewGame() const { return mBtnNewGame; }
QPushButton* winMain::btnSave() const { return mBtnSave; }
QPushButton* winMain::btnLoad() const { return mBtnLoad; }
QPushButton* winMain::btnLicense() const { return mBtnLicense; }
QPushButton* winMain::btnAbout() const { return mBtnAbout; }
