/*
 * Installs a ScriptedUi as the program's Ui and adds a gtest listener that calls
 * resetAllSharedState as each test starts.
 */
#include "tests/support/fresh_state.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/reset.h"
#include "platform/ui.h"
#include "tests/support/scripted_ui.h"

namespace korv::test {

namespace {

class FreshStateForEveryTest : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override { korv::resetAllSharedState(); }
};

}  // namespace

void prepareTestRun() {
  korv::setUi(std::make_unique<ScriptedUi>());
  // gtest takes ownership of appended listeners and deletes them itself.
  testing::UnitTest::GetInstance()->listeners().Append(new FreshStateForEveryTest);
}

}  // namespace korv::test
