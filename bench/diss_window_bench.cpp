// "Disassemble" on a full 64 KB image, from the click until the listing stands painted in the
// pane of the shown window; and the pane alone taking a listing of that size.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdint>

#include "core/base.h"
#include "core/unit1.h"
#include "disassembler/diss.h"
#include "platform/ui.h"

namespace {

// Every address loaded, filled with a fixed pseudo-random mix, so that the decoder meets code,
// data, jumps and branches everywhere.
void fillImage() {
  uint32_t seed = 12345;
  for (long a = 0; a < 65536; ++a) {
    seed = seed * 1103515245u + 12345u;
    memAt(a) = static_cast<uint8_t>(seed >> 16);
    MYC64BUFFERTYPE[a + 1] = 1;
  }
}

// Every address loaded with NOP: one listing line for each of the 65,536 entries.
void fillNops() {
  for (long a = 0; a < 65536; ++a) {
    memAt(a) = 0xEA;
    MYC64BUFFERTYPE[a + 1] = 1;
  }
}

void runDisassemble(benchmark::State& state, bool defaultExcludes, void (*fill)() = fillImage) {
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
  fillImage();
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
}
BENCHMARK(BM_ListingPaneTakesText)->Unit(benchmark::kMillisecond)->MinTime(2.0);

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
