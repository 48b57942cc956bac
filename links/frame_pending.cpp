// Do-nothing stand-ins for calls that are not built yet.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "links/links.h"
[[gnu::weak]] bool InitServerDDE() { return {}; }
[[gnu::weak]] void UninitServerDDE() {  }
