// Runs the tests inside a Qt application on the offscreen platform, with a scripted stand-in
// for every dialog so that no test can block on a modal window.
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdlib>

#include "platform/ui.h"
#include "tests/support/scripted_ui.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  korv::Application app(argc, argv);
  korv::setUi(std::make_unique<korv::test::ScriptedUi>());
  return RUN_ALL_TESTS();
}
