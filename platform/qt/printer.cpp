// A job is built as a PDF in memory, and saved or handed to the spooler only when it is complete. QPrinter
// would do neither of two things that this needs: drop a job half way, and tell when submitting it failed.
#include "platform/printer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QLocale>
#include <QPdfWriter>
#include <QPrinterInfo>
#include <QProcess>
#include <array>
#include <future>

#include "platform/common_dialogs.h"
#include "platform/file.h"
#include "platform/qt/convert.h"
#include "platform/qt/gdi/context.h"
#include "platform/qt/printer_watch.h"
#include "platform/qt/user/queue.h"
#include "platform/text.h"
#include "platform/window.h"

namespace {

using namespace platform;

// Both the device's extent and the PDF writer use this value, so a device pixel is also a painter
// unit.
constexpr int kPixelsPerInch = 600;
constexpr double kUnprintableInches = 0.25;

// After the device's name in a set-up block.
constexpr std::string_view kSetupTag = "TVXP";
constexpr BYTE kSetupVersion = 1;

// Both in the order of Paper.
constexpr std::array kPaperNames{"Letter", "Legal", "Executive", "Tabloid", "A3", "A4", "A5", "B5"};
// The position is the value of Paper, which is also what a set-up block stores, so reordering
// would change the meaning of stored blocks.
constexpr std::array kPaperSizes{QPageSize::Letter,  QPageSize::Legal, QPageSize::Executive,
                                 QPageSize::Tabloid, QPageSize::A3,    QPageSize::A4,
                                 QPageSize::A5,      QPageSize::B5};

struct Printer {
    QString queue;  // empty for the PDF device
    std::optional<Paper> paper;
};

// Replaced only by FindDefaultPrinter; device names, default paper and new jobs rely on this copy
// without asking again.
Printer printer;
// No value means that the print system is asked. An empty name is an override too, and selects the
// PDF device.
std::optional<QString> overridingQueue;
QString namedDefault;  // as the print system last named it, even if that printer could not be reached

Printer AskPrintSystem() {
    namedDefault = overridingQueue ? *overridingQueue : QPrinterInfo::defaultPrinterName();
    // An overriding queue is taken as it is, with no paper size looked up.
    if (overridingQueue || namedDefault.isEmpty()) return {namedDefault};
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    const auto size = std::ranges::find(kPaperSizes, info.defaultPageSize().id());
    // A size outside the table leaves the paper unset, and DefaultDeviceMode then chooses by
    // locale.
    if (size == kPaperSizes.end()) return {info.printerName()};
    return {info.printerName(), static_cast<Paper>(size - kPaperSizes.begin())};
}

void ReportIfOther(HWND hwnd, const QString& queue) {
    QueueAction([=] {
        // Compared when the action runs, against the name known by then. A disabled window is not
        // told, but namedDefault stays as it is, so a later check can still report the change.
        if (queue != namedDefault && IsWindowEnabled(hwnd)) SendMessage(hwnd, WM_DEVMODECHANGE);
    });
}

std::string DeviceName() {
    return printer.queue.isEmpty() ? "PDF Writer" : FromQString(printer.queue);
}

QPageLayout LayoutOf(const DeviceMode& mode) {
    // The margin applies to all four sides: Letter, 8.5 by 11 inches, leaves 8 by 10.5, which is
    // 4800 by 6300 pixels.
    return {QPageSize(kPaperSizes[static_cast<size_t>(mode.paper)]),
            mode.landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF() + kUnprintableInches,
            QPageLayout::Inch};
}

// The order of the members matters: the painter draws on the writer, which writes to the buffer,
// so they must be destroyed in reverse. The queue is a copy, so a new default printer does not
// redirect a job under way.
struct Job {
    QString name, queue;
    NativePath file;  // when there is no queue
    QBuffer pdf;
    QPdfWriter writer{&pdf};
    QPainter painter;
    std::optional<QRegion> clip;
    bool onPage = false;
};

bool Spool(const Job& job) {
    QProcess lp;
    // The arguments are passed as a list, without a shell, so a job name with blanks stays one
    // argument.
    lp.start("lp",
             {"-d", job.queue, "-t", job.name, "-o", "media=" + job.writer.pageLayout().pageSize().key()});
    if (!lp.waitForStarted()) return false;
    lp.write(job.pdf.data());
    // Marks the end of the document; lp would otherwise keep waiting for more input.
    lp.closeWriteChannel();
    // Running past Qt's default wait of 30 seconds counts as a failure, as does a crash or a
    // non-zero exit code.
    return lp.waitForFinished() && lp.exitStatus() == QProcess::NormalExit && lp.exitCode() == 0;
}

bool Save(const Job& job) {
    const QByteArray& pdf = job.pdf.data();
    return ReplaceFile(job.file, AsBytes({pdf.data(), static_cast<size_t>(pdf.size())}));
}

std::optional<ChosenFile> AskForFile(std::string_view jobName, HWND owner) {
    return GetSaveFileName({.owner = owner,
                            .title = "Print to PDF",
                            .filters = {{"PDF documents (*.pdf)", "*.pdf"}},
                            .file = ToUtf8(jobName) + ".pdf",
                            .defaultExtension = "pdf",
                            .readOnlyBox = false});
}

// Holds at most one job. StartJob creates it, StartPage and EndPage bracket each page, and EndJob
// delivers it or DropJob discards it. The steps return false when called out of turn.
class PrinterDevice : public Device {
public:
    explicit PrinterDevice(const DeviceMode& mode) : layout_(LayoutOf(mode)) {}

    QPainter* Paint(const QRegion& clip, const QRect&) override {
        // Outside a page there is nothing to draw on.
        if (!job_ || !job_->onPage) return nullptr;
        // An unset clip differs from any region, so the first drawing on a page sets it.
        if (job_->clip != clip) job_->painter.setClipRegion(job_->clip.emplace(clip));
        return &job_->painter;
    }

    QSize Extent() const override { return layout_.paintRectPixels(kPixelsPerInch).size(); }
    int PixelsPerInch() const override { return kPixelsPerInch; }
    bool IsRaster() const override { return false; }

    void StartJob(std::string_view name, const NativePath& file) {
        // An unfinished earlier job is discarded here.
        job_ = std::make_unique<Job>(ToQString(name), printer.queue, file);
        job_->pdf.open(QIODevice::WriteOnly);
        job_->writer.setTitle(job_->name);
        job_->writer.setCreator("Tarvenix");
        job_->writer.setResolution(kPixelsPerInch);
        job_->writer.setPageLayout(layout_);
    }

    bool StartPage() {
        if (!job_ || job_->onPage) return false;
        job_->clip.reset();
        // Beginning to paint opens the first page by itself, so newPage is called only from the
        // second one on.
        job_->onPage = job_->painter.isActive() ? job_->writer.newPage() : job_->painter.begin(&job_->writer);
        // Without this hint Qt may store images in the PDF with lossy compression.
        if (job_->onPage) job_->painter.setRenderHint(QPainter::LosslessImageRendering);
        return job_->onPage;
    }

    bool EndPage() { return job_ && std::exchange(job_->onPage, false); }

    bool EndJob() {
        // Taken out first, so the device is free for a new job whether or not this one succeeds.
        const std::unique_ptr<Job> job = std::move(job_);
        // Ending the painter completes the PDF, so it comes before the buffer is read. A job
        // without pages never had an active painter and fails here.
        if (!job || !job->painter.isActive() || !job->painter.end()) return false;
        return job->queue.isEmpty() ? Save(*job) : Spool(*job);
    }

    void DropJob() { job_.reset(); }

    ABORTPROC abortProc = nullptr;

private:
    QPageLayout layout_;
    std::unique_ptr<Job> job_;
};

// Keeps the context alive, whatever a dialog or the abort procedure does meanwhile.
std::shared_ptr<PrinterDevice> FindPrinter(HDC dc) {
    const auto context = Contexts().Find(dc);
    // Shares ownership of the context but points to its device. For any other kind of device the
    // pointer is null, and the result tests false.
    return {context, context ? dynamic_cast<PrinterDevice*>(context->device.get()) : nullptr};
}

PrintResult ResultOf(bool succeeded) {
    return succeeded ? PrintResult::Ok : PrintResult::Failed;
}

}  // namespace

PrinterInfo FindDefaultPrinter() {
    printer = AskPrintSystem();
    return {DeviceName(), printer.queue.isEmpty() ? "File" : "Spooler"};
}

// The print system may search the network before it answers, so it is asked on another thread.
void platform::CheckDefaultPrinter(HWND hwnd) {
    if (overridingQueue) return ReportIfOther(hwnd, *overridingQueue);
    static std::future<void> asking;
    // The future stays valid after the first call, as its result is never fetched, so the routine
    // is registered once.
    if (!asking.valid()) qAddPostRoutine([] { asking.wait(); });  // before Qt drops its printing support
    // While an earlier query is running, this one is skipped. Replacing its future would block
    // until it finished.
    if (asking.valid() && asking.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    asking = std::async(std::launch::async, [hwnd, application = qApp] {
        const QString queue = QPrinterInfo::defaultPrinterName();
        // Back to the application's thread, where namedDefault is read.
        QMetaObject::invokeMethod(
            application, [=] { ReportIfOther(hwnd, queue); }, Qt::QueuedConnection);
    });
}

std::span<const char* const> PaperNames() {
    return kPaperNames;
}

DeviceMode DefaultDeviceMode() {
    const bool american = QLocale().measurementSystem() == QLocale::ImperialUSSystem;
    // The locale decides only when the printer's own paper size is unknown.
    return {printer.paper.value_or(american ? Paper::Letter : Paper::A4)};
}

Bytes EncodeDeviceMode(const DeviceMode& mode) {
    ByteWriter out;
    // The name comes first so that DecodeDeviceMode can refuse a block made for another device.
    // The order of the fields must match the reads there.
    out.Text(DeviceName());
    out.Put(AsBytes(kSetupTag));
    out.U8(kSetupVersion);
    out.U8(static_cast<BYTE>(mode.paper));
    out.U8(mode.landscape);
    return out.Release();
}

std::optional<DeviceMode> DecodeDeviceMode(ByteView block) {
    ByteReader in(block);
    if (in.Text() != DeviceName() || AsText(in.Take(kSetupTag.size())) != kSetupTag ||
        in.U8() != kSetupVersion)
        return std::nullopt;
    const BYTE paper = in.U8(), landscape = in.U8();
    // Paper later indexes kPaperSizes: of its eight entries 7 is the last, so 8 is refused, as is
    // a block that ends early.
    if (!in.Ok() || paper >= kPaperSizes.size()) return std::nullopt;
    return DeviceMode{static_cast<Paper>(paper), landscape != 0};
}

HDC CreateDC(const DeviceMode& mode) {
    auto device = std::make_unique<PrinterDevice>(mode);
    // Measured before the device is handed over in the next line.
    const QRect page({0, 0}, device->Extent());
    return AddContext(std::move(device), page);
}

void DeleteDC(HDC dc) {
    // A context that is not a printer's is left alone.
    if (FindPrinter(dc)) Contexts().Remove(dc);
}

void SetAbortProc(HDC dc, ABORTPROC proc) {
    if (const auto device = FindPrinter(dc)) device->abortProc = proc;
}

PrintResult StartDoc(HDC dc, std::string_view jobName, HWND owner) {
    const auto device = FindPrinter(dc);
    if (!device) return PrintResult::Failed;
    // A queue needs no file, so the path stays empty and is not used.
    const auto chosen = printer.queue.isEmpty() ? AskForFile(jobName, owner) : ChosenFile{};
    if (!chosen) return PrintResult::Cancelled;
    device->StartJob(jobName, chosen->path);
    return PrintResult::Ok;
}

PrintResult StartPage(HDC dc) {
    const auto device = FindPrinter(dc);
    return ResultOf(device && device->StartPage());
}

PrintResult EndPage(HDC dc) {
    const auto device = FindPrinter(dc);
    if (!device || !device->EndPage()) return PrintResult::Failed;
    // Asked after each page. If it returns false, the whole job is dropped, including finished
    // pages, and later StartPage and EndDoc calls fail.
    if (!device->abortProc || device->abortProc(dc)) return PrintResult::Ok;
    device->DropJob();
    return PrintResult::Cancelled;
}

PrintResult EndDoc(HDC dc) {
    const auto device = FindPrinter(dc);
    return ResultOf(device && device->EndJob());
}

void OverrideDefaultPrinter(std::string_view name) {
    // The stored printer changes only at the next FindDefaultPrinter; until then
    // CheckDefaultPrinter can report the difference.
    overridingQueue = ToQString(name);
}
