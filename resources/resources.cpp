/*
 * Registers the compiled-in korvadin resource set for the built-in pictures.
 */
#include "resources/resources.h"

#include <QtGlobal>

void korvInitResources() { Q_INIT_RESOURCE(korvadin); }
