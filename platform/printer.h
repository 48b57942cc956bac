// The default printer, or a PDF device that asks for its file when the system has none.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/bytes.h"
#include "platform/types.h"

// No part is ever empty.
struct PrinterInfo {
    std::string device;
    std::string port;
};

// Asks the print system, which can be slow. The calls below work with the printer found last.
PrinterInfo FindDefaultPrinter();

// The values are stored in documents.
enum class Paper : std::uint8_t { Letter, Legal, Executive, Tabloid, A3, A4, A5, B5 };
// In the order of Paper.
std::span<const char* const> PaperNames();

struct DeviceMode {
    Paper paper = Paper::Letter;
    bool landscape = false;
};

DeviceMode DefaultDeviceMode();

// The set-up block that a sheet keeps. It begins with the device's name and a NUL.
Bytes EncodeDeviceMode(const DeviceMode& mode);
// Nothing for a block that is damaged, or was made for another device.
std::optional<DeviceMode> DecodeDeviceMode(ByteView block);

// A context whose pixels cover the printable part of the page. Making one is cheap, and it can be
// measured and set up before a job starts; its state carries over from page to page.
HDC CreateDC(const DeviceMode& mode);
// A job that was not ended is dropped, and leaves nothing behind.
void DeleteDC(HDC dc);

enum class PrintResult { Ok, Cancelled, Failed };

// Called at the end of every page; false cancels the job.
using ABORTPROC = bool (*)(HDC dc);
void SetAbortProc(HDC dc, ABORTPROC proc);

// The PDF device asks for its file here, in a dialog that `owner` owns.
PrintResult StartDoc(HDC dc, std::string_view jobName, HWND owner);
PrintResult StartPage(HDC dc);
PrintResult EndPage(HDC dc);
// Only now does anything reach the printer or the file.
PrintResult EndDoc(HDC dc);

// For tests: stands in for the system's default printer. An empty name means that there is none.
void OverrideDefaultPrinter(std::string_view name);
