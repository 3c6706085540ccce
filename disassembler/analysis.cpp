#include "disassembler/engine.h"

QStringList* RESULTLIST(int index) {
  static QStringList* const lists[28] = {
      &JMP_JAMLIST, &JMP_PROLIST, &JSR_JAMLIST, &JSR_PROLIST, &BRS_JAMLIST, &BRS_PROLIST, nullptr,
      &INTERPRETERLIST1, &INTERPRETERLIST2, &INTERPRETERLIST3, nullptr,
      &SEQUENCELIST1, &SEQUENCELIST2, &SEQUENCELIST3, nullptr,
      &SOP_LIST, nullptr,
      &CIA1_LIST, &CIA2_LIST, &VIC2_GFX, &VIC2_IRQ, &VIC2_SPRITES, &SID_LIST, &SCREEN_LIST,
      &COLORRAM_LIST, &CLEARSCREEN_LIST, &SELFJUMP_LIST, &QUICKSEARCH};
  if (index < 0 || index > 27) return nullptr;
  return lists[index];
}

int32_t PASS4(bool, bool, const QString&) { return 0; }
int32_t PASS5(const TSCANFIELDS&) { return 0; }
