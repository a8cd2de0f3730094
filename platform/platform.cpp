#include "platform/platform.h"

#include <sys/stat.h>

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QUrl>
#include <optional>
#include <stdexcept>
#include <utility>

#include "platform/file_type.h"
#include "platform/product_name.h"

namespace {

// The folder of the last file chosen in a dialog, empty before the first.
QString gLastDialogFolder;

// What a path names: the entry itself and, through any links, the file behind it.
struct FileIdentity {
  std::optional<std::pair<dev_t, ino_t>> entry, target;
  bool operator==(const FileIdentity&) const = default;
};

FileIdentity IdentityOf(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  FileIdentity identity;
  struct stat status {};
  if (::lstat(native.constData(), &status) == 0) identity.entry = {status.st_dev, status.st_ino};
  if (::stat(native.constData(), &status) == 0) identity.target = {status.st_dev, status.st_ino};
  return identity;
}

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
    QString start = QDir(DialogStartFolder()).filePath(suggestedName);
    for (;;) {
      QFileDialog dialog(nullptr, title, start, FilterText(filter));
      dialog.setAcceptMode(QFileDialog::AcceptSave);
      dialog.setFileMode(QFileDialog::AnyFile);
      // The dialog would ask about the name it returns, which is not always the file written:
      // the extension is added and the one question asked below, about that file.
      dialog.setOption(QFileDialog::DontConfirmOverwrite);
      const QString chosen = Chosen(dialog);
      if (chosen.isEmpty()) return chosen;
      const QString path = filter ? WithTypeExtension(chosen, *filter) : chosen;
      const QFileInfo file(path);
      if (file.fileName().startsWith('.')) {
        ShowMessage(
            "A save's name cannot begin with a dot: the file would be hidden, and the Load dialog would "
            "not show it.");
        start = QDir(file.absolutePath()).filePath(suggestedName);
        continue;
      }
      if (!file.exists()) return path;
      // Another program may change the file while the question is open; what is written must be
      // the file the player agreed to replace.
      const FileIdentity asked = IdentityOf(path);
      if (!ConfirmReplace(title, path)) {
        start = path;  // "No" goes back to the dialog for another name, as the dialog's own question does
        continue;
      }
      if (IdentityOf(path) != asked) {
        throw std::runtime_error(
            QString("%1 was changed while you were asked whether to replace it").arg(file.fileName()).toStdString());
      }
      return path;
    }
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
