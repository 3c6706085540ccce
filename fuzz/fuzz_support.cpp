#include "fuzz/fuzz_support.h"

#include <QTemporaryDir>

#include "platform/ui.h"

namespace korv::fuzz {

void startQt() {
  // Kept for the life of the process: widgets the targets keep in statics must never outlive
  // it, and the order of destruction at exit is not ours to choose.
  static korv::Application* app = nullptr;
  if (app) return;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "korvadin-fuzz";
  static char* argv[] = {name, nullptr};
  app = new korv::Application(argc, argv);
}

const QString& scratchDir() {
  static QTemporaryDir dir;
  static const QString path = dir.path();
  return path;
}

}  // namespace korv::fuzz
