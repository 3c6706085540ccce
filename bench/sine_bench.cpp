// One full redraw of the sine plot (grid, labels, 16384 dots, copy into the picture) and one
// WAV image of the whole 64 KB.
#include <benchmark/benchmark.h>

#include <QByteArray>
#include <cmath>

#include "core/base.h"
#include "platform/ui.h"
#include "sine/view_sine.h"

namespace {

// Each byte is 128 + 120 * sin(a / 37), which stays within 8 to 248 and so fits a uint8_t.
void fillMemory() {
  for (int a = 0; a <= 0xFFFF; ++a) memAt(a) = static_cast<uint8_t>(128 + 120 * std::sin(a / 37.0));
}

void BM_DrawGridMain(benchmark::State& state) {
  fillMemory();
  // The global is set because the loop reads the picture through it. Row 1 is chosen before any
  // redraw.
  Formview_sine = new TFormview_sine;
  Formview_sine->ListBox1->setCurrentRow(1);
  for (auto _ : state) {
    DRAWGRIDMAIN();
    benchmark::DoNotOptimize(Formview_sine->Image1->picture().constBits());
  }
  delete Formview_sine;
  // Cleared after the delete so the global never points at the freed window.
  Formview_sine = nullptr;
}
BENCHMARK(BM_DrawGridMain)->Unit(benchmark::kMillisecond);

void BM_BuildWav64K(benchmark::State& state) {
  fillMemory();
  for (auto _ : state) {
    QByteArray wav = BUILD_WAV_IMAGE(MYC64BUFFER.span(1, 65536), 65536, 4410);
    benchmark::DoNotOptimize(wav.data());
  }
}
BENCHMARK(BM_BuildWav64K)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // The offscreen platform lets the windows work without a display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  korv::Application app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
