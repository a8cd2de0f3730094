#pragma once
// The thin platform layer: the modal dialogs and the web browser that the windows reach.
// Everything goes through one interface so that tests can stand in for the person.
#include <QString>

class FileType;

class PlatformUi {
 public:
  virtual ~PlatformUi() = default;

  // A modal message box with the text and an OK button.
  virtual void ShowMessage(const QString& text) = 0;
  // A modal message dialog with a message, an explanation, an action button with the given caption
  // and a cancel button with the platform's caption. True only when the action button was chosen.
  virtual bool Confirm(const QString& message, const QString& explanation, const QString& actionCaption) = 0;
  // A modal question whether to replace the existing file at the path, in the platform's wording,
  // titled as the dialog that led to it. True only when the player agreed.
  virtual bool ConfirmReplace(const QString& title, const QString& path) = 0;
  // File dialogs filtered to the given type, opening in DialogStartFolder(). The chosen path, or the
  // empty text when cancelled. A saved name always ends in the type's first extension (see
  // WithTypeExtension) and never begins with a dot; an existing file there is replaced only when
  // the player agreed, in one question about that very file. Throws std::runtime_error when that
  // file was changed while the question was open.
  virtual QString AskSaveFile(const QString& title, const QString& suggestedName, FileType* filter) = 0;
  virtual QString AskOpenFile(const QString& title, FileType* filter) = 0;
  // Opens a web address in the user's default browser.
  virtual void OpenUrl(const QString& address) = 0;
};

// The platform in use: the real one unless a test installed its own.
PlatformUi& Platform();
// Installs a stand-in (or, with nullptr, the real platform again). The caller keeps ownership.
void SetPlatform(PlatformUi* ui);

// Where the file dialogs open: the folder of the last file chosen in one, else the documents
// folder, else home.
QString DialogStartFolder();
// Notes the folder of a file the player chose, for the next dialog.
void RememberDialogFolder(const QString& chosenPath);
// The path whose name ends in the type's first extension, in any letter case, after something
// else, so that a dialog filtered to the type lists it. Trailing dots are dropped first: "a/save"
// and "a/save." give "a/save.json", "a/save 1.5" gives "a/save 1.5.json", "a/A.JSON" stays.
QString WithTypeExtension(const QString& path, const FileType& type);
