#pragma once
// Small helpers for tests: temporary files and byte builders.
#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <initializer_list>
#include <mutex>
#include <thread>
#include <vector>

namespace korv::test {

// A temporary folder that lives as long as the object.
class TempDir {
 public:
  TempDir();
  QString path(const QString& name) const;
  QString write(const QString& name, const QByteArray& bytes) const;
  // The names in the folder, sorted (a save must leave no temporary file behind).
  QStringList entries() const;

 private:
  QTemporaryDir dir_;
};

QByteArray readFile(const QString& path);

// How many pixels of a picture lie within `tolerance` of a colour on every channel.
int pixelsNear(const QImage& picture, QRgb colour, int tolerance = 48);

// A FIFO at a path of a test's own. With guard() on, should a read of it still wait after a few
// seconds, a writer opens and closes it once, so that a reader that waits for one fails the
// test (neededAWriter) instead of hanging it.
class Fifo {
 public:
  explicit Fifo(const QString& path);
  ~Fifo();
  Fifo(const Fifo&) = delete;
  Fifo& operator=(const Fifo&) = delete;
  const QString& path() const { return path_; }
  void guard();
  void stopGuard();
  std::atomic<bool> neededAWriter = false;

 private:
  QString path_;
  std::thread guard_;
  std::mutex mutex_;
  std::condition_variable done_;
  bool stop_ = false;
};

// While it lives, no file of this process may grow beyond `bytes`: a write past that fails
// the way a full disk makes it fail, half-way through a file.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(long long bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  unsigned long long previous_;
  void (*previousHandler_)(int);
};
QByteArray bytes(std::initializer_list<int> values);

// A PRG file: load address then data.
QByteArray makePrg(int loadAddress, const QByteArray& data);

// Which emulator release wrote a snapshot, and with which VIC-II emulation: this decides the
// file header, the processor module's name and version and the VIC-II module's name, version
// and layout.
enum class SnapshotLayout {
  Vice30Fast,  // snapshot 1.1, MAINCPU 1.1, fast VIC-II 1.1 (size 1251)
  Vice30,      // snapshot 1.1, MAINCPU 1.1, cycle-exact VIC-II 1.1 (size 2073)
  Vice36Fast,  // snapshot 2.0, MAINCPU 1.2, fast VIC-II 1.3 with its frame
  Vice36,      // snapshot 2.0, MAINCPU 1.2, cycle-exact VIC-II 1.3 with its frame
  Vice311,     // snapshot 2.0, MAINC64CPU 1.5, VIC-IISC 1.4 with its frame
};

// A VICE snapshot as the emulator writes it: header, MAINCPU, C64MEM with the 64 KB of RAM
// (and port bytes), C64CART, CIA1, CIA2, SID, SIDEXTENDED, the drive modules, VIC-II and GLUE,
// each module with its version and its true size. Bytes the loader should not take are filled
// with 0xEE (frames with colour numbers), so a read from the wrong place shows.
struct SnapshotContent {
  SnapshotLayout layout = SnapshotLayout::Vice30Fast;
  bool versionBlock = true;  // the "VICE Version" block of files from release 2.4.30 on
  QByteArray ram = QByteArray(65536, '\0');
  uint8_t portData = 0x37, portDir = 0x2F;
  bool mainCpu = true;
  uint8_t a = 0, x = 0, y = 0;
  uint16_t pc = 0;
  bool cia1 = true, cia2 = true, vic = true;
  QByteArray cia1Regs = QByteArray(16, '\0'), cia2Regs = QByteArray(16, '\0');
  QByteArray colorRam = QByteArray(1024, '\0');
  QByteArray vicRegs = QByteArray(48, '\0');
  // Drive CIAs "CIA1571D0" and "CIA1581D1", after the C64's, with these 16 registers each.
  bool driveCias = false;
  QByteArray driveCiaRegs = QByteArray(16, '\xD0');
  // The frame that VIC-II modules of version 1.3 on end with: width x (height + 4) bytes.
  uint32_t frameWidth = 384, frameHeight = 288;
};
QByteArray makeSnapshot(const SnapshotContent& snap);

}  // namespace korv::test
