/*
 * Empty comment table: the fill does nothing and the lookup always returns an empty text.
 */
#include "disassembler/engine.h"

void COMMENTFILLER() {}
QString COMMENTLOOKUP(const QString&) { return {}; }
