// Runs the tests inside a Qt application on the offscreen platform, with a scripted stand-in
// for every dialog so that no test can block on a modal window, and every test starting from
// the state the program starts with.
#include <gtest/gtest.h>

#include "platform/ui.h"
#include "tests/support/fresh_state.h"

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  korv::Application app(argc, argv);
  korv::test::prepareTestRun();
  return RUN_ALL_TESTS();
}
