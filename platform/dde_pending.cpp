// Do-nothing stand-ins for calls that are not built yet.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "platform/dde.h"
// A weak definition yields to an ordinary one of the same function at link time, so both can be
// linked without a clash.
[[gnu::weak]] void DdeSetBusyCheck(bool (*busy)()) {  }
// The service is dropped, so its callback is never called from here.
[[gnu::weak]] void DdeRegisterService(std::string_view name, DdeService service) {  }
[[gnu::weak]] void DdeUnregisterService(std::string_view name) {  }
[[gnu::weak]] void DdePostAdvise(const NativePath& topic, std::string_view item) {  }
[[gnu::weak]] void DdeAfterAnswer(std::function<void()> action) {  }
[[gnu::weak]] void DdeInitializeClient(DdeAdviseHandler onAdvise) {  }
[[gnu::weak]] void DdeUninitializeClient() {  }
// A null conversation, which a caller also gets when nobody offers the service.
[[gnu::weak]] HCONV DdeConnect(std::string_view service, std::string_view topic) { return {}; }
[[gnu::weak]] bool DdeWaitForService(std::string_view service, int milliseconds) { return {}; }
// An empty optional, which callers read as a refusal.
[[gnu::weak]] DdeAnswer DdeClientTransaction(HCONV conversation, std::string_view item, UINT format, DdeType type, int milliseconds, ByteView data ) { return {}; }
[[gnu::weak]] void DdeDisconnect(HCONV conversation) {  }
