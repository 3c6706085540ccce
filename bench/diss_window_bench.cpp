// "Disassemble" on a full 64 KB image, from the click until the listing stands painted in the
// pane of the shown window; and the pane alone taking a listing of that size.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <algorithm>
#include <chrono>
#include <cstdint>

#include "core/base.h"
#include "tests/support/code_images.h"
#include "core/unit1.h"
#include "disassembler/diss.h"
#include "platform/ui.h"

namespace {

using korv::test::buildMixedImage;

// Every address loaded with NOP: one listing line for each of the 65,536 entries.
void fillNops() {
  for (long a = 0; a < 65536; ++a) {
    memAt(a) = 0xEA;
    MYC64BUFFERTYPE[a + 1] = 1;
  }
}

void runDisassemble(benchmark::State& state, bool defaultExcludes, void (*fill)() = buildMixedImage) {
  fill();
  if (defaultExcludes)
    IGNORELISTRESET();
  else
    IGNORELIST.clear();
  // The listing page in front, so that every run ends with the listing painted.
  Form_diss->PageControl1->setCurrentWidget(Form_diss->TabSheet2);
  Form_diss->show();
  QCoreApplication::processEvents();
  for (auto _ : state) {
    Form_diss->Button1->click();
    // Let the pane paint what it was given.
    QCoreApplication::processEvents();
  }
  state.counters["lines"] = Form_diss->SynEdit1->lineCount();
}

void BM_DisassembleToListingShown(benchmark::State& state) { runDisassemble(state, false); }
BENCHMARK(BM_DisassembleToListingShown)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_DisassembleDefaultExcludes(benchmark::State& state) { runDisassemble(state, true); }
BENCHMARK(BM_DisassembleDefaultExcludes)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_DisassembleAllNops(benchmark::State& state) { runDisassemble(state, false, fillNops); }
BENCHMARK(BM_DisassembleAllNops)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_ListingPaneTakesText(benchmark::State& state) {
  buildMixedImage();
  IGNORELIST.clear();
  Form_diss->PageControl1->setCurrentWidget(Form_diss->TabSheet2);
  Form_diss->show();
  Form_diss->Button1->click();
  const std::shared_ptr<const korv::TextLines> lines = Form_diss->SynEdit1->listing();
  for (auto _ : state) {
    Form_diss->showListing(lines);
    QCoreApplication::processEvents();
  }
  state.counters["lines"] = static_cast<double>(lines->count());
  // The memory of the listing against the size of its text (two bytes a character).
  const double textBytes = static_cast<double>(lines->text().size()) * 2;
  state.counters["text_MB"] = textBytes / 1e6;
  state.counters["memory_per_text"] = static_cast<double>(lines->memoryBytes()) / textBytes;
}
BENCHMARK(BM_ListingPaneTakesText)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// One Page Down in the full listing, from the key to the pane painted; the slowest step is
// reported beside the mean. At the end of the listing the caret goes back to the top.
void BM_PageDownPainted(benchmark::State& state) {
  fillNops();
  IGNORELIST.clear();
  Form_diss->PageControl1->setCurrentWidget(Form_diss->TabSheet2);
  Form_diss->show();
  Form_diss->Button1->click();
  QCoreApplication::processEvents();
  korv::ListingView* view = Form_diss->SynEdit1;
  view->setFocus();
  view->moveCaretToLine(0);
  double slowest = 0;
  int over16 = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    QKeyEvent down(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(view, &down);
    QKeyEvent up(QEvent::KeyRelease, Qt::Key_PageDown, Qt::NoModifier);
    QApplication::sendEvent(view, &up);
    view->viewport()->repaint();
    const double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.SetIterationTime(s);
    slowest = std::max(slowest, s * 1000);
    over16 += s > 0.016;
    if (view->caretLine() >= view->lineCount() - 1) view->moveCaretToLine(0);
  }
  state.counters["slowest_ms"] = slowest;
  state.counters["steps_over_16ms"] = over16;
  state.counters["lines"] = view->lineCount();
}
BENCHMARK(BM_PageDownPainted)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(200)->Repetitions(3);

}  // namespace

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  korv::Application app(argc, argv);
  CREATE_ALL_WINDOWS();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  DESTROY_ALL_WINDOWS();
  return 0;
}
