#pragma once
// What every test program sets up before its tests run.

namespace korv::test {

// Installs the scripted dialogs, and makes every test start from the state the program starts
// with, whatever the tests before it in the same process left behind. Call inside main, after
// the application object is made.
void prepareTestRun();

}  // namespace korv::test
