// The one file reader and the one file writer: limits, exact bytes, and saves that fail
// without harming the file they were to replace.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <sys/stat.h>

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
