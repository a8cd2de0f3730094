#include "platform/file_type.h"

#include <QStringList>
#include <memory>

QString FileType::ToText() {
  if (!mRegistered) {
    // Qt has no run-time type registry: macOS learns of the type from the bundle's Info.plist;
    // Linux knows JSON already, and the desktop entry claims no type, as the program opens no file
    // it is given. Registering is recorded here once.
    mRegistered = true;
    ++mRegistrations;
  }
  return name;
}

QString FileType::Patterns() const {
  QStringList patterns;
  for (const QString& ext : extensions.split(';', Qt::SkipEmptyParts)) patterns << "*" + ext.trimmed();
  return patterns.join(' ');
}

namespace FileTypeGroup1 {
namespace {
std::unique_ptr<FileType> gJson;
}

void Initialize() {
  gJson = std::make_unique<FileType>();
  gJson->name = "application/Json";
  gJson->extensions = ".json";
  gJson->macType = "";
  gJson->macCreator = "";
  gJson->mimeType = "";
  gJson->imported = true;
  gJson->conformsTo = ", public.data";
  (void)gJson->ToText();  // for its effect: registration
}

FileType* Json() { return gJson.get(); }

}  // namespace FileTypeGroup1
