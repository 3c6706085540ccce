#include "tests/support/fresh_state.h"

#include <memory>

#include "core/reset.h"
#include "platform/ui.h"
#include "tests/support/scripted_ui.h"

namespace korv::test {

void FreshStateForEveryTest::OnTestStart(const testing::TestInfo&) { korv::resetAllSharedState(); }

void prepareTestRun() {
  korv::setUi(std::make_unique<ScriptedUi>());
  testing::UnitTest::GetInstance()->listeners().Append(new FreshStateForEveryTest);
}

}  // namespace korv::test
