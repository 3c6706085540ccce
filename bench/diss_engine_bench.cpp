// The disassembler's work for one "Disassemble" on a fully loaded 64 KB image: tables, decode,
// verdicts, result lists, scans with the initial fields and the listing text.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "disassembler/engine.h"

namespace {

// Realistic code: routines of loads, stores, arithmetic and short loops, calls and jumps to
// instruction starts elsewhere in the image, returns, and now and then a short table of data.
void buildCodeImage(unsigned seed = 64) {
  std::mt19937 rng(seed);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
  static const int ops1[] = {0xE8, 0xC8, 0xCA, 0x88, 0x18, 0x38, 0x48, 0x68, 0xAA, 0xA8, 0x8A, 0x98, 0x0A, 0x4A};
  static const int ops2[] = {0xA9, 0xA2, 0xA0, 0x85, 0xA5, 0xC9, 0x29, 0x09, 0x69, 0xE9, 0xB1, 0x91, 0x86, 0xE6};
  static const int ops3[] = {0xAD, 0x8D, 0xBD, 0x9D, 0xB9, 0x99, 0xAE, 0x8E, 0xCD, 0xEE, 0xCE, 0x2C};
  static const int branches[] = {0xD0, 0xF0, 0x10, 0x30, 0x90, 0xB0};
  static const int ioPages[] = {0xD0, 0xD4, 0xDC, 0xDD, 0x04, 0x05, 0xD8, 0x07};
  std::vector<int> starts;
  int a = 0;
  auto put = [&](int v) {
    if (a <= 0xFFFF) {
      memAt(a) = static_cast<uint8_t>(v);
      MYC64BUFFERTYPE[a + 1] = 1;
    }
    ++a;
  };
  while (a <= 0xFFFF) {
    starts.push_back(a);
    const int kind = pick(100);
    if (kind < 20) {
      put(ops1[pick(14)]);
    } else if (kind < 45) {
      put(ops2[pick(14)]);
      put(pick(256));
    } else if (kind < 70) {
      put(ops3[pick(12)]);
      put(pick(256));
      put(pick(3) == 0 ? ioPages[pick(8)] : pick(256));
    } else if (kind < 82) {
      put(branches[pick(6)]);
      put(pick(2) ? 0x100 - 2 - pick(30) : 2 + pick(20));
    } else if (kind < 90) {
      const int target = starts[static_cast<std::size_t>(pick(static_cast<int>(starts.size())))];
      put(pick(3) ? 0x20 : 0x4C);
      put(target & 0xFF);
      put(target >> 8);
    } else if (kind < 93) {
      const int target = pick(0x10000);  // forward or into operands: all three verdicts
      put(0x20);
      put(target & 0xFF);
      put(target >> 8);
    } else if (kind < 97) {
      put(pick(2) ? 0x60 : 0x40);
    } else {
      for (int n = 3 + pick(20); n > 0; --n) put(pick(256));
    }
  }
}

void buildRandomImage() {
  std::mt19937 rng(7);
  for (int a = 0; a <= 0xFFFF; ++a) {
    memAt(a) = static_cast<uint8_t>(rng());
    MYC64BUFFERTYPE[a + 1] = 1;
  }
}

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
