/*
 * Returns shared state, script parameters, the splash's wait and the disassembler's state to their
 * start-up values.
 */
#include "core/reset.h"

#include "core/base.h"
#include "core/brov.h"
#include "core/mysplash.h"
#include "disassembler/reset.h"

namespace korv {

void resetAllSharedState() {
  RESET_SHARED_STATE();
  resetScriptState();
  SPLASH_WAIT_MS = SPLASH_DEFAULT_WAIT_MS;
  SPLASH_WAIT = holdFor;
  resetDisassemblerState();
}

}  // namespace korv
