// A full snapshot load with both hex grid fills, and what the hex window costs in memory.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <fstream>
#include <string>

#include "core/base.h"
#include "core/loaders.h"
#include "core/viewhex.h"
#include "platform/ui.h"

namespace {

// Builds a zero-filled buffer of 58 + 22 + 4 + 65536 + 2000 bytes with the six-byte tag at offset
// 58. The 65536 memory bytes start at offset 84 and follow (i * 13 + (i >> 8)) & 0xFF, so
// neighbouring bytes differ; for example, i = 256 gives 3328 + 1 = 3329, which is 1 after the
// mask.
QByteArray snapshot() {
  QByteArray raw(58 + 22 + 4 + 65536 + 2000, '\0');
  raw.replace(58, 6, "C64MEM");
  for (int i = 0; i < 65536; ++i) raw[58 + 26 + i] = static_cast<char>((i * 13 + (i >> 8)) & 0xFF);
  return raw;
}

// The second field of /proc/self/statm is resident pages, taken as 4 KB each. If the file cannot
// be read, both stay 0 and this returns 0.
long residentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * 4;
}

void BM_SnapshotLoad(benchmark::State& state) {
  const QByteArray raw = snapshot();
  for (auto _ : state) {
    korv::LOAD_VSF_BYTES(raw);
    FILL_HEXVIEW_GRID_16();
    FILL_HEXVIEW_GRID_32();
  }
}
BENCHMARK(BM_SnapshotLoad)->Unit(benchmark::kMillisecond);

// The load runs once, outside the loop, so only the two grid fills are timed.
void BM_BothGridFills(benchmark::State& state) {
  korv::LOAD_VSF_BYTES(snapshot());
  for (auto _ : state) {
    FILL_HEXVIEW_GRID_16();
    FILL_HEXVIEW_GRID_32();
  }
}
BENCHMARK(BM_BothGridFills)->Unit(benchmark::kMillisecond);

// Nothing is loaded here: this refreshes whatever main left in the hex window.
void BM_BothGridRefreshes(benchmark::State& state) {
  for (auto _ : state) {
    DO_UPDATE_GRID16();
    DO_UPDATE_GRID32();
  }
}
BENCHMARK(BM_BothGridRefreshes)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  korv::Application app(argc, argv);
  // Taken before the window exists, so the difference covers its creation, the load, both fills
  // and the show.
  const long before = residentKb();
  form_viewhex = new Tform_viewhex;
  korv::LOAD_VSF_BYTES(snapshot());
  FILL_HEXVIEW_GRID_16();
  FILL_HEXVIEW_GRID_32();
  form_viewhex->show();
  // Lets the show's pending events run before memory is read again.
  QApplication::processEvents();
  const long after = residentKb();
  std::printf("hex window with both grids filled: %.1f MB resident\n", (after - before) / 1024.0);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Deleted only after the benchmarks, since they work on this window.
  delete form_viewhex;
  return 0;
}
