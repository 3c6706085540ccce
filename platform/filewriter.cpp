#include "platform/filewriter.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <fcntl.h>
#include <unistd.h>

#include "platform/errors.h"

namespace korv {

namespace {

[[noreturn]] void cannotWrite(const QString& fileName) {
  throw FileError("Unable to create file \"" + fileName.toStdString() + "\"");
}

// Writes straight into the target. Unbuffered, so a write that does not reach the file
// fails at once instead of at close.
bool writeDirectly(const QString& fileName, const QByteArray& bytes) {
  const QByteArray path = QFile::encodeName(fileName);
  // Opened without waiting: a FIFO that no program reads would hold the open, and the window
  // with it, until one does; such a FIFO takes no file. Written with waiting, so a reader that
  // is there takes the bytes at its own pace.
  const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
    ::close(fd);
    return false;
  }
  QFile f;
  if (!f.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  if (f.write(bytes) != bytes.size()) return false;
  if (!f.flush()) return false;
  f.close();
  return f.error() == QFileDevice::NoError;
}

}  // namespace

void writeFileBytes(const QString& fileName, const QByteArray& bytes) {
  if (fileName.isEmpty()) cannotWrite(fileName);
  const QFileInfo target(fileName);
  // Only a regular file may be replaced by renaming another one over it: a rename over a
  // device or a pipe would put a plain file in place of the node itself.
  if (target.exists() && !target.isFile()) {
    if (!writeDirectly(fileName, bytes)) cannotWrite(fileName);
    return;
  }
  QSaveFile f(fileName);
  // Where the folder takes no new file, QSaveFile writes into the target itself.
  f.setDirectWriteFallback(true);
  // Unbuffered: commit() flushes a buffer without looking at the result, so a file smaller
  // than the buffer that the disk cuts short would be renamed into place. Written straight
  // through, a short write shows in write() below.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
    // A folder may refuse a new file for other reasons than access rights; an existing
    // target may still be writable in place.
    if (!target.exists() || !writeDirectly(fileName, bytes)) cannotWrite(fileName);
    return;
  }
  if (f.write(bytes) != bytes.size() || !f.flush()) {
    f.cancelWriting();
    cannotWrite(fileName);
  }
  // commit() flushes, closes and renames; on failure it removes the temporary file.
  if (!f.commit()) cannotWrite(fileName);
}

}  // namespace korv
