/*
 * Puts the disassembler's tables, counters, result lists, exclude list, navigation marks and
 * colours back to empty or zero, then resets the engine's kept state.
 */
#include "disassembler/reset.h"

#include "core/disstables.h"
#include "disassembler/diss.h"
#include "disassembler/engine.h"

namespace korv {

void resetDisassemblerState() {
  INTERNALDISS.fillAll(TDISSENTRY{});
  IDN = 0;
  INTERNALREF.fillAll(TDISREF{});
  IDNREF = 0;
  INTERNALDISS_PRE.fillAll(TDISSENTRY{});
  IDNPRE = 0;
  INTERNALDISS_ILLEGAL.fillAll(TDISSENTRY{});
  IDNILLEGAL = 0;
  MYOPCODES.fillAll(TOPCODES{});
  DISCOMMENT.fillAll(TDISCOMMENT{});
  for (int i = 0; i < 28; ++i)
    if (QStringList* list = RESULTLIST(i)) list->clear();
  IGNORELIST.clear();
  NAVIBITMAP.clear();
  NAVIBITMAPPREVIEW.clear();
  LINECOLOR = GROUNDCOLOR = 0;
  NAVICOLOR1 = NAVICOLOR2 = NAVICOLOR3 = NAVICOLOR4 = NAVICOLOR5 = 0;
  // Last, because the engine's kept state assumes its tables are already cleared.
  diss::resetEngineKeptState();
}

}  // namespace korv
