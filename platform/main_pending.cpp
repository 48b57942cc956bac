/*
 * Supplies a weak WinMain that returns 0; an ordinary definition elsewhere in the link replaces
 * it.
 */
#include "platform/application.h"
[[gnu::weak]] int WinMain(const NativePath&) { return 0; }
