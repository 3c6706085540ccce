/*
 * Helpers for tests: a temporary folder that can write and list files, counting of pixels near a
 * colour, a FIFO watched by a thread, a scoped limit on file size, and byte builders for PRG files
 * and VICE snapshots. makeSnapshot joins a file header with a run of modules. Every module comes
 * from module(), which puts a 22-byte header (name, version, total size) before the body. moduleOf
 * places given parts at offsets counted from the start of the module and fills every other byte
 * with 0xEE. Fifo's thread and stopGuard share stop_ under mutex_; the destructor calls stopGuard,
 * which joins the thread.
 */
#include "tests/support/fixtures.h"

#include <QDir>
#include <QFile>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <utility>

namespace korv::test {

TempDir::TempDir() = default;

QString TempDir::path(const QString& name) const { return dir_.filePath(name); }

// Returns the full path. WriteOnly truncates, so an existing file is replaced.
QString TempDir::write(const QString& name, const QByteArray& content) const {
  const QString p = path(name);
  QFile f(p);
  f.open(QIODevice::WriteOnly);
  f.write(content);
  return p;
}

// Hidden and system entries are included so a leftover dot-file is counted. The "." and ".."
// entries are left out, and names come back sorted.
QStringList TempDir::entries() const {
  return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                     QDir::Name);
}

int pixelsNear(const QImage& picture, QRgb colour, int tolerance) {
  // Converting to RGB32 makes each scanline an array of QRgb. Alpha plays no part in the
  // comparison.
  const QImage img = picture.convertToFormat(QImage::Format_RGB32);
  int n = 0;
  for (int y = 0; y < img.height(); ++y) {
    const auto* row = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x)
      if (std::abs(qRed(row[x]) - qRed(colour)) <= tolerance && std::abs(qGreen(row[x]) - qGreen(colour)) <= tolerance &&
          std::abs(qBlue(row[x]) - qBlue(colour)) <= tolerance)
        ++n;
  }
  return n;
}

Fifo::Fifo(const QString& path) : path_(path) {
  // On failure this records a non-fatal test failure, and the test goes on.
  if (::mkfifo(QFile::encodeName(path).constData(), 0600) != 0) ADD_FAILURE() << "mkfifo " << path.toStdString();
}

Fifo::~Fifo() { stopGuard(); }

void Fifo::guard() {
  guard_ = std::thread([this] {
    std::unique_lock<std::mutex> lock(mutex_);
    // The predicate form returns at once if stop_ is already set, and survives spurious wakeups.
    // If the wait ends early because of a stop, the FIFO is never opened.
    if (done_.wait_for(lock, std::chrono::seconds(5), [this] { return stop_; })) return;
    // Succeeds only while a reader has the FIFO open, or waits in opening it.
    const int fd = ::open(QFile::encodeName(path_).constData(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) {
      // Opening releases a reader waiting in its own open, and closing at once then gives it end
      // of file.
      neededAWriter = true;
      ::close(fd);
    }
  });
}

void Fifo::stopGuard() {
  // With no thread running, or one already joined, this does nothing, so the destructor may follow
  // an explicit call.
  if (!guard_.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_ = true;
  }
  done_.notify_all();
  guard_.join();
}

FileSizeLimit::FileSizeLimit(long long bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  // Only the soft limit changes; the hard limit is kept. The old soft limit and signal handler are
  // saved for the destructor.
  previous_ = limit.rlim_cur;
  // Past the limit the kernel also sends SIGXFSZ, which would end the process; ignored, the
  // write just fails.
  previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  setrlimit(RLIMIT_FSIZE, &limit);
}

// Puts the old soft limit back first, then the old SIGXFSZ handler.
FileSizeLimit::~FileSizeLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = static_cast<rlim_t>(previous_);
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previousHandler_);
}

QByteArray readFile(const QString& path) {
  QFile f(path);
  // An unreadable file and an empty file both give an empty array.
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

QByteArray bytes(std::initializer_list<int> values) {
  QByteArray b;
  for (int v : values) b.append(static_cast<char>(v));
  return b;
}

QByteArray makePrg(int loadAddress, const QByteArray& data) {
  // Low byte first: 0x0801 gives 0x01 0x08.
  return bytes({loadAddress & 0xFF, (loadAddress >> 8) & 0xFF}) + data;
}

namespace {

// Filler for bytes a loader should not take, so a wrong read shows up as 0xEE.
constexpr char UNREAD = '\xEE';

void putLong(QByteArray& b, int at, uint32_t v) {
  // Least significant byte first.
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}

// A whole module: 16-byte name, version, size (these 22 bytes included), then the body.
QByteArray module(const char* name, int major, int minor, const QByteArray& body) {
  QByteArray m(22, '\0');
  // The name stops at its terminator or after 16 characters, and the rest stays zero.
  for (int i = 0; name[i] && i < 16; ++i) m[i] = name[i];
  m[16] = static_cast<char>(major);
  m[17] = static_cast<char>(minor);
  // The size includes the 22-byte header, so a 4-byte body gives 26.
  putLong(m, 18, static_cast<uint32_t>(22 + body.size()));
  return m + body;
}

// A module of `size` bytes, header included, with `parts` placed at their offsets from the
// first character of the name and every other byte unread filler.
QByteArray moduleOf(const char* name, int major, int minor, int size,
                    std::initializer_list<std::pair<int, QByteArray>> parts) {
  // Offsets in parts count from the start of the module, so 22 is subtracted. For example, {22,
  // regs} lands at the first body byte.
  QByteArray body(size - 22, UNREAD);
  for (const auto& [at, part] : parts) body.replace(at - 22, part.size(), part);
  return module(name, major, minor, body);
}

QByteArray fileHeader(int major, int minor, bool versionBlock, int release) {
  // The signature ends in byte 0x1A and is followed by the major and minor version, then the
  // machine name "C64" padded with zeros to 16 bytes.
  QByteArray out("VICE Snapshot File\032");
  out.append(static_cast<char>(major));
  out.append(static_cast<char>(minor));
  QByteArray machine(16, '\0');
  machine.replace(0, 3, "C64");
  out += machine;
  if (versionBlock) {
    out += QByteArray("VICE Version\032");
    // The release number goes into the second of these four bytes.
    out += bytes({3, release, 0, 0});
    out += bytes({0x39, 0x30, 0, 0});  // revision
  }
  return out;
}

QByteArray mainCpuModule(const SnapshotContent& s, bool longClock, const char* name, int major, int minor) {
  // Cycle counter (4 bytes, 8 from version 1.2 on), A, X, Y, SP, PC, status, then the state
  // of the last opcode and the interrupt lines.
  const int clock = longClock ? 8 : 4;
  // The counter bytes 0x01..0x08 are cut to 4 or 8.
  QByteArray body = bytes({0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08}).left(clock);
  // Stack pointer 0xF6 and status 0x24 are fixed, and PC is stored low byte first.
  body += bytes({s.a, s.x, s.y, 0xF6, s.pc & 0xFF, s.pc >> 8, 0x24});
  body += QByteArray(24, UNREAD);
  return module(name, major, minor, body);
}

QByteArray frame(uint32_t w, uint32_t h) {
  // width * (height + 4) bytes, with values cycling 0..15. With the defaults that is 384 * 292 =
  // 112128.
  QByteArray f(static_cast<int>(w * (h + 4)), '\0');
  for (int i = 0; i < f.size(); ++i) f[i] = static_cast<char>(i % 16);
  return f;
}

QByteArray wh(uint32_t w, uint32_t h) {
  QByteArray b(8, '\0');
  putLong(b, 0, w);
  putLong(b, 4, h);
  return b;
}

QByteArray vicModule(const SnapshotContent& s) {
  // 48 given registers plus 16 bytes of filler make 64.
  const QByteArray regs = s.vicRegs + QByteArray(16, UNREAD);  // $D000-$D03F
  const uint32_t w = s.frameWidth, h = s.frameHeight;
  const int frameSize = static_cast<int>(w * (h + 4));
  switch (s.layout) {
    case SnapshotLayout::Vice30Fast:
      return moduleOf("VIC-II", 1, 1, 1251, {{65, s.colorRam}, {1141, regs}});
    case SnapshotLayout::Vice36Fast:
      return moduleOf("VIC-II", 1, 3, 1271 + frameSize,
                      {{65, s.colorRam}, {1141, regs}, {1259, wh(w, h)}, {1271, frame(w, h)}});
    case SnapshotLayout::Vice30:
      return moduleOf("VIC-II", 1, 1, 2073, {{22, bytes({0})}, {23, regs}, {779, s.colorRam}});
    case SnapshotLayout::Vice36:
    case SnapshotLayout::Vice311:
      return moduleOf(s.layout == SnapshotLayout::Vice311 ? "VIC-IISC" : "VIC-II", 1,
                      s.layout == SnapshotLayout::Vice311 ? 4 : 3, 2093 + frameSize,
                      {{22, bytes({0})}, {23, regs}, {783, s.colorRam}, {2081, wh(w, h)}, {2093, frame(w, h)}});
  }
  // Reached only for a value outside the enum.
  return {};
}

QByteArray ciaModule(const char* name, const QByteArray& regs) {
  // A 40-byte body with the 16 registers at its start and filler after them.
  return moduleOf(name, 2, 2, 22 + 40, {{22, regs}});
}

}  // namespace

QByteArray makeSnapshot(const SnapshotContent& s) {
  // v2 covers Vice36Fast, Vice36 and Vice311, which get header 2.0; the rest get 1.1. The release
  // is 11 for Vice311, 6 for the other v2 layouts and 5 otherwise.
  const bool v2 = s.layout != SnapshotLayout::Vice30Fast && s.layout != SnapshotLayout::Vice30;
  const int release = s.layout == SnapshotLayout::Vice311 ? 11 : v2 ? 6 : 5;
  QByteArray out = fileHeader(v2 ? 2 : 1, v2 ? 0 : 1, s.versionBlock, release);
  if (s.mainCpu) {
    // Vice311 always uses the 8-byte counter; the other layouts use it only when v2.
    if (s.layout == SnapshotLayout::Vice311)
      out += mainCpuModule(s, true, "MAINC64CPU", 1, 5);
    else
      out += mainCpuModule(s, v2, "MAINCPU", 1, v2 ? 2 : 1);
  }
  {
    // Port data and direction, two bytes of 1, then the RAM.
    QByteArray body = bytes({s.portData, s.portDir, 1, 1});
    body += s.ram;
    body += QByteArray(10, UNREAD);  // the rest of the port state
    out += module("C64MEM", 0, 0, body);
  }
  out += moduleOf("C64CART", 0, 1, 22 + 4, {{22, bytes({0, 0, 0, 0})}});
  if (s.cia1) out += ciaModule("CIA1", s.cia1Regs);
  if (s.cia2) out += ciaModule("CIA2", s.cia2Regs);
  out += moduleOf("SID", 1, 2, 22 + 32 + 20, {});
  out += moduleOf("SIDEXTENDED", 2, 0, 22 + 60, {});
  // Each drive module is followed by its CIA module, in this order.
  if (s.driveCias) {
    out += moduleOf("DRIVE", 1, 5, 22 + 120, {});
    out += ciaModule("CIA1571D0", s.driveCiaRegs);
    out += moduleOf("DRIVE", 1, 5, 22 + 120, {});
    out += ciaModule("CIA1581D1", s.driveCiaRegs);
  }
  if (s.vic) out += vicModule(s);
  out += moduleOf("GLUE", 1, 0, 22 + 200, {});
  return out;
}

}  // namespace korv::test
