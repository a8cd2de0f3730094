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
// Only a regular file is replaced; a link is followed and stays a link. Anything else (a device,
// a pipe, a folder) is refused, since writing in its place would turn it into a file.
void WriteWhole(const QString& path, const std::string& content);

// The file's whole content. What was opened must be a regular file no larger than `maxBytes`
// (a device or a pipe never ends); a file that grows past it while it is read is refused too.
std::string ReadWhole(const QString& path, qint64 maxBytes = kMaxSaveBytes);

}  // namespace textfile
