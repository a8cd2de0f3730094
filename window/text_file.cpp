#include "window/text_file.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace textfile {

namespace {

// Qt leaves a failed flush (a full disk, the file-size limit) with its default "Unknown error";
// the system's own reason is then the one worth showing.
QString ReasonOf(const QFileDevice& file, int systemError) {
  const QString message = file.errorString();
  if (systemError != 0 && (message.isEmpty() || message == QFile().errorString())) {
    return QString::fromLocal8Bit(std::strerror(systemError));
  }
  return message;
}

}  // namespace

void WriteWhole(const QString& path, const std::string& content) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) throw FileAccessError(file.errorString());
  const qint64 size = static_cast<qint64>(content.size());
  // A short write (disk full) followed by commit would replace the good file with a truncated one.
  errno = 0;
  if (file.write(content.data(), size) != size || !file.flush()) {
    const QString message = ReasonOf(file, errno);
    file.cancelWriting();
    throw FileAccessError(message);
  }
  if (!file.commit()) throw FileAccessError(file.errorString());
}

std::string ReadWhole(const QString& path, qint64 maxBytes) {
  const QFileInfo info(path);
  if (info.exists() && !info.isDir() && !info.isFile()) throw FileAccessError("Not a regular file");
  const QString tooLarge = QString("The file is larger than any saved game (more than %1 bytes)").arg(maxBytes);
  if (info.isFile() && info.size() > maxBytes) throw FileAccessError(tooLarge);
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw FileAccessError(file.errorString());
  // One byte past the limit tells a file that grew since it was measured.
  QByteArray bytes = file.read(maxBytes + 1);
  if (file.error() != QFileDevice::NoError) throw FileAccessError(file.errorString());
  if (bytes.size() > maxBytes) throw FileAccessError(tooLarge);
  // A UTF-8 byte-order mark marks the encoding; it is not part of the text.
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  return bytes.toStdString();
}

}  // namespace textfile
