#pragma once
// Small helpers for tests: temporary files and byte builders.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <cstdint>
#include <initializer_list>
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

// A minimal VICE snapshot: header, C64MEM with the 64 KB of RAM (and port bytes), and the
// optional MAINCPU, CIA1, CIA2 and VIC-II modules, laid out as the emulator writes them.
struct SnapshotContent {
  QByteArray ram = QByteArray(65536, '\0');
  uint8_t portData = 0x37, portDir = 0x2F;
  bool mainCpu = true;
  uint8_t a = 0, x = 0, y = 0;
  uint16_t pc = 0;
  bool cia1 = true, cia2 = true, vic = true;
  QByteArray cia1Regs = QByteArray(16, '\0'), cia2Regs = QByteArray(16, '\0');
  QByteArray colorRam = QByteArray(1024, '\0');
  QByteArray vicRegs = QByteArray(48, '\0');
};
QByteArray makeSnapshot(const SnapshotContent& snap);

}  // namespace korv::test
