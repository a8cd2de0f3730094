#include "platform/platform.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>

#include "platform/file_type.h"
#include "platform/product_name.h"

namespace {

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
    // Qt would otherwise title it with the executable's name.
    box.setWindowTitle(product::kDisplayName);
    box.setText(text);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
  }

  bool Confirm(const QString& message, const QString& explanation, const QString& actionCaption) override {
    QMessageBox box;
    box.setWindowTitle(product::kDisplayName);
    box.setText(message);
    box.setInformativeText(explanation);
    QPushButton* action = box.addButton(actionCaption, QMessageBox::AcceptRole);
    box.addButton(QMessageBox::Cancel);
    box.setDefaultButton(action);
    box.exec();
    return box.clickedButton() == action;
  }

  bool ConfirmReplace(const QString& title, const QString& path) override {
    // The very question Qt's file dialog asks, so both read alike.
    const QString question =
        QCoreApplication::translate("QFileDialog", "%1 already exists.\nDo you want to replace it?");
    return QMessageBox::warning(nullptr, title, question.arg(QFileInfo(path).fileName()),
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No) == QMessageBox::Yes;
  }

  QString AskSaveFile(const QString& title, const QString& suggestedName, FileType* filter) override {
    QFileDialog dialog(nullptr, title, QDir(DialogStartFolder()).filePath(suggestedName), FilterText(filter));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // The dialog adds the extension to a name typed without any dot before it asks about replacing,
    // so the common case gets its question, and a "No", inside the dialog.
    if (filter) dialog.setDefaultSuffix(FirstExtension(*filter));
    const QString checked = Chosen(dialog);
    if (checked.isEmpty() || !filter) return checked;
    // The dialog asked about the name it returns; a name that changes here is asked about anew.
    const QString path = WithTypeExtension(checked, *filter);
    if (path != checked && QFileInfo::exists(path) && !ConfirmReplace(title, path)) return QString();
    return path;
  }

  QString AskOpenFile(const QString& title, FileType* filter) override {
    QFileDialog dialog(nullptr, title, DialogStartFolder(), FilterText(filter));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return Chosen(dialog);
  }

  void OpenUrl(const QString& address) override { QDesktopServices::openUrl(QUrl(address)); }

 private:
  // The dialog filter: the type's name (its text form) with the patterns of its extensions.
  static QString FilterText(FileType* type) {
    if (!type) return QString();
    return type->ToText() + " (" + type->Patterns() + ")";
  }

  // Runs the dialog; the chosen path, or the empty text when cancelled.
  static QString Chosen(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    const QString path = dialog.selectedFiles().constFirst();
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

QString WithTypeExtension(const QString& path, const FileType& type) {
  const QString extension = "." + FirstExtension(type);
  if (path.isEmpty() || extension == ".") return path;
  QString result = path;
  while (result.endsWith('.')) result.chop(1);
  // ".json" alone is a hidden file without a name, not a name with the extension.
  const QString name = QFileInfo(result).fileName();
  if (name.size() > extension.size() && name.endsWith(extension, Qt::CaseInsensitive)) return result;
  return result + extension;
}
