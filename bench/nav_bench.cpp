// Navigation on a full 64 KB listing of realistic code: one navigation step in the shown
// disassembler window (RAMJUMPER to an address near the end: search, bar, markers, window
// repaint, arrows, all painted), the address search (found near the end, and not found at all,
// which runs the whole second pass), the navigation bar with its markers and the jump arrows.
// The first call of each in a fresh process is timed apart and printed before the warm figures.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QCoreApplication>
#include <cstdio>

#include "tests/support/code_images.h"
#include "core/unit1.h"
#include "disassembler/diss.h"
#include "disassembler/engine.h"
#include "disassembler/navigation.h"
#include "platform/hexconv.h"
#include "platform/ui.h"

using namespace korv;

namespace {

TextLines gListing;

// The code image disassembled in the shown window, with the listing page in front; the
// listing as the window shows it.
void prepare() {
  korv::test::buildCodeImage();
  IGNORELIST.clear();
  Form_diss->RadioButton6->setChecked(true);  // comments on
  Form_diss->resize(798, 525);
  Form_diss->show();
  Form_diss->Button1->click();
  Form_diss->PageControl1->setCurrentWidget(Form_diss->TabSheet2);
  QCoreApplication::processEvents();
  gListing = Form_diss->SynEdit1->lines();
}

// An address whose line stands near the end of the listing.
QString nearTheEnd() {
  for (int i = gListing.count() - 40; i > 0; --i)
    if (gListing.line(i).startsWith(u'$')) return gListing.line(i).left(5).toString();
  return "$FF00";
}

// Lines 20001 to 20040 in view at font size 9.
ArrowView arrowView() {
  ArrowView v;
  v.minLine = 20001;
  v.linesShown = 40;
  v.charHigh = charHighFor(9);
  v.paneHeight = 40 * 16 + 4;
  v.penWidth = 2;
  return v;
}

QString gNearEnd, gNearEnd2;

int32_t searchFound() { return locateLine(nearTheEnd(), linesOf(gListing)); }
// A text that no line begins with and that no line holds: both passes run over every line.
int32_t searchMissing() { return locateLine("$10010", linesOf(gListing)); }
QImage barWithMarkers() {
  QImage pic = barPictureOf(navigationBarImage({0x748B45, 0xAACD66, 0xC6EE76, 0x808080, 0x000000}));
  drawPreviewMarker(pic, 0x0810);
  drawPositionMarker(pic, 0xC000);
  return pic;
}
QImage arrows() { return arrowPicture(arrowView()); }

// One navigation step, alternating between two addresses near the end so that every step
// moves the listing.
void navigationStep() {
  static bool other = false;
  other = !other;
  RAMJUMPER(1, 0, other ? gNearEnd : gNearEnd2);
}
void BM_NavigationStep(benchmark::State& state) {
  for (auto _ : state) navigationStep();
  state.counters["lines"] = static_cast<double>(gListing.count());
}
BENCHMARK(BM_NavigationStep)->Unit(benchmark::kMillisecond);

void BM_BarAndMarkersInTheWindow(benchmark::State& state) {
  for (auto _ : state) {
    BITDRAW();
    TRIANGLEDRAW();
  }
}
BENCHMARK(BM_BarAndMarkersInTheWindow)->Unit(benchmark::kMicrosecond);

void BM_GutterDrawInTheWindow(benchmark::State& state) {
  for (auto _ : state) GUTTERDRAW();
}
BENCHMARK(BM_GutterDrawInTheWindow)->Unit(benchmark::kMicrosecond);

// The window's repaint alone, the largest part of a step.
void BM_WindowRepaint(benchmark::State& state) {
  for (auto _ : state) Form_diss->repaint();
}
BENCHMARK(BM_WindowRepaint)->Unit(benchmark::kMillisecond);

void BM_SearchNearTheEnd(benchmark::State& state) {
  const QString t = nearTheEnd();
  for (auto _ : state) benchmark::DoNotOptimize(locateLine(t, linesOf(gListing)));
  state.counters["lines"] = static_cast<double>(gListing.count());
}
BENCHMARK(BM_SearchNearTheEnd)->Unit(benchmark::kMicrosecond);

void BM_SearchNotFound(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(searchMissing());
}
BENCHMARK(BM_SearchNotFound)->Unit(benchmark::kMicrosecond);

void BM_BarWithMarkers(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(barWithMarkers().constBits());
}
BENCHMARK(BM_BarWithMarkers)->Unit(benchmark::kMicrosecond);

void BM_ArrowPicture(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(arrows().constBits());
  state.counters["references"] = IDNREF - 1;
}
BENCHMARK(BM_ArrowPicture)->Unit(benchmark::kMicrosecond);

template <typename F>
void timeFirst(const char* what, F f) {
  QElapsedTimer t;
  t.start();
  f();
  std::printf("first call in this process: %-22s %8.3f ms\n", what, static_cast<double>(t.nsecsElapsed()) / 1e6);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  korv::Application app(argc, argv);
  CREATE_ALL_WINDOWS();
  prepare();
  gNearEnd = nearTheEnd();
  gNearEnd2 = "$" + intToHex(positionValue(gNearEnd) - 0x100, 4);
  timeFirst("navigation step", [] { navigationStep(); });
  timeFirst("BITDRAW + TRIANGLEDRAW", [] { BITDRAW(); TRIANGLEDRAW(); });
  timeFirst("GUTTERDRAW", [] { GUTTERDRAW(); });
  timeFirst("search, found", [] { benchmark::DoNotOptimize(searchFound()); });
  timeFirst("search, not found", [] { benchmark::DoNotOptimize(searchMissing()); });
  timeFirst("bar with markers", [] { benchmark::DoNotOptimize(barWithMarkers().constBits()); });
  timeFirst("arrow picture", [] { benchmark::DoNotOptimize(arrows().constBits()); });
  std::printf("listing lines: %lld, entries: %d, references: %d\n", static_cast<long long>(gListing.count()), IDN - 1,
              IDNREF - 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  DESTROY_ALL_WINDOWS();
  return 0;
}
