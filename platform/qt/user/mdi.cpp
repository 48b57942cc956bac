// Which document is active is decided here, and QMdiArea is told. Left to itself it has none while it is
// hidden or the program is in the background.
#include "platform/mdi.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/menu.h"
#include "platform/qt/convert.h"
#include "platform/qt/user/class_window.h"
#include "platform/qt/user/menu_bar.h"
#include "platform/qt/user/queue.h"

namespace {

using namespace platform;

// The windows step down from the top left corner, and start there again when there is no more room.
QRect CascadePlace(const QWidget& area, int index) {
    constexpr QSize kSmallest{400, 240};
    const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYDLGFRAME);
    const QSize size = (area.size() * 3 / 4).expandedTo(kSmallest);
    // With a step of 25, an area of 800 by 600 gives windows of 600 by 450 and (600 - 450) / 25 +
    // 1 = 7 places, so the eighth window is back in the corner. In an area lower than the window,
    // max still leaves one place and keeps the modulo from dividing by zero.
    const int places = std::max(1, (area.height() - size.height()) / step + 1);
    return {QPoint(step, step) * (index % places), size};
}

// Its children are kept from the topmost down.
class MdiClient : public Window {
public:
    explicit MdiClient(const CLIENTCREATESTRUCT& create) : windowList(create) {}

    void Build(QWidget* host) override {
        widget = client = new QMdiArea(host);
        Area().setBackground(ToQColor(GetSysColor(COLOR_APPWORKSPACE)));
        Area().setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        Area().setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
        Area().setActivationOrder(QMdiArea::StackingOrder);
        QObject::connect(&Area(), &QMdiArea::subWindowActivated, [hwnd = hwnd] {
            // Queued so that Qt has finished its own switch, and caught by handle because the
            // client may be gone by then. Activate itself sets this off through ShowActive;
            // FollowQt then finds the document already active and does nothing.
            QueueAction([=] {
                if (const auto self = FindWindow<MdiClient>(hwnd)) self->FollowQt();
            });
        });
        if (QMenu* popup = FindPopup(windowList.hWindowMenu))
            QObject::connect(popup, &QMenu::aboutToShow, widget, [hwnd = hwnd, popup] {
                if (const auto self = FindWindow<MdiClient>(hwnd)) self->ListDocuments(*popup);
            });
    }

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_SETFOCUS && active) SetFocus(active);
        return Window::Handle(message, wParam, lParam);
    }

    void EnabledChanged() override {}

    QMdiArea& Area() const { return static_cast<QMdiArea&>(*widget); }

    // In order of creation.
    std::vector<HWND> Documents() const {
        std::vector<HWND> documents;
        for (const QMdiSubWindow* window : Area().subWindowList()) documents.push_back(WindowOf(window));
        // A frame can still be in Qt's list after its window has been destroyed, as between the
        // two calls in MDIDestroy.
        std::erase_if(documents, std::not_fn(IsWindow));
        return documents;
    }

    // Moves the activation in a fixed order: the old document gives up the mouse and hears that it
    // is inactive, then active and the stacking order change, then Qt is told, and last the new
    // one hears of it and gets the focus. A child that no longer exists leaves no document active.
    void Activate(HWND child) {
        if (child == active) return;
        if (const HWND capture = GetCapture(); IsWithin(capture, active)) SendMessage(capture, WM_CANCELMODE);
        SendMessage(active, WM_MDIACTIVATE, false);
        const auto window = FindWindow(child);
        active = window ? child : HWND{};
        if (!window) return;

        const auto place = std::ranges::find(children, child);
        // Brings the child to the front and keeps the order of the rest: C from A, B, C gives C,
        // A, B. The child must be in the list, or place + 1 would lie beyond its end.
        std::rotate(children.begin(), place, place + 1);
        ShowActive();
        SendMessage(child, WM_MDIACTIVATE, true);
        // Its handler may have activated another document, which then keeps the focus.
        if (active == child) SetFocus(child);
    }

    // Also called after Qt has moved, shown or removed frames, since that may have changed which
    // one Qt holds active.
    void ShowActive() const {
        if (const auto window = FindWindow(active))
            Area().setActiveSubWindow(static_cast<QMdiSubWindow*>(window->widget.data()));
        SyncSizes(hwnd);
    }

    HWND NextAfter(HWND child) const {
        const auto next = std::ranges::find_if(children, [=](HWND other) { return other != child; });
        return next == children.end() ? HWND{} : *next;
    }

    const CLIENTCREATESTRUCT windowList;
    HWND active{};

private:
    // The user has clicked a title bar, or minimised a window.
    void FollowQt() {
        const HWND chosen = WindowOf(Area().activeSubWindow());
        if (TakesInput(chosen)) Activate(chosen);
    }

    void ListDocuments(QMenu& popup) {
        constexpr int kNumbered = 9, kMostListed = 49;
        // Counted at the first opening, before anything is added. Later openings delete everything
        // past this count, which is the separator and the list of the time before.
        if (!ownItems_) ownItems_ = popup.actions().size();
        qDeleteAll(popup.actions().mid(*ownItems_));
        popup.addSeparator();
        int number = 0;
        for (const HWND document : Documents()) {
            if (++number > kMostListed) break;
            const QString title = ToQString(GetWindowText(document)).replace("&", "&&");
            // Only 1 to 9 get an access key. The third document gets idFirstChild + 2, which
            // DefFrameProc turns back into index 2, so both must number by Documents.
            AddMenuItem(popup, (number <= kNumbered ? "&" : "") + QString::number(number) + ' ' + title,
                        windowList.idFirstChild + number - 1, parent);
            popup.actions().last()->setCheckable(true);
            popup.actions().last()->setChecked(document == active);
        }
    }

    std::optional<qsizetype> ownItems_;  // how many the popup has before the list
};

class MdiChild : public ClassWindow {
public:
    using ClassWindow::ClassWindow;

protected:
    QWidget* Wrap(QWidget* shell, QWidget* host) override {
        auto* area = static_cast<QMdiArea*>(host);
        QMdiSubWindow* frame = area->addSubWindow(shell);
        frame->setAttribute(Qt::WA_DeleteOnClose, false);
        // Qt would put the window where it overlaps least, which is mostly out of sight.
        frame->setGeometry(CascadePlace(*area, static_cast<int>(area->subWindowList().size()) - 1));
        shell->setFocusProxy(client);
        ReportSystemMenu(*frame->systemMenu());
        return frame;
    }

private:
    // In the order of Qt's items. 0 is "Stay on Top", which would upset the order of the documents.
    void ReportSystemMenu(QMenu& popup) const {
        constexpr int kCommands[] = {SC_RESTORE, SC_MOVE, SC_SIZE, SC_MINIMIZE, SC_MAXIMIZE, 0, SC_CLOSE};
        QList<QAction*> items = popup.actions();
        // kCommands has no entries for separators, which would shift each command after them to
        // the wrong item.
        items.removeIf([](const QAction* item) { return item->isSeparator(); });
        for (int index = 0; index < std::min<qsizetype>(std::ssize(kCommands), std::ssize(items)); ++index) {
            if (kCommands[index] == 0) popup.removeAction(items[index]);
            if (kCommands[index] == SC_CLOSE) items[index]->setShortcut(Qt::CTRL | Qt::Key_F4);
            ReportSelection(*items[index], kCommands[index], RootOf(parent));
        }
        ReportOpening(popup, RootOf(parent));
        ReportClosing(popup, RootOf(parent));
    }
};

HWND ShowNewChild(HWND client, std::string_view className, std::string_view title, DWORD style) {
    const auto area = FindWindow<MdiClient>(client);
    const WNDCLASS* windowClass = FindClass(className);
    if (!area || !windowClass) return {};
    const HWND child = AddWindow(std::make_shared<MdiChild>(*windowClass),
                                 {.text = title, .style = style | WS_CHILD, .parent = client});
    if (!AnnounceWindow(child, 0)) return {};

    const bool maximised =
        style & WS_MAXIMIZE || (area->active && FindWindow(area->active)->widget->isMaximized());
    ShowWindow(child, maximised ? SW_SHOWMAXIMIZED : SW_SHOW);
    return child;
}

}  // namespace

HWND CreateMDIClient(HWND frame, const RECT& rect, int id, const CLIENTCREATESTRUCT& create) {
    const HWND client = AddWindow(std::make_shared<MdiClient>(create),
                                  {.style = WS_CHILD, .rect = rect, .parent = frame, .id = id});
    ShowWindow(client, SW_SHOW);
    return client;
}

HWND MDICreate(HWND client, std::string_view className, std::string_view title, DWORD style) {
    const HWND child = ShowNewChild(client, className, title, style);
    MDIActivate(client, child);
    return child;
}

HWND MDICreateBehind(HWND client, std::string_view className, std::string_view title, DWORD style) {
    const auto area = FindWindow<MdiClient>(client);
    if (!area || !area->active) return MDICreate(client, className, title, style);
    const HWND child = ShowNewChild(client, className, title, style & ~WS_MAXIMIZE);
    // Puts the child at the bottom. If its creation failed, the null handle is not found and none
    // is added.
    if (std::erase(area->children, child) > 0) area->children.push_back(child);
    // Showing the new frame may have made it Qt's active one. This corrects Qt before the queued
    // FollowQt runs, which would otherwise activate the child.
    area->ShowActive();
    return child;
}

void MDIDestroy(HWND client, HWND child) {
    const auto area = FindWindow<MdiClient>(client);
    const auto window = FindWindow<MdiChild>(child);
    if (!area || !window) return;
    // Done while the child still exists, so that it can hear that it is losing the activation. For
    // the last document NextAfter gives null, and none is active.
    if (area->active == child) area->Activate(area->NextAfter(child));
    DestroyWindow(child);
    // This takes a maximised window's buttons out of the menu bar, and its name out of the title.
    area->Area().removeSubWindow(window->widget);
    area->ShowActive();
}

void MDIActivate(HWND client, HWND child) {
    const auto area = FindWindow<MdiClient>(client);
    if (area && GetParent(child) == client) area->Activate(child);
}

HWND MDIGetActive(HWND client) {
    const auto area = FindWindow<MdiClient>(client);
    return area ? area->active : HWND{};
}

// Repeated calls go through all the documents, because the one left goes to the bottom: A, B, C
// becomes B, A, C by Activate and B, C, A at the end.
void MDINext(HWND client) {
    const auto area = FindWindow<MdiClient>(client);
    if (!area || area->children.size() < 2) return;
    const HWND previous = area->active;
    area->Activate(area->NextAfter(previous));
    // Handlers run by Activate may have destroyed the previous document, which must not be put
    // back then.
    if (std::erase(area->children, previous) == 0) return;
    area->children.push_back(previous);
    FindWindow(previous)->widget->lower();
}

void MDITile(HWND client) {
    const auto area = FindWindow<MdiClient>(client);
    if (!area) return;
    area->Area().tileSubWindows();
    area->ShowActive();
}

void MDICascade(HWND client) {
    const auto area = FindWindow<MdiClient>(client);
    if (!area) return;
    // Qt's own cascade would shrink the windows to their size hints.
    int index = 0;
    // Goes from the bottom up, so that the topmost document is placed last: with A on top of B and
    // C, C gets index 0 and A index 2. Minimised ones use up no index.
    for (auto child = area->children.rbegin(); child != area->children.rend(); ++child) {
        QWidget* frame = FindWindow(*child)->widget;
        if (frame->isMinimized()) continue;
        frame->showNormal();
        frame->setGeometry(CascadePlace(*area->widget, index++));
    }
    area->ShowActive();
}

void MDIIconArrange(HWND client) {
    const auto area = FindWindow<MdiClient>(client);
    if (!area) return;
    const QSize room = area->Area().maximumViewportSize();
    QPoint corner(0, room.height());
    for (const HWND document : area->Documents()) {
        QWidget* frame = FindWindow(document)->widget;
        if (!frame->isMinimized()) continue;
        // Rows fill from the bottom left. In a room of 400 by 500, frames of 160 by 30 go to (0,
        // 470) and (160, 470); the third would end at 480, so it starts a row at (0, 440). A frame
        // wider than the room still gets the row it is in when corner.x() is 0.
        if (corner.x() > 0 && corner.x() + frame->width() > room.width())
            corner = {0, corner.y() - frame->height()};
        frame->move(corner.x(), corner.y() - frame->height());
        corner.rx() += frame->width();
    }
}

LRESULT DefFrameProc(HWND frame, HWND client, UINT message, WPARAM wParam, LPARAM lParam) {
    const auto area = FindWindow<MdiClient>(client);
    if (area && message == WM_SETFOCUS && area->active) SetFocus(area->active);
    if (area && message == WM_COMMAND) {
        const std::vector<HWND> documents = area->Documents();
        // A command below idFirstChild wraps round to a huge number, so the one comparison rejects
        // those on both sides of the list.
        const size_t index = wParam - area->windowList.idFirstChild;
        if (index >= documents.size()) return 0;
        if (QWidget* chosen = FindWindow(documents[index])->widget; chosen->isMinimized())
            chosen->showNormal();
        area->Activate(documents[index]);
    }
    return DefWindowProc(frame, message, wParam, lParam);
}

LRESULT DefMDIChildProc(HWND child, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_CLOSE) return DefWindowProc(child, message, wParam, lParam);
    // Destroying the window directly would leave it in Qt's area and in active.
    MDIDestroy(GetParent(child), child);
    return 0;
}

bool TranslateMDISysAccel(HWND client, const MSG& msg) {
    const HWND active = MDIGetActive(client);
    if (msg.message != WM_KEYDOWN || !IsKeyDown(VK_CONTROL) || !TakesInput(active)) return false;
    if (msg.wParam != VK_F4 && msg.wParam != VK_F6 && msg.wParam != VK_TAB) return false;
    // With Shift the last of the client's windows comes up; there is one, as an active document
    // was found above.
    if (msg.wParam == VK_F4)
        SendMessage(active, WM_CLOSE);
    else if (IsKeyDown(VK_SHIFT))
        MDIActivate(client, GetChildWindows(client).back());
    else
        MDINext(client);
    return true;
}
