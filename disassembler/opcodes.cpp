#include "disassembler/engine.h"

void OPCODEFILLER() {}
