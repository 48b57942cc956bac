// Do-nothing stand-ins for calls that are not built yet.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "platform/gdi_objects.h"
[[gnu::weak]] LOGFONT MakeLogFont(std::string_view face, int height, int weight , BYTE pitchAndFamily ) { return {}; }
[[gnu::weak]] std::string_view FaceName(const LOGFONT& font) { return {}; }
[[gnu::weak]] HBRUSH GetStockObject(StockBrush which) { return {}; }
[[gnu::weak]] HPEN GetStockObject(StockPen which) { return {}; }
[[gnu::weak]] HFONT GetStockObject(StockFont which) { return {}; }
[[gnu::weak]] HPEN CreatePen(int style, int width, COLORREF colour) { return {}; }
[[gnu::weak]] HBRUSH CreateSolidBrush(COLORREF colour) { return {}; }
[[gnu::weak]] HBRUSH CreateHatchBrush(int style, COLORREF colour) { return {}; }
[[gnu::weak]] HBRUSH CreatePatternBrush(HBITMAP bitmap) { return {}; }
[[gnu::weak]] HFONT CreateFontIndirect(const LOGFONT& font) { return {}; }
[[gnu::weak]] HBITMAP LoadBitmap(std::string_view name) { return {}; }
[[gnu::weak]] void DeleteObject(HPEN pen) {  }
[[gnu::weak]] void DeleteObject(HBRUSH brush) {  }
[[gnu::weak]] void DeleteObject(HFONT font) {  }
[[gnu::weak]] void DeleteObject(HBITMAP bitmap) {  }
[[gnu::weak]] std::optional<LOGFONT> GetObject(HFONT font) { return {}; }
[[gnu::weak]] SIZE GetObject(HBITMAP bitmap) { return {}; }

#include "platform/system_colors.h"
[[gnu::weak]] COLORREF GetSysColor(SystemColor which) { return {}; }
[[gnu::weak]] HBRUSH GetSysColorBrush(SystemColor which) { return {}; }

#include "platform/dc.h"
[[gnu::weak]] HPEN SelectObject(HDC dc, HPEN pen) { return {}; }
[[gnu::weak]] HBRUSH SelectObject(HDC dc, HBRUSH brush) { return {}; }
[[gnu::weak]] HFONT SelectObject(HDC dc, HFONT font) { return {}; }
[[gnu::weak]] void SaveDC(HDC dc) {  }
[[gnu::weak]] void RestoreDC(HDC dc) {  }
[[gnu::weak]] void SetTextColor(HDC dc, COLORREF colour) {  }
[[gnu::weak]] void SetBkColor(HDC dc, COLORREF colour) {  }
[[gnu::weak]] void SetBkMode(HDC dc, BackgroundMode mode) {  }
[[gnu::weak]] void SetROP2(HDC dc, DrawMode mode) {  }
[[gnu::weak]] void SetBrushOrg(HDC dc, int x, int y) {  }
[[gnu::weak]] void SetMapMode(HDC dc, int mode) {  }
[[gnu::weak]] void SetWindowOrg(HDC dc, int x, int y) {  }
[[gnu::weak]] void SetViewportOrg(HDC dc, int x, int y) {  }
[[gnu::weak]] POINT GetViewportOrg(HDC dc) { return {}; }
[[gnu::weak]] void SetWindowExt(HDC dc, int width, int height) {  }
[[gnu::weak]] void SetViewportExt(HDC dc, int width, int height) {  }
[[gnu::weak]] RECT LPtoDP(HDC dc, const RECT& rect) { return {}; }
[[gnu::weak]] void IntersectClipRect(HDC dc, const RECT& rect) {  }
[[gnu::weak]] void ExcludeClipRect(HDC dc, const RECT& rect) {  }
[[gnu::weak]] RECT GetClipBox(HDC dc) { return {}; }
[[gnu::weak]] bool RectVisible(HDC dc, const RECT& rect) { return {}; }
[[gnu::weak]] int GetDeviceCaps(HDC dc, DeviceCapability which) { return {}; }

#include "platform/draw.h"
[[gnu::weak]] void MoveTo(HDC dc, int x, int y) {  }
[[gnu::weak]] void LineTo(HDC dc, int x, int y) {  }
[[gnu::weak]] void Polyline(HDC dc, std::span<const POINT> points) {  }
[[gnu::weak]] void Polygon(HDC dc, std::span<const POINT> points) {  }
[[gnu::weak]] void Rectangle(HDC dc, const RECT& rect) {  }
[[gnu::weak]] void FillRect(HDC dc, const RECT& rect, HBRUSH brush) {  }
[[gnu::weak]] void FrameRect(HDC dc, const RECT& rect, HBRUSH brush) {  }
[[gnu::weak]] void InvertRect(HDC dc, const RECT& rect) {  }
[[gnu::weak]] void BitBlt(HDC dc, int x, int y, HBITMAP bitmap) {  }

#include "platform/draw_text.h"
[[gnu::weak]] TEXTMETRIC GetTextMetrics(HDC dc) { return {}; }
[[gnu::weak]] SIZE GetTextExtent(HDC dc, std::string_view text) { return {}; }
[[gnu::weak]] void TextOut(HDC dc, int x, int y, std::string_view text) {  }
[[gnu::weak]] void ExtTextOut(HDC dc, int x, int y, const RECT& opaque, std::string_view text) {  }
[[gnu::weak]] int DrawText(HDC dc, std::string_view text, RECT& rect, UINT format) { return {}; }

#include "platform/metafile.h"
[[gnu::weak]] HDC CreateMetaFile() { return {}; }
[[gnu::weak]] HMETAFILE CloseMetaFile(HDC dc) { return {}; }
[[gnu::weak]] bool PlayMetaFile(HDC dc, HMETAFILE picture) { return {}; }
[[gnu::weak]] HMETAFILE CopyMetaFile(HMETAFILE picture) { return {}; }
[[gnu::weak]] void DeleteMetaFile(HMETAFILE picture) {  }
[[gnu::weak]] ByteView GetMetaFileBits(HMETAFILE picture) { return {}; }
[[gnu::weak]] HMETAFILE SetMetaFileBits(ByteView bits) { return {}; }
[[gnu::weak]] Bytes EncodeMetaFilePict(const METAFILEPICT& picture) { return {}; }
[[gnu::weak]] std::optional<METAFILEPICT> DecodeMetaFilePict(ByteView block) { return {}; }

#include "platform/clipboard.h"
[[gnu::weak]] UINT RegisterClipboardFormat(std::string_view name) { return {}; }
[[gnu::weak]] std::string GetClipboardFormatName(UINT format) { return {}; }
[[gnu::weak]] std::vector<UINT> EnumClipboardFormats() { return {}; }
[[gnu::weak]] bool IsClipboardFormatAvailable(UINT format) { return {}; }
[[gnu::weak]] std::optional<Bytes> GetClipboardData(UINT format) { return {}; }
[[gnu::weak]] void EmptyClipboard() {  }
[[gnu::weak]] void SetClipboardData(UINT format, Bytes data) {  }

#include "platform/file.h"
[[gnu::weak]] OpenedFile OpenFile(const NativePath& path, UINT style) { return {}; }
[[gnu::weak]] bool CloseFile(HFILE file) { return {}; }
[[gnu::weak]] std::optional<Bytes> ReadWholeFile(HFILE file) { return {}; }
[[gnu::weak]] std::optional<Bytes> ReadWholeFile(const NativePath& path) { return {}; }
[[gnu::weak]] bool WriteWholeFile(HFILE file, ByteView bytes) { return {}; }
[[gnu::weak]] bool ReplaceFile(const NativePath& path, ByteView bytes) { return {}; }
[[gnu::weak]] bool RenameFile(const NativePath& from, const NativePath& to) { return {}; }
[[gnu::weak]] bool DeleteFile(const NativePath& path) { return {}; }
[[gnu::weak]] bool FileExists(const NativePath& path) { return {}; }
[[gnu::weak]] std::optional<unsigned> GetFilePermissions(const NativePath& path) { return {}; }
[[gnu::weak]] bool SetFilePermissions(const NativePath& path, unsigned permissions) { return {}; }
[[gnu::weak]] bool WriteProtectFile(const NativePath& path) { return {}; }
[[gnu::weak]] void SetFileFaultHook(std::function<bool(FileStep)> hook) {  }

#include "platform/paths.h"
[[gnu::weak]] NativePath AbsolutePath(std::string_view path) { return {}; }
[[gnu::weak]] NativePath CanonicalPath(std::string_view path) { return {}; }
[[gnu::weak]] NativePath DirectoryOf(std::string_view path) { return {}; }
[[gnu::weak]] NativePath FileNameOf(std::string_view path) { return {}; }
[[gnu::weak]] bool SetCurrentDirectory(const NativePath& directory) { return {}; }
[[gnu::weak]] NativePath GetModuleDirectory() { return {}; }
[[gnu::weak]] NativePath SettingsPathToRead(std::string_view name) { return {}; }
[[gnu::weak]] NativePath SettingsPathToWrite(std::string_view name) { return {}; }
[[gnu::weak]] void OverrideDirectories(std::string_view program, std::string_view user) {  }

#include "platform/intl.h"
[[gnu::weak]] IntlSettings GetIntlSettings() { return {}; }

#include "platform/process.h"
[[gnu::weak]] std::optional<NativePath> FindProgram(std::string_view name) { return {}; }
[[gnu::weak]] std::optional<NativePath> FindExecutable(std::string_view fileName) { return {}; }
[[gnu::weak]] bool WinExec(const NativePath& program, std::span<const std::string> arguments) { return {}; }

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
#include "platform/qt/surface.h"
#include "platform/qt/convert.h"
OpenClipboard::OpenClipboard(HWND w) : outerWindow_(w) {}
OpenClipboard::~OpenClipboard() {}
namespace platform {
HDC OpenDC(std::weak_ptr<Surface>, const std::optional<QRegion>&) { return {}; }
void CloseDC(HDC) {}
QFont ToQFont(const LOGFONT&) { return {}; }
QFont ToQFont(HFONT) { return {}; }
}
