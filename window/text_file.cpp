#include "text_file.h"

#include <QFile>
#include <QSaveFile>

namespace textfile {

void WriteWhole(const QString& path, const std::string& content) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) throw FileAccessError(file.errorString());
  const qint64 size = static_cast<qint64>(content.size());
  // A short write (disk full) followed by commit would replace the good file with a truncated one.
  if (file.write(content.data(), size) != size || !file.flush()) {
    const QString message = file.errorString();
    file.cancelWriting();
    throw FileAccessError(message);
  }
  if (!file.commit()) throw FileAccessError(file.errorString());
}

std::string ReadWhole(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) throw FileAccessError(file.errorString());
  QByteArray bytes = file.readAll();
  if (file.error() != QFileDevice::NoError) throw FileAccessError(file.errorString());
  // A UTF-8 byte-order mark marks the encoding; it is not part of the text.
  if (bytes.startsWith("\xEF\xBB\xBF")) bytes.remove(0, 3);
  return bytes.toStdString();
}

}  // namespace textfile
