#include "platform/filereader.h"

#include <QFile>
#include <algorithm>

#include "platform/errors.h"

namespace korv {

namespace {

[[noreturn]] void cannotRead(const QString& fileName) {
  throw FileError("Unable to open file \"" + fileName.toStdString() + "\"");
}

}  // namespace

FileBytes readFileBytes(const QString& fileName, int64_t limit) {
  QFile f(fileName);
  if (!f.open(QIODevice::ReadOnly)) cannotRead(fileName);
  FileBytes out;
  if (f.isSequential()) {
    // A pipe or a device has no size to ask: read until it ends, one byte past the limit at
    // most so that a longer stream is still told apart.
    const int64_t want = limit < 0 ? -1 : limit + 1;
    out.bytes = want < 0 ? f.readAll() : f.read(want);
  } else {
    const int64_t size = f.size();
    const int64_t want = limit < 0 ? size : std::min(size, limit);
    out.bytes = f.read(want);
    // A file that shrank while it was read, or a read that failed, leaves bytes missing.
    if (out.bytes.size() != want) cannotRead(fileName);
    out.tooBig = size > want;
  }
  if (f.error() != QFileDevice::NoError) cannotRead(fileName);
  if (limit >= 0 && out.bytes.size() > limit) {
    out.tooBig = true;
    out.bytes.truncate(limit);
  }
  f.close();
  return out;
}

}  // namespace korv
