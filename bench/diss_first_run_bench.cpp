// The first "Disassemble" of a process, which is the run every user waits for: each iteration
// starts this program afresh as a child that makes exactly one first run and reports its
// times, so nothing of an earlier run (tables touched, texts built) can help it. The child
// also reports a second, warm run for comparison.
//
//   diss_first_run_bench --child=engine-code|engine-random|window-code|window-random
//
// runs one child by hand and prints its figures.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include <sys/resource.h>

#include "tests/support/code_images.h"
#include "core/unit1.h"
#include "disassembler/diss.h"
#include "disassembler/engine.h"
#include "platform/ui.h"

using korv::test::buildCodeImage;
using korv::test::buildRandomImage;

namespace {

using Clock = std::chrono::steady_clock;
double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// Page faults of the process so far: each is a page of memory touched for the first time.
double pageFaults() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return static_cast<double>(u.ru_minflt + u.ru_majflt);
}

// One engine run step by step, as "Disassemble" makes it with the initial options.
void engineSteps(std::map<std::string, double>& out, const std::string& prefix) {
  const TSCANFIELDS fields;
  const auto start = Clock::now();
  const double faults = pageFaults();
  auto t = Clock::now();
  OPCODEFILLER();
  COMMENTFILLER();
  out[prefix + "tables"] = msSince(t);
  t = Clock::now();
  PASS1(QStringList());
  out[prefix + "pass1"] = msSince(t);
  out[prefix + "pass1_faults"] = pageFaults() - faults;
  t = Clock::now();
  PASS2(true, true);
  out[prefix + "pass2"] = msSince(t);
  t = Clock::now();
  PASS4(true, false, QString());
  out[prefix + "pass4"] = msSince(t);
  t = Clock::now();
  PASS5(fields);
  out[prefix + "pass5"] = msSince(t);
  t = Clock::now();
  const korv::TextLines listing = BUILDLISTING(false, true, true);
  out[prefix + "listing"] = msSince(t);
  out[prefix + "engine"] = msSince(start);
  out[prefix + "engine_faults"] = pageFaults() - faults;
  out["lines"] = listing.count();
}

int child(int argc, char** argv, const std::string& what) {
  const bool random = what.find("random") != std::string::npos;
  const auto startUp = Clock::now();
  std::map<std::string, double> out;
  if (what.rfind("engine", 0) == 0) {
    random ? buildRandomImage() : buildCodeImage();
    engineSteps(out, "first_");
    engineSteps(out, "warm_");
  } else {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    korv::Application app(argc, argv);
    CREATE_ALL_WINDOWS();
    out["startup"] = msSince(startUp);
    random ? buildRandomImage() : buildCodeImage();
    IGNORELIST.clear();
    Form_diss->PageControl1->setCurrentWidget(Form_diss->TabSheet2);
    Form_diss->show();
    QCoreApplication::processEvents();
    for (const char* run : {"first_", "warm_"}) {
      const auto t = Clock::now();
      const double faults = pageFaults();
      Form_diss->Button1->click();
      Form_diss->SynEdit1->viewport()->repaint();  // the listing painted
      out[std::string(run) + "click_to_painted"] = msSince(t);
      out[std::string(run) + "click_faults"] = pageFaults() - faults;
    }
    out["lines"] = Form_diss->SynEdit1->lineCount();
    DESTROY_ALL_WINDOWS();
  }
  // How much of the memory the system gave as large pages.
  QFile rollup("/proc/self/smaps_rollup");
  if (rollup.open(QIODevice::ReadOnly))
    for (const QByteArray& line : rollup.readAll().split('\n'))
      if (line.startsWith("AnonHugePages:")) out["large_pages_kB"] = line.mid(14).trimmed().split(' ').value(0).toDouble();
  for (const auto& [k, v] : out) std::printf("%s=%.3f\n", k.c_str(), v);
  return 0;
}

std::string self;

void runChild(benchmark::State& state, const char* what, const char* timed) {
  std::map<std::string, double> sums;
  for (auto _ : state) {
    QProcess p;
    p.start(QString::fromStdString(self), {QString("--child=%1").arg(what)});
    p.waitForFinished(60000);
    std::map<std::string, double> got;
    for (const QByteArray& line : p.readAllStandardOutput().split('\n')) {
      const qsizetype eq = line.indexOf('=');
      if (eq > 0) got[line.left(eq).toStdString()] = line.mid(eq + 1).toDouble();
    }
    if (!got.count(timed)) {
      state.SkipWithError("child gave no figures");
      return;
    }
    state.SetIterationTime(got[timed] / 1000.0);
    for (const auto& [k, v] : got) sums[k] += v;
  }
  for (const auto& [k, v] : sums) state.counters[k] = v / static_cast<double>(state.iterations());
}

void BM_FirstEngineRun_Code(benchmark::State& s) { runChild(s, "engine-code", "first_engine"); }
void BM_FirstEngineRun_Random(benchmark::State& s) { runChild(s, "engine-random", "first_engine"); }
void BM_FirstDisassembleClick_Code(benchmark::State& s) { runChild(s, "window-code", "first_click_to_painted"); }
void BM_FirstDisassembleClick_Random(benchmark::State& s) { runChild(s, "window-random", "first_click_to_painted"); }
BENCHMARK(BM_FirstEngineRun_Code)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FirstEngineRun_Random)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
BENCHMARK(BM_FirstDisassembleClick_Code)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_FirstDisassembleClick_Random)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--child=", 8) == 0) return child(argc, argv, argv[i] + 8);
  self = argv[0];
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
