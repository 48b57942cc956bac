/*
 * Builds a window's menus from resource templates as Qt widgets and tells the owner, through
 * window messages, what the user does in them. AddMenu ties a widget to its handle both ways: a
 * table leads from handle to widget, a property from widget to handle. Lookups by command walk
 * that tree depth first, and the calls that read or change an item rest on them. Opening and
 * hovering are reported at once, while a chosen command waits in the queue. Accelerators share the
 * menu's commands and respect the enabled state of its items.
 */
#include "platform/menu.h"

#include <QApplication>

#include "platform/qt/convert.h"
#include "platform/qt/user/class_window.h"
#include "platform/qt/user/menu_bar.h"
#include "platform/qt/user/queue.h"
#include "platform/resource.h"

namespace {

using namespace platform;

constexpr char kHandleProperty[] = "tarvenixMenu";

// A QPointer turns null when Qt deletes the widget, so a late lookup finds nothing instead of a
// dead widget.
auto& Menus() {
    return HandleTable<HMENU, QPointer<QWidget>>::Instance();
}

auto& AcceleratorTables() {
    return HandleTable<HACCEL, const AcceleratorTable>::Instance();
}

HMENU AddMenu(QWidget& widget) {
    const HMENU menu = Menus().Add(std::make_shared<QPointer<QWidget>>(&widget));
    widget.setProperty(kHandleProperty, int{menu});
    QObject::connect(&widget, &QObject::destroyed, [=] { Menus().Remove(menu); });
    return menu;
}

// A null object gives the null handle. FindMenuItem relies on it, since item->menu() is null for a
// plain command.
HMENU HandleOf(const QObject* widget) {
    return widget ? static_cast<HMENU>(widget->property(kHandleProperty).toInt()) : HMENU{};
}

QWidget* FindMenu(HMENU menu) {
    const auto widget = Menus().Find(menu);
    return widget ? widget->data() : nullptr;
}

QList<QAction*> ItemsOf(HMENU menu) {
    const QWidget* widget = FindMenu(menu);
    return widget ? widget->actions() : QList<QAction*>();
}

// The holder needs its handle before this runs, because `outer` is read from it when the lambda is
// made. BuildMenuBar registers the bar first, and a popup is registered before its inner popups
// are added.
void AddPopup(QWidget& holder, const MenuItemTemplate& item, HWND owner) {
    auto* popup = new QMenu(ToQString(item.text), &holder);
    holder.addAction(popup->menuAction());
    const bool inBar = qobject_cast<QMenuBar*>(&holder);
    const auto select = [owner, menu = AddMenu(*popup), outer = HandleOf(&holder)] {
        SendMessage(owner, WM_MENUSELECT, menu, MAKELONG(MF_POPUP, outer));
    };
    if (inBar) {
        // aboutToShow comes before the popup is seen, and SendMessage does not wait in the queue,
        // so the owner can still grey or rename items here.
        QObject::connect(popup, &QMenu::aboutToShow, [=] {
            SendMessage(owner, WM_INITMENU, GetMenu(owner));
            select();
        });
        ReportClosing(*popup, owner);
    } else {
        // A nested popup is reported when its title is hovered, whether or not it then opens.
        QObject::connect(popup->menuAction(), &QAction::hovered, select);
    }
    for (const MenuItemTemplate& inner : item.items) {
        if (!inner.text)
            popup->addSeparator();
        else if (inner.items.empty())
            AddMenuItem(*popup, ToQString(inner.text), inner.id, owner);
        else
            AddPopup(*popup, inner, owner);
    }
}

// The modifiers must agree exactly: an entry for Ctrl+S does not match while Shift is held as
// well.
bool Matches(const Accelerator& accelerator, const MSG& msg) {
    return accelerator.key == static_cast<int>(msg.wParam) && accelerator.control == IsKeyDown(VK_CONTROL) &&
           accelerator.shift == IsKeyDown(VK_SHIFT) && accelerator.alt == IsKeyDown(VK_MENU);
}

}  // namespace

namespace platform {

// Without a resource of that name the bar stays empty but still gets a handle.
HMENU BuildMenuBar(QMenuBar& bar, std::string_view name, HWND owner) {
    bar.setNativeMenuBar(false);
    bar.setContextMenuPolicy(Qt::PreventContextMenu);
    const HMENU menu = AddMenu(bar);
    if (const MenuTemplate* resource = FindMenuTemplate(name))
        for (const MenuItemTemplate& item : resource->items) AddPopup(bar, item, owner);
    return menu;
}

QMenu* FindPopup(HMENU menu) {
    return qobject_cast<QMenu*>(FindMenu(menu));
}

QAction* FindMenuItem(HMENU menu, int id) {
    for (QAction* item : ItemsOf(menu)) {
        if (item->data() == id) return item;
        // An item's own id is compared before its popup is searched, and the first match ends the
        // search.
        if (QAction* inner = FindMenuItem(HandleOf(item->menu()), id)) return inner;
    }
    return nullptr;
}

void AddMenuItem(QMenu& popup, const QString& text, int id, HWND owner) {
    QAction* item = popup.addAction(text);
    item->setData(id);
    ReportSelection(*item, id, owner);
    QObject::connect(item, &QAction::triggered, [=] {
        // Queued rather than sent, so the command runs from the message loop and not inside Qt's
        // signal.
        QueueAhead(MSG{owner, WM_COMMAND, static_cast<WPARAM>(id)});
    });
}

void ReportSelection(QAction& item, int id, HWND owner) {
    // The enabled state is read at each hover, as it may have changed since. The reference to the
    // item holds because Qt drops the connection together with the item.
    QObject::connect(&item, &QAction::hovered, [=, &item] {
        SendMessage(owner, WM_MENUSELECT, id,
                    MAKELONG(item.isEnabled() ? 0 : MF_GRAYED, HandleOf(item.parent())));
    });
}

// The handle is made when this is called, not when the popup opens, so a second call would give
// the same popup another handle.
void ReportOpening(QMenu& popup, HWND owner) {
    QObject::connect(&popup, &QMenu::aboutToShow, [=, menu = AddMenu(popup)] {
        SendMessage(owner, WM_MENUSELECT, menu, MAKELONG(MF_POPUP, GetMenu(owner)));
    });
}

// The popup may only be giving way to its neighbour.
void ReportClosing(QMenu& popup, HWND owner) {
    QObject::connect(&popup, &QMenu::aboutToHide, [=] {
        // By the time the queued check runs, a neighbouring popup has become the active one, and
        // the closing message is left out.
        QueueAction([=] {
            if (!QApplication::activePopupWidget()) SendMessage(owner, WM_MENUSELECT, 0, kMenuClosed);
        });
    });
}

void OpenMenuByKey(HWND frame, int key) {
    auto* bar = qobject_cast<QMenuBar*>(FindMenu(GetMenu(frame)));
    const QKeySequence wanted(Qt::ALT | static_cast<Qt::Key>(key));
    // For 'F' the title "&File" matches, as its mnemonic is Alt+F. Without a menu the list is
    // empty, so the null `bar` is not used.
    for (QAction* title : ItemsOf(GetMenu(frame))) {
        if (key != VK_F10 && QKeySequence::mnemonic(title->text()) != wanted) continue;
        bar->setActiveAction(title);
        // The first item is selected so that the arrow keys start from there. For an empty popup
        // value(0) is null, which selects nothing.
        title->menu()->setActiveAction(title->menu()->actions().value(0));
        return;
    }
}

}  // namespace platform

HMENU GetMenu(HWND hwnd) {
    const auto window = FindWindow<ClassWindow>(hwnd);
    return window ? window->menu : HMENU{};
}

// Separators count as positions. A position out of range, or one without a popup, gives the null
// handle.
HMENU GetSubMenu(HMENU menu, int position) {
    const QAction* item = ItemsOf(menu).value(position);
    return item ? HandleOf(item->menu()) : HMENU{};
}

void EnableMenuItem(HMENU menu, int id, bool enable) {
    if (QAction* item = FindMenuItem(menu, id)) item->setEnabled(enable);
}

bool IsMenuItemEnabled(HMENU menu, int id) {
    const QAction* item = FindMenuItem(menu, id);
    return item && item->isEnabled();
}

void SetMenuItemText(HMENU menu, int id, std::string_view text) {
    if (QAction* item = FindMenuItem(menu, id)) item->setText(ToQString(text));
}

std::string GetMenuItemText(HMENU menu, int id) {
    const QAction* item = FindMenuItem(menu, id);
    return item ? FromQString(item->text()) : "";
}

HACCEL LoadAccelerators(std::string_view name) {
    const AcceleratorTable* table = FindAcceleratorTable(name);
    return table ? AcceleratorTables().Add(std::make_shared<AcceleratorTable>(*table)) : HACCEL{};
}

bool TranslateAccelerator(HWND hwnd, HACCEL handle, const MSG& msg) {
    const auto table = AcceleratorTables().Find(handle);
    if (!table || !IsWindowEnabled(hwnd) || (msg.message != WM_KEYDOWN && msg.message != WM_SYSKEYDOWN))
        return false;
    const auto match =
        std::ranges::find_if(table->keys, [&](const Accelerator& each) { return Matches(each, msg); });
    if (match == table->keys.end()) return false;

    // The owner may update its items in answer to this, so the item is looked up and tested
    // afterwards.
    SendMessage(hwnd, WM_INITMENU, GetMenu(hwnd));
    const QAction* item = FindMenuItem(GetMenu(hwnd), match->command);
    // A command that has no menu item is sent all the same. One whose item is greyed is not, yet
    // the key counts as used up.
    if (!item || item->isEnabled()) SendMessage(hwnd, WM_COMMAND, match->command);
    return true;
}
