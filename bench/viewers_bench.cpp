// One full redraw of each viewer kind, from the memory image to the finished work bitmap.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>

#include "core/base.h"
#include "platform/ui.h"
#include "viewers/bitmaps.h"
#include "viewers/frame.h"
#include "viewers/screens.h"
#include "viewers/sprites.h"

namespace {

using namespace korv;
using namespace korv::viewers;

const HiresColors kHires{clBlack, clWhite};
const MultiColors kMulti{clBlack, clGray, clMedGray, clWhite};

// Busy bytes everywhere, so no view draws a flat field.
void fillImage() {
  for (long a = 0; a < 65536; ++a) memAt(a) = static_cast<uint8_t>((a * 13 + (a >> 8)) & 0xFF);
  for (long i = 1; i <= 1024; ++i) VICE_VICII[i] = static_cast<uint8_t>(i & 0x0F);
  VICE_VICII_BASE[34] = 0xF6;
  const uint32_t palette[16] = {0x000000, 0xFFFFFF, 0x68372B, 0x70A4B2, 0x6F3D86, 0x588D43, 0x352879, 0xB8C76F,
                                0x6F4F25, 0x433900, 0x9A6759, 0x444444, 0x6C6C6C, 0x9AD284, 0x6C5EB5, 0x959595};
  for (int i = 0; i < 16; ++i) {
    const uint32_t rgb = palette[i];
    C64COLORS[i] = static_cast<int32_t>(((rgb & 0xFF) << 16) | (rgb & 0xFF00) | ((rgb >> 16) & 0xFF));
  }
}

// The redraw as the window does it: the view, then the copy onto the tab picture.
template <typename Render>
void redraw(benchmark::State& state, QSize pictureSize, Render render) {
  fillImage();
  QImage picture = newWorkBitmap(pictureSize.width(), pictureSize.height());
  for (auto _ : state) {
    const QImage work = render();
    copyToPicture(picture, work);
    benchmark::DoNotOptimize(picture.constBits());
  }
}

void BM_SpriteGridHires(benchmark::State& s) {
  redraw(s, {441, 387}, [] { return sprites::renderMonoArea(3, kHires); });
}
void BM_SpriteGridMulti(benchmark::State& s) {
  redraw(s, {441, 387}, [] { return sprites::renderMultiArea(3, kMulti); });
}
void BM_BitmapHires(benchmark::State& s) {
  redraw(s, {320, 200}, [] { return bitmaps::renderMonoBitmap(2, kHires); });
}
void BM_BitmapMulti(benchmark::State& s) {
  redraw(s, {320, 200}, [] { return bitmaps::renderMultiBitmap(2, kMulti); });
}
void BM_BitmapKoala(benchmark::State& s) {
  redraw(s, {320, 200}, [] { return bitmaps::renderKoala(2, 1); });
}
void BM_ScreenHires(benchmark::State& s) {
  redraw(s, {320, 200}, [] { return screens::renderMonoScreen(1, 2, 3, kHires); });
}
void BM_ScreenMulti(benchmark::State& s) {
  redraw(s, {320, 200}, [] { return screens::renderMultiScreen(1, 2, 3, kMulti); });
}

// The same through a shown window: the colour boxes read, the progress bar stepped 64 times and
// the tab picture replaced.
void BM_SpriteWindowRedraw(benchmark::State& s) {
  fillImage();
  TForm_sprites form;
  form.show();
  QApplication::processEvents();
  for (auto _ : s) form.MONODRAWAREA(3);
}

BENCHMARK(BM_SpriteGridHires)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpriteGridMulti)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BitmapHires)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BitmapMulti)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BitmapKoala)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenHires)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScreenMulti)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SpriteWindowRedraw)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // The grid labels need fonts, so the views are drawn inside an application (offscreen).
  qputenv("QT_QPA_PLATFORM", "offscreen");
  korv::Application app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
