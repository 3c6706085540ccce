// Runs the tests inside a Qt application on the offscreen platform, with a scripted stand-in
// for every dialog so that no test can block on a modal window, and every test starting from
// the state the program starts with.
#include <gtest/gtest.h>

#include <QByteArray>
#include <cstdlib>

#include "core/reset.h"
#include "platform/ui.h"
#include "tests/support/scripted_ui.h"

namespace {

// Every test starts from the state the program starts with, whatever the tests before it
// in the same process left behind.
class FreshStateForEveryTest : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { korv::resetAllSharedState(); }
};

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  testing::InitGoogleTest(&argc, argv);
  korv::Application app(argc, argv);
  korv::setUi(std::make_unique<korv::test::ScriptedUi>());
  testing::UnitTest::GetInstance()->listeners().Append(new FreshStateForEveryTest);
  return RUN_ALL_TESTS();
}
