#include "tests/support/fixtures.h"

#include <QDir>
#include <QFile>
#include <csignal>
#include <sys/resource.h>

namespace korv::test {

TempDir::TempDir() = default;

QString TempDir::path(const QString& name) const { return dir_.filePath(name); }

QString TempDir::write(const QString& name, const QByteArray& content) const {
  const QString p = path(name);
  QFile f(p);
  f.open(QIODevice::WriteOnly);
  f.write(content);
  return p;
}

QStringList TempDir::entries() const {
  return QDir(dir_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                     QDir::Name);
}

FileSizeLimit::FileSizeLimit(long long bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  previous_ = limit.rlim_cur;
  // Past the limit the kernel also sends SIGXFSZ, which would end the process; ignored, the
  // write just fails.
  previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
  limit.rlim_cur = static_cast<rlim_t>(bytes);
  setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = static_cast<rlim_t>(previous_);
  setrlimit(RLIMIT_FSIZE, &limit);
  std::signal(SIGXFSZ, previousHandler_);
}

QByteArray readFile(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

QByteArray bytes(std::initializer_list<int> values) {
  QByteArray b;
  for (int v : values) b.append(static_cast<char>(v));
  return b;
}

QByteArray makePrg(int loadAddress, const QByteArray& data) {
  return bytes({loadAddress & 0xFF, (loadAddress >> 8) & 0xFF}) + data;
}

namespace {
QByteArray moduleHeader(const char* name, int size) {
  QByteArray h(22, '\0');
  for (int i = 0; name[i] && i < 16; ++i) h[i] = name[i];
  h[16] = 1;
  h[17] = 0;
  for (int i = 0; i < 4; ++i) h[18 + i] = static_cast<char>((size >> (8 * i)) & 0xFF);
  return h;
}
}  // namespace

QByteArray makeSnapshot(const SnapshotContent& s) {
  // File header: magic, version and machine name, 58 bytes in all.
  QByteArray out("VICE Snapshot File\032");
  out.append(static_cast<char>(1));
  out.append(static_cast<char>(1));
  QByteArray machine(16, '\0');
  machine.replace(0, 3, "C64");
  out += machine;
  out += QByteArray(58 - out.size(), '\0');
  if (s.mainCpu) {
    QByteArray m = moduleHeader("MAINCPU", 22 + 20);
    QByteArray body(20, '\0');
    body[0] = 0;  // clock
    body[4] = static_cast<char>(s.a);
    body[5] = static_cast<char>(s.x);
    body[6] = static_cast<char>(s.y);
    body[7] = static_cast<char>(0xFF);  // stack pointer
    body[8] = static_cast<char>(s.pc & 0xFF);
    body[9] = static_cast<char>(s.pc >> 8);
    out += m + body;
  }
  {
    QByteArray body;
    body.append(static_cast<char>(s.portData));
    body.append(static_cast<char>(s.portDir));
    body.append(static_cast<char>(1));
    body.append(static_cast<char>(1));
    body += s.ram;
    out += moduleHeader("C64MEM", 22 + body.size()) + body;
  }
  if (s.cia1) out += moduleHeader("CIA1", 22 + 40) + s.cia1Regs + QByteArray(24, '\0');
  if (s.cia2) out += moduleHeader("CIA2", 22 + 40) + s.cia2Regs + QByteArray(24, '\0');
  if (s.vic) {
    QByteArray body(1141 - 22, '\0');
    body.replace(65 - 22, 1024, s.colorRam);
    body += s.vicRegs;
    body += QByteArray(64, '\0');
    out += moduleHeader("VIC-II", 22 + body.size()) + body;
  }
  return out;
}

}  // namespace korv::test
