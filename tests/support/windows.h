#pragma once
// A test fixture with every window created as at start-up (without the splash) and a scripted
// stand-in for the dialogs.
#include <gtest/gtest.h>

#include "core/unit1.h"
#include "tests/support/scripted_ui.h"

namespace korv::test {

class WindowsTest : public ::testing::Test {
 protected:
  void SetUp() override { CREATE_ALL_WINDOWS(); }
  void TearDown() override { DESTROY_ALL_WINDOWS(); }
  ScopedUi ui;
};

}  // namespace korv::test
