#include "window/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace textfile {

namespace {

QString SystemReason(int systemError) { return QString::fromLocal8Bit(std::strerror(systemError)); }

// Qt leaves a failed flush (a full disk, the file-size limit) with its default "Unknown error";
// the system's own reason is then the one worth showing.
QString ReasonOf(const QFileDevice& file, int systemError) {
  const QString message = file.errorString();
  if (systemError != 0 && (message.isEmpty() || message == QFile().errorString())) return SystemReason(systemError);
  return message;
}

// Why a file of this kind is no save file, or the empty text for a regular file.
QString RefusalOf(const struct stat& status) {
  if (S_ISREG(status.st_mode)) return QString();
  if (S_ISDIR(status.st_mode)) return SystemReason(EISDIR);
  return "Not a regular file";
}

}  // namespace

void WriteWhole(const QString& path, const std::string& content) {
  // The new content is renamed into place, which would replace a device or a pipe by a file.
  // stat follows links as QSaveFile does, so this judges the file that would be replaced.
  struct stat status {};
  if (::stat(QFile::encodeName(path).constData(), &status) == 0) {
    const QString refusal = RefusalOf(status);
    if (!refusal.isEmpty()) throw FileAccessError(refusal);
  }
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
  // Opened without blocking, and judged by what was opened rather than by the path: a pipe put in
  // the file's place after any look at the path would otherwise hold the window until written to.
  const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (handle < 0) throw FileAccessError(SystemReason(errno));
  QFile file;
  if (!file.open(handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(handle);
    throw FileAccessError(file.errorString());
  }
  struct stat status {};
  if (::fstat(handle, &status) != 0) throw FileAccessError(SystemReason(errno));
  const QString refusal = RefusalOf(status);
  if (!refusal.isEmpty()) throw FileAccessError(refusal);
  if (status.st_size > maxBytes) {
    throw FileAccessError(QString("The file is larger than any saved game (more than %1 bytes)").arg(maxBytes));
  }
  // One byte past the limit tells a file that grew since it was measured.
  QByteArray bytes = file.read(maxBytes + 1);
  if (file.error() != QFileDevice::NoError) throw FileAccessError(file.errorString());
  if (bytes.size() > maxBytes) {
    throw FileAccessError(QString("The file grew while it was read (to more than %1 bytes)").arg(maxBytes));
  }
  // A UTF-8 byte-order mark marks the encoding; it is not part of the text.
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  return bytes.toStdString();
}

}  // namespace textfile
