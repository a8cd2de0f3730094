#pragma once
// File type declarations, and the application's one group of them.
#include <QString>

class FileType {
 public:
  QString name;        // display name; also the text file dialogs filter by
  QString extensions;  // ";"-separated, each with its dot: ".json"
  QString macType;
  QString macCreator;
  QString mimeType;
  bool imported = false;  // a type the application uses rather than owns
  QString conformsTo;
  QString uti;

  // The text form: registers the type with the platform the first time, then yields its name.
  QString ToText();
  bool IsRegistered() const { return mRegistered; }
  int RegistrationCount() const { return mRegistrations; }
  // Dialog patterns for the extensions: ".json" gives "*.json".
  QString Patterns() const;

 private:
  bool mRegistered = false;
  int mRegistrations = 0;
};

namespace FileTypeGroup1 {
// Declares and registers the save-file type; run once during start-up, before any window.
void Initialize();
// The save-file type, or null before Initialize has run.
FileType* Json();
}  // namespace FileTypeGroup1
