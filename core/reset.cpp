#include "core/reset.h"

#include "core/base.h"
#include "core/brov.h"
#include "core/mysplash.h"
#include "disassembler/reset.h"

namespace korv {

void resetAllSharedState() {
  RESET_SHARED_STATE();
  LINE_COUNT = 0;
  PARA_START = PARA_ENDE = PARA_TARGET = PARA_AMOUNT = PARA_WHAT = PARA_SAVENAMEINT = 0;
  PARA_SAVENAME.clear();
  SPLASH_WAIT_MS = SPLASH_DEFAULT_WAIT_MS;
  SPLASH_WAIT = holdFor;
  resetDisassemblerState();
}

}  // namespace korv
