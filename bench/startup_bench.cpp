// Start-up without the splash's two waits: from creating the splash until the main window is
// shown, once in a fresh process and then warm.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <cstdio>

#include "core/mysplash.h"
#include "core/unit1.h"
#include "platform/ui.h"

namespace {

void startAndShow() {
  START_WINDOWS();
  Form1->show();
  QApplication::processEvents();
}

void tearDown() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  DESTROY_ALL_WINDOWS();
}

void BM_StartUpWithoutWaits(benchmark::State& state) {
  for (auto _ : state) {
    startAndShow();
    state.PauseTiming();
    tearDown();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartUpWithoutWaits)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  korv::Application app(argc, argv);
  int waits = 0;
  SPLASH_WAIT = [&waits](int) { ++waits; };
  QElapsedTimer t;
  t.start();
  startAndShow();
  std::printf("first start-up in this process: %.1f ms without the %d waits of the splash\n",
              t.nsecsElapsed() / 1e6, waits);
  tearDown();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
