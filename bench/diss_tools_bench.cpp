// The listing's tools in the shown disassembler window on a full 64 KB image: Quicksearch
// "RAM Range" over the whole listing, "1st Byte" with Autobusy "Yes" (exclude line, re-run,
// listing shown, jump) and the Code Shaker, each through its menu entry. The first use of each
// in a fresh process is timed apart and printed before the warm figures.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdint>
#include <cstdio>

#include "core/base.h"
#include "tests/support/code_images.h"
#include "core/unit1.h"
#include "disassembler/diss.h"
#include "platform/ui.h"

namespace {

using korv::test::buildMixedImage;

korv::ListingView* listing() { return Form_diss->SynEdit1; }

// Selects the five characters of the address text that begins the first line at or after `from`.
void selectAddressFrom(int from) {
  for (int i = from; i < listing()->lineCount(); ++i) {
    if (listing()->line(i).startsWith(u'$')) {
      listing()->setCaret(i, 0);
      listing()->setCaret(i, 5, true);
      return;
    }
  }
}

void ramRangeWholeImage() {
  listing()->selectAll();
  Form_diss->MenuItem50->trigger();
  QCoreApplication::processEvents();
}

void firstByteAutobusy() {
  selectAddressFrom(listing()->lineCount() / 2);
  Form_diss->MenuItem44->trigger();
  QCoreApplication::processEvents();
}

// The selection stays on the address: the shaker changes only the preview pane.
void codeShaker() { Form_diss->MenuItem42->trigger(); }
void codeShakerPainted() {
  codeShaker();
  QCoreApplication::processEvents();
}

double timedOnce(void (*step)()) {
  QElapsedTimer t;
  t.start();
  step();
  return static_cast<double>(t.nsecsElapsed()) / 1e6;
}

void BM_QuicksearchRamRangeWholeImage(benchmark::State& state) {
  for (auto _ : state) ramRangeWholeImage();
  state.counters["found"] = static_cast<double>(QUICKSEARCH.size());
}
BENCHMARK(BM_QuicksearchRamRangeWholeImage)->Unit(benchmark::kMillisecond);

void BM_FirstByteAutobusy(benchmark::State& state) {
  const QStringList excludes = IGNORELIST;
  for (auto _ : state) {
    firstByteAutobusy();
    state.PauseTiming();
    IGNORELIST = excludes;  // one line more each time would sort a growing list
    state.ResumeTiming();
  }
  state.counters["lines"] = listing()->lineCount();
}
BENCHMARK(BM_FirstByteAutobusy)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_CodeShaker(benchmark::State& state) {
  selectAddressFrom(listing()->lineCount() / 3);
  QCoreApplication::processEvents();
  for (auto _ : state) codeShaker();
}
BENCHMARK(BM_CodeShaker)->Unit(benchmark::kMicrosecond);

// The same with the preview pane painted afterwards.
void BM_CodeShakerPainted(benchmark::State& state) {
  selectAddressFrom(listing()->lineCount() / 3);
  QCoreApplication::processEvents();
  for (auto _ : state) codeShakerPainted();
}
BENCHMARK(BM_CodeShakerPainted)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  korv::Application app(argc, argv);
  CREATE_ALL_WINDOWS();
  buildMixedImage();
  IGNORELIST.clear();
  Form_diss->PageControl1->setCurrentWidget(Form_diss->TabSheet2);
  Form_diss->show();
  QCoreApplication::processEvents();
  Form_diss->Button1->click();
  QCoreApplication::processEvents();
  // First use of each tool in this process, before anything warmed it up.
  const double range = timedOnce(ramRangeWholeImage);
  const double firstByte = timedOnce(firstByteAutobusy);
  selectAddressFrom(listing()->lineCount() / 3);
  QCoreApplication::processEvents();
  const double shaker = timedOnce(codeShaker);
  std::printf("first use: RAM Range %.2f ms, 1st Byte with Autobusy %.2f ms, Code Shaker %.3f ms\n", range,
              firstByte, shaker);
  IGNORELIST.clear();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  DESTROY_ALL_WINDOWS();
  return 0;
}
