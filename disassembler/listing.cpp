#include "disassembler/engine.h"

QStringList BUILDLISTING(bool, bool, bool) { return {}; }
