#pragma once
// Every test starts from the state the program starts with, whatever the tests before it in
// the same process left behind.
#include <gtest/gtest.h>

namespace korv::test {

class FreshStateForEveryTest : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo&) override;
};

// Installs the scripted dialogs and the fresh state for every test; call inside main, after
// the application object is made.
void prepareTestRun();

}  // namespace korv::test
