// The one file reader and the one file writer: limits, exact bytes, and saves that fail
// without harming the file they were to replace.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "platform/errors.h"
#include "platform/filereader.h"
#include "platform/filewriter.h"
#include "tests/support/fixtures.h"

using namespace korv;
using namespace korv::test;

namespace {

QByteArray pattern(int n) {
  QByteArray b(n, '\0');
  for (int i = 0; i < n; ++i) b[i] = static_cast<char>((i * 7 + i / 251) & 0xFF);
  return b;
}

// The text of the FileError an action raises, or an empty string when it raises none.
template <typename Action>
std::string fileErrorOf(Action action) {
  try {
    action();
  } catch (const FileError& e) {
    return e.what();
  }
  return {};
}

bool isCharDevice(const char* path) {
  struct stat st {};
  return stat(path, &st) == 0 && S_ISCHR(st.st_mode);
}

}  // namespace

struct LimitCase {
  int size;
  long long limit;
  int expectedSize;
  bool tooBig;
};

class ReaderLimit : public ::testing::TestWithParam<LimitCase> {};

TEST_P(ReaderLimit, ReadsUpToTheLimitAndSaysWhenTheFileIsLonger) {
  const LimitCase c = GetParam();
  TempDir dir;
  const QByteArray content = pattern(c.size);
  const FileBytes got = readFileBytes(dir.write("f.bin", content), c.limit);
  EXPECT_EQ(got.bytes, content.left(c.expectedSize));
  EXPECT_EQ(got.tooBig, c.tooBig);
}

INSTANTIATE_TEST_SUITE_P(Cases, ReaderLimit,
                         ::testing::Values(LimitCase{0, 10, 0, false}, LimitCase{10, 10, 10, false},
                                           LimitCase{11, 10, 10, true}, LimitCase{99001, 99000, 99000, true},
                                           LimitCase{5000, NO_READ_LIMIT, 5000, false}));

TEST(FileReader, FilesThatCannotBeReadRaiseTheOpenText) {
  TempDir dir;
  for (const QString& name : {dir.path("missing.prg"), dir.path("")}) {
    EXPECT_EQ(fileErrorOf([&] { readFileBytes(name, 100); }),
              "Unable to open file \"" + name.toStdString() + "\"");
  }
}

TEST(FileWriter, WritesExactlyTheBytesAndReplacesAnOldFile) {
  TempDir dir;
  const QString target = dir.path("out.bin");
  writeFileBytes(target, pattern(70000));
  EXPECT_EQ(readFile(target), pattern(70000));
  writeFileBytes(target, QByteArray("ab"));
  EXPECT_EQ(readFile(target), QByteArray("ab"));
  writeFileBytes(target, QByteArray());
  EXPECT_TRUE(QFileInfo::exists(target));
  EXPECT_EQ(QFileInfo(target).size(), 0);
  EXPECT_EQ(dir.entries(), QStringList({"out.bin"}));
}

TEST(FileWriter, SaveFailingHalfWayKeepsTheOldFileAndLeavesNoTemporaryFile) {
  // Sizes below and above the usual 16 KB write buffer: a small file fails only when the
  // buffer is written out.
  for (int size : {4097, 10003, 20000, 200000}) {
    TempDir dir;
    const QByteArray old = pattern(3000);
    const QString target = dir.write("keep.bin", old);
    std::string error;
    {
      const FileSizeLimit limit(4096);
      error = fileErrorOf([&] { writeFileBytes(target, pattern(size)); });
    }
    EXPECT_EQ(error, "Unable to create file \"" + target.toStdString() + "\"") << size;
    EXPECT_EQ(readFile(target), old) << size;
    EXPECT_EQ(dir.entries(), QStringList({"keep.bin"})) << size;
  }
}

TEST(FileWriter, FullDeviceReportsTheErrorAndStaysADevice) {
  ASSERT_TRUE(isCharDevice("/dev/full"));
  EXPECT_EQ(fileErrorOf([] { writeFileBytes("/dev/full", pattern(10003)); }),
            "Unable to create file \"/dev/full\"");
  EXPECT_TRUE(isCharDevice("/dev/full"));
  // A device that takes the bytes is written, not replaced.
  EXPECT_EQ(fileErrorOf([] { writeFileBytes("/dev/null", pattern(100)); }), "");
  EXPECT_TRUE(isCharDevice("/dev/null"));
}

TEST(FileWriter, TargetsThatCannotBeCreatedRaiseTheCreateText) {
  TempDir dir;
  const QString missingFolder = dir.path("no/such/folder/x.bin");
  EXPECT_EQ(fileErrorOf([&] { writeFileBytes(missingFolder, "x"); }),
            "Unable to create file \"" + missingFolder.toStdString() + "\"");
  // A folder in the way stays a folder.
  const QString folder = dir.path("sub");
  ASSERT_TRUE(QDir().mkpath(folder));
  EXPECT_EQ(fileErrorOf([&] { writeFileBytes(folder, "x"); }),
            "Unable to create file \"" + folder.toStdString() + "\"");
  EXPECT_TRUE(QFileInfo(folder).isDir());
  EXPECT_EQ(dir.entries(), QStringList({"sub"}));
}

TEST(FileWriter, SaveThroughALinkWritesTheLinkedFile) {
  TempDir dir;
  const QString real = dir.write("real.bin", "old");
  const QString link = dir.path("link.bin");
  ASSERT_TRUE(QFile::link(real, link));
  writeFileBytes(link, "new bytes");
  EXPECT_TRUE(QFileInfo(link).isSymLink());
  EXPECT_EQ(readFile(real), QByteArray("new bytes"));
  EXPECT_EQ(dir.entries(), QStringList({"link.bin", "real.bin"}));
}

namespace {

// A pipe whose read end is reached by a path, as a user's file: the bytes written so far wait
// in it, and its writer may stay, pause or go.
class NamedPipe {
 public:
  NamedPipe() {
    if (::pipe(fds_) != 0) ADD_FAILURE() << "pipe";
  }
  ~NamedPipe() {
    closeWriter();
    if (fds_[0] >= 0) ::close(fds_[0]);
  }
  QString path() const { return QString("/proc/self/fd/%1").arg(fds_[0]); }
  void write(const QByteArray& bytes) {
    if (::write(fds_[1], bytes.constData(), static_cast<std::size_t>(bytes.size())) != bytes.size())
      ADD_FAILURE() << "write";
  }
  void closeWriter() {
    if (fds_[1] >= 0) ::close(fds_[1]);
    fds_[1] = -1;
  }

 private:
  int fds_[2] = {-1, -1};
};

}  // namespace

TEST(FileReader, AFifoWithoutAWriterIsRefusedAtOnce) {
  TempDir dir;
  Fifo fifo(dir.path("fifo.prg"));
  fifo.guard();
  const std::string error = fileErrorOf([&] { readFileBytes(fifo.path(), 99000); });
  fifo.stopGuard();
  EXPECT_FALSE(fifo.neededAWriter) << "the read waited for a writer";
  EXPECT_EQ(error, "Unable to open file \"" + fifo.path().toStdString() + "\"");
}

TEST(FileReader, StreamsGiveWhatTheyHoldNowAndNeverWait) {
  const QByteArray bytes = pattern(3000);
  {
    // A writer that is done: its bytes, up to the limit.
    NamedPipe pipe;
    pipe.write(bytes);
    pipe.closeWriter();
    const FileBytes got = readFileBytes(pipe.path(), NO_READ_LIMIT);
    EXPECT_EQ(got.bytes, bytes);
    EXPECT_FALSE(got.tooBig);
  }
  {
    NamedPipe pipe;
    pipe.write(bytes);
    pipe.closeWriter();
    const FileBytes got = readFileBytes(pipe.path(), 1000);
    EXPECT_EQ(got.bytes, bytes.left(1000));
    EXPECT_TRUE(got.tooBig);
  }
  {
    // A writer that finishes within the pause a stream is given.
    NamedPipe pipe;
    pipe.write(bytes.left(1000));
    std::thread writer([&pipe, &bytes] {
      std::this_thread::sleep_for(std::chrono::milliseconds(kStreamWaitMs / 10));
      pipe.write(bytes.mid(1000));
      pipe.closeWriter();
    });
    const FileBytes got = readFileBytes(pipe.path(), NO_READ_LIMIT);
    writer.join();
    EXPECT_EQ(got.bytes, bytes);
  }
  {
    // A writer that stays without writing more: the file is not all there.
    NamedPipe pipe;
    pipe.write(bytes);
    EXPECT_EQ(fileErrorOf([&] { readFileBytes(pipe.path(), NO_READ_LIMIT); }),
              "Unable to open file \"" + pipe.path().toStdString() + "\"");
  }
  {
    // A writer that never wrote and is gone: nothing to load.
    NamedPipe pipe;
    pipe.closeWriter();
    EXPECT_EQ(fileErrorOf([&] { readFileBytes(pipe.path(), 100); }),
              "Unable to open file \"" + pipe.path().toStdString() + "\"");
  }
}

TEST(FileReader, Devices) {
  // No bytes now: refused.
  EXPECT_EQ(fileErrorOf([] { readFileBytes("/dev/null", 99000); }), "Unable to open file \"/dev/null\"");
  // Endless bytes: cut to the limit, as a long file is...
  const FileBytes zeros = readFileBytes("/dev/zero", 99000);
  EXPECT_EQ(zeros.bytes, QByteArray(99000, '\0'));
  EXPECT_TRUE(zeros.tooBig);
  // ...and without a limit they end at the stream cap instead of never.
  EXPECT_EQ(fileErrorOf([] { readFileBytes("/dev/zero"); }), "Unable to open file \"/dev/zero\"");
  // A folder holds no bytes to read.
  TempDir dir;
  EXPECT_EQ(fileErrorOf([&] { readFileBytes(dir.path("."), 100); }),
            "Unable to open file \"" + dir.path(".").toStdString() + "\"");
}

TEST(FileWriter, AFifoWithAReaderTakesTheBytesOneWithoutIsRefused) {
  TempDir dir;
  Fifo fifo(dir.path("out.fifo"));
  const QByteArray bytes = pattern(200000);  // more than the FIFO holds at once
  // The reader is there before the save starts, and takes the bytes as they come.
  const int fd = ::open(QFile::encodeName(fifo.path()).constData(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(fd, 0);
  QByteArray received;
  std::thread reader([&] {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    char chunk[4096];
    while (received.size() < bytes.size() && std::chrono::steady_clock::now() < deadline) {
      const ssize_t r = ::read(fd, chunk, sizeof chunk);
      if (r > 0)
        received.append(chunk, r);
      else
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ::close(fd);
  });
  EXPECT_EQ(fileErrorOf([&] { writeFileBytes(fifo.path(), bytes); }), "");
  reader.join();
  EXPECT_EQ(received, bytes);
  EXPECT_EQ(dir.entries(), QStringList({"out.fifo"}));  // still the FIFO, not a file put in its place
  // Without a reader the save is refused at once instead of waiting for one.
  EXPECT_EQ(fileErrorOf([&] { writeFileBytes(fifo.path(), bytes); }),
            "Unable to create file \"" + fifo.path().toStdString() + "\"");
}
