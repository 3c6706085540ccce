#pragma once
// The one way the program reads a user's file: opened read-only (other programs may go on
// reading and writing it), read whole or up to a limit, closed again.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace korv {

// No limit: the whole file is read.
constexpr int64_t NO_READ_LIMIT = -1;

struct FileBytes {
  QByteArray bytes;
  bool tooBig = false;  // the file holds more than the limit; `bytes` is cut to it
};

// A file that is no regular file (a FIFO, a device) is read as far as it has bytes now: a
// writer that pauses longer than this between its bytes has not given the whole file...
constexpr int kStreamWaitMs = 500;
// ...and a stream read without a limit ends at this many bytes rather than never.
constexpr int64_t kStreamReadCap = int64_t{64} << 20;

// Reads at most `limit` bytes of the file from its start, never waiting for a writer. Raises
// FileError with the text "Unable to open file " and the name in double quotes when the file
// cannot be opened or its bytes cannot all be read, and when a file that is no regular file
// has no bytes now or more than kStreamReadCap without a limit.
FileBytes readFileBytes(const QString& fileName, int64_t limit = NO_READ_LIMIT);

}  // namespace korv
