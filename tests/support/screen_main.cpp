// Runs the tests inside a Qt application on a real X server of their own (Xvfb, started here
// and ended with the run), so that a test sees what reaches the screen: a grab of the screen
// reads the server's pixels, not the program's picture of them.
#include <gtest/gtest.h>

#include <cstdio>

#include "platform/ui.h"
#include "tests/support/fresh_state.h"
#include "tests/support/private_display.h"

int main(int argc, char** argv) {
  testing::InitGoogleTest(&argc, argv);
  // Listing the tests needs no display.
  if (GTEST_FLAG_GET(list_tests)) return RUN_ALL_TESTS();
  korv::test::PrivateDisplay display;
  if (!display.start()) {
    std::fprintf(stderr, "No X display for the screen tests: %s\n", display.failure().c_str());
    return 1;
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  int rc;
  {
    korv::Application app(argc, argv);
    korv::test::prepareTestRun();
    rc = RUN_ALL_TESTS();
  }
  return rc;
}
