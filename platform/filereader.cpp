#include "platform/filereader.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/errors.h"

namespace korv {

namespace {

[[noreturn]] void cannotRead(const QString& fileName) {
  throw FileError("Unable to open file \"" + fileName.toStdString() + "\"");
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

// One read of up to `count` bytes; a signal is no failure.
ssize_t readSome(int fd, char* into, std::size_t count) {
  ssize_t r;
  do {
    r = ::read(fd, into, count);
  } while (r < 0 && errno == EINTR);
  return r;
}

FileBytes readRegular(const QString& fileName, int fd, int64_t size, int64_t limit) {
  FileBytes out;
  const int64_t want = limit < 0 ? size : std::min(size, limit);
  out.bytes.resize(static_cast<qsizetype>(want));
  int64_t got = 0;
  while (got < want) {
    const ssize_t r = readSome(fd, out.bytes.data() + got, static_cast<std::size_t>(want - got));
    // A file that shrank while it was read, or a read that failed, leaves bytes missing.
    if (r <= 0) cannotRead(fileName);
    got += r;
  }
  out.tooBig = size > want;
  return out;
}

FileBytes readStream(const QString& fileName, int fd, int64_t limit) {
  // One byte past the limit at most, so that a longer stream is still told apart.
  const int64_t want = limit < 0 ? kStreamReadCap + 1 : limit + 1;
  FileBytes out;
  std::array<char, 65536> chunk;
  while (out.bytes.size() < want) {
    const auto count = static_cast<std::size_t>(std::min<int64_t>(chunk.size(), want - out.bytes.size()));
    const ssize_t r = readSome(fd, chunk.data(), count);
    if (r > 0) {
      out.bytes.append(chunk.data(), r);
      continue;
    }
    if (r == 0) break;  // the writer is done, or there is none
    if (errno != EAGAIN && errno != EWOULDBLOCK) cannotRead(fileName);
    // A writer that is still at it gets a moment for its next bytes, never more.
    pollfd p{fd, POLLIN, 0};
    int ready;
    do {
      ready = ::poll(&p, 1, kStreamWaitMs);
    } while (ready < 0 && errno == EINTR);
    if (ready <= 0) cannotRead(fileName);
  }
  // A stream with nothing in it now (a FIFO without a writer, an idle device) holds no file.
  if (out.bytes.isEmpty()) cannotRead(fileName);
  if (limit < 0) {
    if (out.bytes.size() > kStreamReadCap) cannotRead(fileName);
  } else if (out.bytes.size() > limit) {
    out.tooBig = true;
    out.bytes.truncate(static_cast<qsizetype>(limit));
  }
  return out;
}

}  // namespace

FileBytes readFileBytes(const QString& fileName, int64_t limit) {
  const QByteArray path = QFile::encodeName(fileName);
  if (path.isEmpty()) cannotRead(fileName);
  // Opened without waiting: a FIFO that no program writes would otherwise hold the open, and
  // the window with it, until one does. A regular file reads the same either way.
  const Descriptor file(::open(path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
  if (file.fd() < 0) cannotRead(fileName);
  struct stat st {};
  if (::fstat(file.fd(), &st) != 0) cannotRead(fileName);
  if (S_ISREG(st.st_mode)) return readRegular(fileName, file.fd(), static_cast<int64_t>(st.st_size), limit);
  return readStream(fileName, file.fd(), limit);
}

}  // namespace korv
