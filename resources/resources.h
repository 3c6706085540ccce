#pragma once
// Registers the built-in pictures; the application object calls it once at start.
void korvInitResources();
