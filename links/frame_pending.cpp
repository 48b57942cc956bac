// Do-nothing stand-ins for calls that are not built yet.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "links/links.h"
[[gnu::weak]] bool InitServerDDE() { return {}; }
[[gnu::weak]] void UninitServerDDE() {  }
[[gnu::weak]] bool InitClientDDE() { return {}; }
[[gnu::weak]] void UninitClientDDE() {  }
[[gnu::weak]] void KillAllLinks() {  }
[[gnu::weak]] bool HasConversations() { return {}; }
[[gnu::weak]] void ShowLinksDialog(HWND owner) {  }
[[gnu::weak]] void PasteLinkFormula() {  }
