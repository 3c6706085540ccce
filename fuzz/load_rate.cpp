// Loads every program file and snapshot of the seed corpus over and over for about a second
// each and prints how many loads a second the build manages: loads must be cheap enough for
// fuzzing to cover many inputs. Usage: korv_load_rate corpus-dir [seconds]
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "core/base.h"
#include "core/loaders.h"
#include "platform/filereader.h"

namespace {

QList<QByteArray> seeds(const QString& dir, int64_t limit) {
  QList<QByteArray> out;
  for (const QFileInfo& f : QDir(dir).entryInfoList(QDir::Files, QDir::Name))
    out << korv::readFileBytes(f.filePath(), limit).bytes;
  return out;
}

template <typename Load>
void measure(const char* what, const QList<QByteArray>& inputs, double seconds, Load load) {
  if (inputs.isEmpty()) {
    std::printf("%s: no seed files\n", what);
    return;
  }
  using Clock = std::chrono::steady_clock;
  // The first load of a fresh process pays for touching the tables' pages.
  const auto first = Clock::now();
  load(inputs.front());
  const double firstMs = std::chrono::duration<double, std::milli>(Clock::now() - first).count();
  long loads = 0;
  const auto start = Clock::now();
  double elapsed = 0;
  while (elapsed < seconds) {
    for (const QByteArray& in : inputs) load(in);
    loads += inputs.size();
    elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  }
  std::printf("%s: first load %.2f ms, then %.0f loads/second (%ld loads over %d seeds)\n", what, firstMs,
              loads / elapsed, loads, static_cast<int>(inputs.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s corpus-dir [seconds]\n", argv[0]);
    return 2;
  }
  const QString corpus = QString::fromLocal8Bit(argv[1]);
  const double seconds = argc > 2 ? std::atof(argv[2]) : 1.0;
  const auto loadPrg = [](const QByteArray& in) {
    RESET_SHARED_STATE();
    if (korv::CHECK_PRG(in).isEmpty()) korv::LOAD_PRG_BYTES(in);
  };
  const auto loadVsf = [](const QByteArray& in) {
    RESET_SHARED_STATE();
    if (korv::CHECK_VSF(in).isEmpty()) korv::LOAD_VSF_BYTES(in);
  };
  const QList<QByteArray> prgs = seeds(corpus + "/prg", korv::PRG_LIMIT);
  const QList<QByteArray> vsfs = seeds(corpus + "/vsf", korv::VSF_LIMIT);
  measure("program file seeds", prgs, seconds, loadPrg);
  measure("snapshot seeds", vsfs, seconds, loadVsf);
  // The longest inputs the file reader lets through: a program file from $0000 and a
  // snapshot padded with zeros.
  measure("longest program file", {QByteArray(korv::PRG_LIMIT, '\x11').replace(0, 2, QByteArray(2, '\0'))}, seconds,
          loadPrg);
  if (!vsfs.isEmpty()) {
    QByteArray longest = vsfs.front();
    if (longest.size() < korv::VSF_LIMIT) longest.append(QByteArray(korv::VSF_LIMIT - longest.size(), '\0'));
    measure("longest snapshot", {longest}, seconds, loadVsf);
  }
  return 0;
}
