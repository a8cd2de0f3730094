#include "platform/platform.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

#include "platform/file_type.h"

namespace {

// Message boxes carry the game's name: Qt would otherwise title them with the executable's.
constexpr const char* kProductName = "Vantrelle";

// The folder of the last file chosen in a dialog, empty before the first.
QString gLastDialogFolder;

// The type's first extension, without its dot: "json".
QString FirstExtension(const FileType& type) {
  QString first = type.extensions.section(';', 0, 0).trimmed();
  if (first.startsWith('.')) first.remove(0, 1);
  return first;
}

// Every dialog is created anew for each use and shown modally with no parent window.
class QtPlatformUi final : public PlatformUi {
 public:
  void ShowMessage(const QString& text) override {
    QMessageBox box;
    box.setWindowTitle(kProductName);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
  }

  bool Confirm(const QString& message, const QString& explanation, const QString& actionCaption) override {
    QMessageBox box;
    box.setWindowTitle(kProductName);
    box.setText(message);
    box.setInformativeText(explanation);
    QPushButton* action = box.addButton(actionCaption, QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(action);
    box.exec();
    return box.clickedButton() == action;
  }

  QString AskSaveFile(const QString& title, const QString& suggestedName, FileType* filter) override {
    QFileDialog dialog(nullptr, title, QDir(DialogStartFolder()).filePath(suggestedName), FilterText(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds the extension to a name typed without one, before it asks about replacing.
    if (filter) dialog.setDefaultSuffix(FirstExtension(*filter));
    return Chosen(dialog, filter);
  }

  QString AskOpenFile(const QString& title, FileType* filter) override {
    QFileDialog dialog(nullptr, title, DialogStartFolder(), FilterText(filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Chosen(dialog, nullptr);
  }

  void OpenUrl(const QString& address) override { QDesktopServices::openUrl(QUrl(address)); }

 private:
  // The dialog filter: the type's name (its text form) with the patterns of its extensions.
  static QString FilterText(FileType* type) {
    if (!type) return QString();
    return type->ToText() + " (" + type->Patterns() + ")";
  }

  // Runs the dialog; the chosen path (with the save type's extension where a dialog of the system
  // did not add it), or the empty text when cancelled.
  static QString Chosen(QFileDialog& dialog, FileType* saveType) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    QString path = dialog.selectedFiles().constFirst();
    if (saveType) path = WithDefaultExtension(path, *saveType);
    RememberDialogFolder(path);
    return path;
  }
};

PlatformUi* gOverride = nullptr;

}  // namespace

PlatformUi& Platform() {
  static QtPlatformUi real;
  return gOverride ? *gOverride : real;
}

void SetPlatform(PlatformUi* ui) { gOverride = ui; }

QString DialogStartFolder() {
  if (!gLastDialogFolder.isEmpty() && QFileInfo(gLastDialogFolder).isDir()) return gLastDialogFolder;
  const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (!documents.isEmpty() && QFileInfo(documents).isDir()) return documents;
  return QDir::homePath();
}

void RememberDialogFolder(const QString& chosenPath) {
  if (!chosenPath.isEmpty()) gLastDialogFolder = QFileInfo(chosenPath).absolutePath();
}

QString WithDefaultExtension(const QString& path, const FileType& type) {
  if (path.isEmpty() || !QFileInfo(path).suffix().isEmpty()) return path;
  const QString extension = FirstExtension(type);
  return extension.isEmpty() ? path : path + "." + extension;
}
