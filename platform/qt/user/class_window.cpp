#include "platform/qt/user/class_window.h"

#include <QLayout>
#include <QMainWindow>
#include <QPaintEvent>

#include "platform/paint.h"
#include "platform/qt/convert.h"
#include "platform/qt/user/focus.h"
#include "platform/qt/user/icon.h"
#include "platform/qt/user/menu_bar.h"
#include "platform/qt/user/queue.h"
#include "platform/scroll_bar.h"

namespace platform {
namespace {

constexpr QSize kDefaultFrameSize{960, 680};
constexpr Qt::WindowFlags kPopupFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// Holds the client and the scroll bars; what they leave free of it is the border.
class Shell : public QWidget {
public:
    Shell(HWND hwnd, bool bordered) : hwnd_(hwnd), bordered_(bordered) {}

protected:
    void resizeEvent(QResizeEvent*) override {
        QueueAction([hwnd = hwnd_] { SyncSizes(hwnd); });
    }

    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(
            rect(), bordered_ ? ToQColor(GetSysColor(COLOR_BTNSHADOW)) : palette().window().color());
    }

private:
    HWND hwnd_;
    bool bordered_;
};

// Only copies the retained pixels: the program paints when it gets WM_PAINT from its queue.
class ClientWidget : public QWidget {
public:
    ClientWidget(const ClassWindow& window, QWidget* shell)
        : QWidget(shell), hwnd_(window.hwnd), surface_(window.surface) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_InputMethodEnabled);
        setMouseTracking(true);
        setCursor(ToQCursor(window.windowClass.cursor));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QImage& image = surface_->Image();
        painter.setRenderHint(QPainter::SmoothPixmapTransform,
                              image.devicePixelRatio() != devicePixelRatio());
        painter.drawImage(0, 0, image);
        // The window has been moved to a screen of another density.
        if (image.devicePixelRatio() != std::ceil(devicePixelRatio()))
            QueueAction([hwnd = hwnd_] { SyncSizes(hwnd); });
    }

private:
    HWND hwnd_;
    std::shared_ptr<Surface> surface_;
};

bool HasBorder(const Window& window) {
    return window.style & WS_BORDER && !(window.style & WS_CAPTION);
}

}  // namespace

void ClassWindow::Build(QWidget* host) {
    shell_ = new Shell(hwnd, HasBorder(*this));
    client = new ClientWidget(*this, shell_);
    if (style & WS_HSCROLL) scrollBars[SB_HORZ] = new ScrollWidget(Qt::Horizontal, shell_, hwnd);
    if (style & WS_VSCROLL) scrollBars[SB_VERT] = new ScrollWidget(Qt::Vertical, shell_, hwnd);
    surface->SetChangeHandler([hwnd = hwnd](const QRect& area) {
        if (const auto window = Windows().Find(hwnd)) window->MarkDirty(area);
    });
    widget = Wrap(shell_, host);
    if (!windowClass.icon.empty()) widget->setWindowIcon(LoadQIcon(windowClass.icon));
    TextChanged();
}

QWidget* ClassWindow::Wrap(QWidget* shell, QWidget* host) {
    if (windowClass.menu.empty()) {
        shell->setParent(host, IsTopLevel() ? kPopupFlags : Qt::Widget);
        return shell;
    }
    auto* frame = new QMainWindow(host);
    frame->setCentralWidget(shell);
    frame->resize(kDefaultFrameSize);
    menu = BuildMenuBar(*frame->menuBar(), windowClass.menu, hwnd);
    return frame;
}

LRESULT ClassWindow::CallProcedure(UINT message, WPARAM wParam, LPARAM lParam) {
    return (windowClass.proc ? windowClass.proc : DefWindowProc)(hwnd, message, wParam, lParam);
}

// A procedure that leaves WM_PAINT alone gets its background painted, and is not asked again.
LRESULT ClassWindow::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_PAINT) return CallProcedure(message, wParam, lParam);
    paintBegun = false;
    const LRESULT result = CallProcedure(message, wParam, lParam);
    if (!paintBegun) EndPaint(hwnd, BeginPaint(hwnd));
    return result;
}

// Qt takes "[*]" for the place of a modification mark, unless it is doubled. The desktop gives every window
// of its own a title bar, and Qt would fill an empty one with the name of the executable; a blank shows
// nothing.
void ClassWindow::TextChanged() {
    const QString title = ToQString(text).replace("[*]", "[*][*]");
    widget->setWindowTitle(title.isEmpty() && widget->isWindow() ? QStringLiteral(" ") : title);
}

void ClassWindow::LayOut() {
    if (widget->layout()) widget->layout()->activate();
    const int border = HasBorder(*this) ? 1 : 0;
    const int barHeight = scrollBars[SB_HORZ] ? scrollBars[SB_HORZ]->sizeHint().height() : 0;
    const int barWidth = scrollBars[SB_VERT] ? scrollBars[SB_VERT]->sizeHint().width() : 0;
    const QSize size =
        (shell_->size() - QSize(2 * border + barWidth, 2 * border + barHeight)).expandedTo({0, 0});
    client->setGeometry({{border, border}, size});
    if (barHeight) scrollBars[SB_HORZ]->setGeometry(border, border + size.height(), size.width(), barHeight);
    if (barWidth) scrollBars[SB_VERT]->setGeometry(border + size.width(), border, barWidth, size.height());
}

void ClassWindow::SyncSize() {
    LayOut();
    const bool resized = client->size() != surface->Size();
    if (!surface->Resize(client->size(), client->devicePixelRatio())) return;
    Invalidate(client->rect(), true);
    if (resized && sendsSize_) SendSize();
}

void ClassWindow::StartSendingSize() {
    sendsSize_ = true;
    SendSize();
}

void ClassWindow::SendSize() {
    SendMessage(hwnd, WM_SIZE, 0, MAKELONG(ClientSize().width(), ClientSize().height()));
}

}  // namespace platform
