/*
 * Gives the program its message boxes, file dialogs and link opening through one Qt
 * implementation, which Platform() hands out unless SetPlatform has put a replacement in its
 * place.
 */
#include "platform.h"

#include <QDesktopServices>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "file_type.h"

namespace {

// Every dialog is created anew for each use and shown modally with no parent window.
class QtPlatformUi final : public PlatformUi {
 public:
  void ShowMessage(const QString& text) override {
    QMessageBox box;
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
  }

  bool Confirm(const QString& message, const QString& explanation, const QString& actionCaption) override {
    QMessageBox box;
    box.setText(message);
    box.setInformativeText(explanation);
    QPushButton* action = box.addButton(actionCaption, QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(action);
    box.exec();
    // Cancel, Escape or closing the box all leave clickedButton different from action, so each of
    // them answers false.
    return box.clickedButton() == action;
  }

  QString AskSaveFile(const QString& title, const QString& suggestedName, FileType* filter) override {
    // An empty string comes back when the player cancels.
    return QFileDialog::getSaveFileName(nullptr, title, suggestedName, FilterText(filter));
  }

  QString AskOpenFile(const QString& title, FileType* filter) override {
    return QFileDialog::getOpenFileName(nullptr, title, QString(), FilterText(filter));
  }

  void OpenUrl(const QString& address) override { QDesktopServices::openUrl(QUrl(address)); }

 private:
  // The dialog filter: the type's name (its text form) with the patterns of its extensions.
  static QString FilterText(FileType* type) {
    // No type means no filter, so the dialog lists every file.
    if (!type) return QString();
    return type->ToText() + " (" + type->Patterns() + ")";
  }
};

PlatformUi* gOverride = nullptr;

}  // namespace

PlatformUi& Platform() {
  static QtPlatformUi real;
  // The Qt implementation is built on the first call. A set override wins, and
  // SetPlatform(nullptr) goes back to the Qt one.
  return gOverride ? *gOverride : real;
}

// Only the pointer is kept, so the caller must clear it before ui is destroyed.
void SetPlatform(PlatformUi* ui) { gOverride = ui; }
