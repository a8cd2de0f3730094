#pragma once
// The game window: output log, command console, status labels, saving and loading.
#include <QDateTime>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <optional>

#include "engine/game_logic_extended.h"

class AnchoredPlacement;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class winMain : public QWidget {
  Q_OBJECT

 public:
  // The one open game window; builds a new one when none is open (never made, or closed).
  static winMain* Instance();

  winMain();
  ~winMain() override;

  // Controls, in the order they are created.
  virtual QPlainTextEdit* txtGameOutput() const;
  virtual QLineEdit* txtCommandInput() const;
  virtual QPushButton* btnSubmit() const;
  virtual QLabel* lblStatus() const;
  virtual QLabel* lblInventory() const;
  virtual QLabel* lblLoreStatus() const;
  virtual QPushButton* btnNewGame() const;
  virtual QPushButton* btnSave() const;
  virtual QPushButton* btnLoad() const;
  virtual QPushButton* btnLicense() const;
  virtual QPushButton* btnAbout() const;

  // Control events. The key handlers get the key as its one-character code (see key_codes.h)
  // and answer true when they consumed it.
  virtual bool txtGameOutput_MouseDown(QPlainTextEdit* area, QPoint position);
  virtual bool txtGameOutput_KeyDown(QPlainTextEdit* area, QChar key);
  virtual void txtGameOutput_SelectionChanged(QPlainTextEdit* area);
  virtual bool txtCommandInput_KeyDown(QLineEdit* field, QChar key);
  virtual void btnSubmit_Pressed(QPushButton* button);
  virtual void btnNewGame_Pressed(QPushButton* button);
  virtual void btnSave_Pressed(QPushButton* button);
  virtual void btnLoad_Pressed(QPushButton* button);
  virtual void btnLicense_Pressed(QPushButton* button);
  virtual void btnAbout_Pressed(QPushButton* button);

  // Window events.
  virtual void Event_Closing();
  virtual void Event_Opening();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  friend struct WinMainProbe;  // tests reach the game and the clock of the last command

  void CreateControls();

  void AddGameText(const QString& block);
  void AutoComplete();
  // Writes the quick save; the reason when it could not be written.
  std::optional<QString> CreateQuickSave();
  void DisplayIntroduction();
  void LoadGame();
  void LoadQuickSave();
  void ProcessCommand();
  // Puts a new game in place of the running one, dropping the old game whole; the one place the
  // engine is replaced. The window holds no other state of a game: each caller then redraws the
  // output, the console and the labels in its own order.
  void ReplaceGame(std::unique_ptr<GameLogicExtended> game);
  void SaveGame();
  void ScrollToBottom();
  void StartNewGame();
  void UpdateStatusDisplay();
  // A failed save or load: the message box, then the same message in the output.
  void ReportFileError(const QString& boxPrefix, const QString& outputPrefix, const QString& reason);

  // Seconds since the last command line was taken; 999.0 when there was none.
  double SecondsSinceLastCommand() const;

  std::unique_ptr<GameLogicExtended> mGame;
  std::optional<QDateTime> mLastCommandTime;
  bool mUserManuallyScrolled = false;

  bool mOpened = false;
  AnchoredPlacement* mPlacement = nullptr;
  QPlainTextEdit* mTxtGameOutput = nullptr;
  QLineEdit* mTxtCommandInput = nullptr;
  QPushButton* mBtnSubmit = nullptr;
  QLabel* mLblStatus = nullptr;
  QLabel* mLblInventory = nullptr;
  QLabel* mLblLoreStatus = nullptr;
  QPushButton* mBtnNewGame = nullptr;
  QPushButton* mBtnSave = nullptr;
  QPushButton* mBtnLoad = nullptr;
  QPushButton* mBtnLicense = nullptr;
  QPushButton* mBtnAbout = nullptr;

  static QPointer<winMain> sInstance;
};
