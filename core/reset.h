#pragma once
// One reset for everything the program shares between actions, as at program start: the
// shared state, the script's parameters, the splash's wait and all the disassembler keeps. The windows are not
// touched (they are made and released by whoever made them).

namespace korv {

void resetAllSharedState();

}  // namespace korv
