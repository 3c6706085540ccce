// The disassembler's work for one "Disassemble" on a fully loaded 64 KB image: tables, decode,
// verdicts, result lists, scans with the initial fields and the listing text.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "tests/support/code_images.h"
#include "disassembler/engine.h"

using korv::test::buildCodeImage;
using korv::test::buildRandomImage;

namespace {

// One whole engine run, as "Disassemble" makes it with the initial options and comments on.
[[gnu::noinline]] qsizetype runOnce(const QStringList& excludes, const TSCANFIELDS& fields) {
  OPCODEFILLER();
  COMMENTFILLER();
  PASS1(excludes);
  PASS2(true, true);
  PASS4(true, false, QString());
  PASS5(fields);
  const korv::TextLines listing = BUILDLISTING(true, true, true);
  benchmark::DoNotOptimize(listing.text().constData());
  return listing.count();
}

[[gnu::noinline]] qsizetype timedRuns(benchmark::State& state, const QStringList& excludes,
                                      const TSCANFIELDS& fields) {
  qsizetype lines = 0;
  for (auto _ : state) lines = runOnce(excludes, fields);
  return lines;
}

void engineRun(benchmark::State& state) {
  const QStringList excludes;  // nothing excluded: all 64 KB decode
  const TSCANFIELDS fields;
  runOnce(excludes, fields);  // the first run also builds the shared texts once
  const qsizetype lines = timedRuns(state, excludes, fields);
  state.counters["entries"] = IDN - 1;
  state.counters["references"] = IDNREF - 1;
  state.counters["lines"] = static_cast<double>(lines);
  double found = 0;
  for (int i = 0; i <= 27; ++i)
    if (const QStringList* l = RESULTLIST(i)) found += static_cast<double>(l->size());
  state.counters["results"] = found;
  state.counters["snippets"] = static_cast<double>(SOP_LIST.size());
}

void BM_EngineRun_Code(benchmark::State& state) {
  buildCodeImage();
  engineRun(state);
}

void BM_EngineRun_Random(benchmark::State& state) {
  buildRandomImage();
  engineRun(state);
}

// Two different code images in turn, so that no text of the last run can be kept.
void BM_EngineRun_CodeAlternating(benchmark::State& state) {
  std::vector<uint8_t> images[2];
  for (unsigned n = 0; n < 2; ++n) {
    buildCodeImage(100 + n);
    images[n].assign(MYC64BUFFER.span(1, 65536), MYC64BUFFER.span(1, 65536) + 65536);
  }
  const QStringList excludes;
  const TSCANFIELDS fields;
  runOnce(excludes, fields);
  int next = 0;
  for (auto _ : state) {
    state.PauseTiming();
    std::copy(images[next].begin(), images[next].end(), MYC64BUFFER.span(1, 65536));
    next ^= 1;
    state.ResumeTiming();
    runOnce(excludes, fields);
  }
}

}  // namespace

BENCHMARK(BM_EngineRun_CodeAlternating)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineRun_Code)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EngineRun_Random)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

namespace {

// The steps one by one on the code image, to see where the time goes.
void BM_Step(benchmark::State& state) {
  buildCodeImage();
  const QStringList excludes;
  const TSCANFIELDS fields;
  OPCODEFILLER();
  COMMENTFILLER();
  PASS1(excludes);
  PASS2(true, true);
  for (auto _ : state) {
    switch (state.range(0)) {
      case 0: OPCODEFILLER(); COMMENTFILLER(); break;
      case 1: PASS1(excludes); break;
      case 2: PASS1(excludes); PASS2(true, true); break;
      case 3: PASS4(true, false, QString()); break;
      case 4: PASS5(fields); break;
      case 5: benchmark::DoNotOptimize(BUILDLISTING(true, true, true).count()); break;
    }
  }
}

}  // namespace

BENCHMARK(BM_Step)->DenseRange(0, 5)->Unit(benchmark::kMillisecond);
