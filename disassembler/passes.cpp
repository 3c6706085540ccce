#include "disassembler/engine.h"

int32_t PASS1(const QStringList&) { return 0; }
int32_t PASS1_PREVIEW(int32_t, int32_t, int32_t) { return 0; }
int32_t PASS1_ILLEGAL(int32_t, int32_t, int32_t) { return 0; }
int32_t PASS2(bool, bool) { return 0; }
