/*
 * Gives the clipboard and printer functions bodies that do nothing and return an empty or zero
 * value. They are weak, so the linker takes an ordinary definition of the same function in
 * preference, without a clash. The signatures have to match the headers exactly, or a body here
 * becomes a separate overload.
 */
#pragma GCC diagnostic ignored "-Wunused-parameter"
#include "platform/clipboard.h"
[[gnu::weak]] UINT RegisterClipboardFormat(std::string_view name) { return {}; }
[[gnu::weak]] std::string GetClipboardFormatName(UINT format) { return {}; }
[[gnu::weak]] std::vector<UINT> EnumClipboardFormats() { return {}; }
[[gnu::weak]] bool IsClipboardFormatAvailable(UINT format) { return {}; }
[[gnu::weak]] std::optional<Bytes> GetClipboardData(UINT format) { return {}; }
[[gnu::weak]] void EmptyClipboard() {  }
[[gnu::weak]] void SetClipboardData(UINT format, Bytes data) {  }
#include "platform/printer.h"
[[gnu::weak]] PrinterInfo FindDefaultPrinter() { return {}; }
[[gnu::weak]] std::span<const char* const> PaperNames() { return {}; }
[[gnu::weak]] DeviceMode DefaultDeviceMode() { return {}; }
[[gnu::weak]] Bytes EncodeDeviceMode(const DeviceMode& mode) { return {}; }
[[gnu::weak]] std::optional<DeviceMode> DecodeDeviceMode(ByteView block) { return {}; }
[[gnu::weak]] HDC CreateDC(const DeviceMode& mode) { return {}; }
[[gnu::weak]] void DeleteDC(HDC dc) {  }
[[gnu::weak]] void SetAbortProc(HDC dc, ABORTPROC proc) {  }
[[gnu::weak]] PrintResult StartDoc(HDC dc, std::string_view jobName, HWND owner) { return {}; }
[[gnu::weak]] PrintResult StartPage(HDC dc) { return {}; }
[[gnu::weak]] PrintResult EndPage(HDC dc) { return {}; }
[[gnu::weak]] PrintResult EndDoc(HDC dc) { return {}; }
[[gnu::weak]] void OverrideDefaultPrinter(std::string_view name) {  }
// Unlike the functions above, these two are ordinary definitions, so a second one elsewhere in the
// program would clash at link time.
OpenClipboard::OpenClipboard(HWND w) : outerWindow_(w) {}
OpenClipboard::~OpenClipboard() {}
