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

// Replaces the file's content with the text, atomically: a failure leaves the old file as it was.
void WriteWhole(const QString& path, const std::string& content);

// The file's whole content.
std::string ReadWhole(const QString& path);

}  // namespace textfile
