#pragma once
// Whole-file text access for save files. Failures raise FileAccessError with the platform's text.
#include <QString>
#include <stdexcept>
#include <string>

class FileAccessError : public std::runtime_error {
 public:
  explicit FileAccessError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

namespace textfile {

// The game writes saves of about a kilobyte; a file far past this is no save, and reading and
// showing it would only stall the window.
inline constexpr qint64 kMaxSaveBytes = 256 * 1024;

// Replaces the file's content with the text, atomically: a failure leaves the old file as it was.
void WriteWhole(const QString& path, const std::string& content);

// The file's whole content. A file larger than `maxBytes`, or one that is not a regular file
// (a device or a pipe never ends), is refused before it is read.
std::string ReadWhole(const QString& path, qint64 maxBytes = kMaxSaveBytes);

}  // namespace textfile
