// Navigation on a full 64 KB listing of realistic code: the address search (found near the end,
// and not found at all, which runs the whole second pass), the navigation bar with its markers
// and the jump arrows' picture. The first call of each in a fresh process is timed apart and
// printed before the warm figures.
#include <benchmark/benchmark.h>

#include <QElapsedTimer>
#include <QGuiApplication>
#include <cstdio>

#include "bench/code_image.h"
#include "disassembler/engine.h"
#include "disassembler/navigation.h"

using namespace korv;

namespace {

TextLines gListing;

void prepare() {
  korv::bench::buildCodeImage();
  OPCODEFILLER();
  COMMENTFILLER();
  PASS1({});
  PASS2(true, true);
  PASS4(true, false, QString());
  gListing = BUILDLISTING(true, true, true);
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
  QGuiApplication app(argc, argv);
  prepare();
  timeFirst("search, found", [] { benchmark::DoNotOptimize(searchFound()); });
  timeFirst("search, not found", [] { benchmark::DoNotOptimize(searchMissing()); });
  timeFirst("bar with markers", [] { benchmark::DoNotOptimize(barWithMarkers().constBits()); });
  timeFirst("arrow picture", [] { benchmark::DoNotOptimize(arrows().constBits()); });
  std::printf("listing lines: %lld, entries: %d, references: %d\n", static_cast<long long>(gListing.count()), IDN - 1,
              IDNREF - 1);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
