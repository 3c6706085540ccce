// Repaints of the picture control as the windows cause them: the sine plot's 8256-pixel picture
// scrolled by one step and repainted where it is visible, at the window's design height and
// stretched higher, against a repaint of the whole picture; and a viewer tab's picture.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QScrollBar>
#include <cmath>
#include <cstdio>

#include "core/base.h"
#include "platform/ui.h"
#include "sine/view_sine.h"
#include "viewers/sprites.h"

namespace {

void fillMemory() {
  for (int a = 0; a <= 0xFFFF; ++a) memAt(a) = static_cast<uint8_t>(128 + 120 * std::sin(a / 37.0));
}

// The sine window shown with a plot drawn, `extraHeight` pixels higher than designed.
TFormview_sine* showSine(int extraHeight) {
  auto* form = new TFormview_sine;
  Formview_sine = form;
  form->resize(form->width(), form->height() + extraHeight);
  form->show();
  form->ListBox1->setCurrentRow(1);
  QApplication::processEvents();
  return form;
}

void closeSine() {
  delete Formview_sine;
  Formview_sine = nullptr;
}

// One scroll step sideways: the view moves and only the strip that came into view is painted.
void scrollStep(TFormview_sine* form, int& step) {
  QScrollBar* bar = form->ScrollBox1->horizontalScrollBar();
  step = (step + 1) % 64;
  bar->setValue(step * 97);
  QApplication::processEvents();
}

void visibleRepaint(TFormview_sine* form) {
  form->Image1->repaint(form->Image1->visibleRegion());
}

void wholeRender(TFormview_sine* form, QImage& target) { form->Image1->render(&target); }

void BM_SineScrollStep(benchmark::State& state) {
  TFormview_sine* form = showSine(static_cast<int>(state.range(0)));
  int step = 0;
  for (auto _ : state) scrollStep(form, step);
  closeSine();
}
BENCHMARK(BM_SineScrollStep)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_SineVisibleRepaint(benchmark::State& state) {
  TFormview_sine* form = showSine(static_cast<int>(state.range(0)));
  for (auto _ : state) visibleRepaint(form);
  state.counters["visible_width"] = form->ScrollBox1->viewport()->width();
  closeSine();
}
BENCHMARK(BM_SineVisibleRepaint)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_SineWholeRender(benchmark::State& state) {
  TFormview_sine* form = showSine(static_cast<int>(state.range(0)));
  QImage target(form->Image1->size(), QImage::Format_RGB32);
  for (auto _ : state) {
    wholeRender(form, target);
    benchmark::DoNotOptimize(target.constBits());
  }
  closeSine();
}
BENCHMARK(BM_SineWholeRender)->Arg(0)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_SpriteTabRepaint(benchmark::State& state) {
  TForm_sprites form;
  form.resize(900, 600);
  form.show();
  QApplication::processEvents();
  for (auto _ : state) form.Image1->repaint();
}
BENCHMARK(BM_SpriteTabRepaint)->Unit(benchmark::kMicrosecond);

template <typename F>
void timeFirst(const char* what, F f) {
  QElapsedTimer t;
  t.start();
  f();
  std::printf("first call in this process: %-28s %8.3f ms\n", what, static_cast<double>(t.nsecsElapsed()) / 1e6);
}

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  korv::Application app(argc, argv);
  fillMemory();
  {
    TFormview_sine* form = showSine(0);
    int step = 0;
    timeFirst("sine scroll step", [&] { scrollStep(form, step); });
    timeFirst("sine visible repaint", [&] { visibleRepaint(form); });
    QImage target(form->Image1->size(), QImage::Format_RGB32);
    timeFirst("sine whole render", [&] { wholeRender(form, target); });
    closeSine();
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
