// List boxes and combo boxes.
#include <QComboBox>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>

#include "platform/controls.h"
#include "platform/qt/convert.h"
#include "platform/qt/user/control.h"
#include "platform/qt/user/dialog_window.h"
#include "platform/qt/user/queue.h"
#include "platform/text.h"

namespace platform {
namespace {

constexpr int kTabUnits = 32;

// Keeps the texts and data in items, while Qt's widget shows a copy of the texts. Both must have
// the same order and length, so changes go through the List functions below, which alter items
// first and then call ShowItem or HideItem.
class List : public Control {
public:
    struct Item {
        std::string text;
        LPARAM data;
    };

    bool IsTabStop() const override { return true; }
    bool Holds(int index) const { return index >= 0 && index < std::ssize(items); }

    // These leave the selection on its item, or on none, and report nothing.
    virtual void ShowItem(int index) = 0;
    // The item has already left items when this is called, so index refers to the widget's row
    // alone.
    virtual void HideItem(int index) = 0;
    virtual void Select(int index) = 0;
    virtual int Selected() const = 0;

    std::vector<Item> items;

protected:
    void OnKeyDown(int key) override {
        // VK_PRIOR to VK_DOWN covers paging, Home, End and the four arrows. Characters other than
        // the space come by OnChar.
        if ((key >= VK_PRIOR && key <= VK_DOWN) || key == VK_F4 || key == VK_SPACE) ReplayKey(key);
    }

    void OnChar(char character) override {
        // The cast keeps characters above 127 from being negative where char is signed. The space
        // is left out, since OnKeyDown has replayed it.
        if (static_cast<BYTE>(character) > ' ') ReplayKey(VK_PACKET, ToQString({&character, 1}));
    }

    // The closure holds a finished message and no pointer to the List, so hwnd, parent and id must
    // be set before Build connects it.
    auto Reporter(int code) const {
        return [message = MSG{parent, WM_COMMAND, static_cast<WPARAM>(id), MAKELONG(hwnd, code)}] {
            QueueAhead(message);
        };
    }
};

// Sets an item's text at tab stops measured in dialog units.
class TabbedText : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const bool selected = option.state & QStyle::State_Selected;
        if (selected) painter->fillRect(option.rect, option.palette.highlight());
        QTextOption layout(Qt::AlignVCenter);
        layout.setWrapMode(QTextOption::NoWrap);
        layout.setTabStopDistance(DialogUnitsAcross(kTabUnits));
        painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
        painter->drawText(option.rect.adjusted(kPadding, 0, 0, 0), index.data().toString(), layout);
    }

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const override {
        // The width is left at 0, as the list has no sideways scrolling to measure for. A font 16
        // pixels high gives rows of 19.
        return {0, option.fontMetrics.height() + kPadding};
    }

private:
    static constexpr int kPadding = 3;
};

class ListBox : public List {
public:
    void Build(QWidget* host) override {
        widget = client = new QListWidget(host);
        View().setItemDelegate(new TabbedText(widget));
        View().setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        QObject::connect(&View(), &QListWidget::itemSelectionChanged, Reporter(LBN_SELCHANGE));
        QObject::connect(&View(), &QListWidget::itemDoubleClicked, Reporter(LBN_DBLCLK));
    }

    void ShowItem(int index) override { View().insertItem(index, ToQString(items[index].text)); }

    void HideItem(int index) override {
        // Qt would move the selection to a neighbour if the selected row were taken away.
        if (Selected() == index) Select(LB_ERR);
        const QSignalBlocker quiet(widget);
        // takeItem gives up the ownership of the item, so it is deleted here.
        delete View().takeItem(index);
    }

    void Select(int index) override {
        // Qt signals a selection made by code too, and without this the parent would hear of it as
        // if the user had chosen.
        const QSignalBlocker quiet(widget);
        View().setCurrentRow(index, QItemSelectionModel::ClearAndSelect);
    }

    // With nothing selected, value(0) is null and its row is -1, the same as LB_ERR. currentRow
    // would not do, as a row can be current without being selected.
    int Selected() const override { return View().row(View().selectedItems().value(0)); }

private:
    QListWidget& View() const { return static_cast<QListWidget&>(*widget); }
};

class ComboBox : public List {
public:
    void Build(QWidget* host) override {
        widget = client = new QComboBox(host);
        // Unlike currentIndexChanged, activated comes only when the user chooses, so Select needs
        // no blocker here.
        QObject::connect(&Box(), &QComboBox::activated, Reporter(CBN_SELCHANGE));
    }

    // Qt selects the first item that is added, and a neighbour of one that is removed.
    void ShowItem(int index) override {
        const bool none = Selected() == LB_ERR;
        Box().insertItem(index, ToQString(items[index].text));
        if (none) Select(LB_ERR);
    }

    void HideItem(int index) override {
        // This has to be asked before the removal, after which index belongs to the next item.
        const bool none = Selected() == LB_ERR || Selected() == index;
        Box().removeItem(index);
        if (none) Select(LB_ERR);
    }

    void Select(int index) override { Box().setCurrentIndex(index); }
    int Selected() const override { return Box().currentIndex(); }

private:
    QComboBox& Box() const { return static_cast<QComboBox&>(*widget); }
};

}  // namespace

std::shared_ptr<Window> MakeList(bool dropsDown) {
    if (dropsDown) return std::make_shared<ComboBox>();
    return std::make_shared<ListBox>();
}

}  // namespace platform

using platform::FindWindow;
using platform::List;

int ListAddString(HWND hwnd, std::string_view text, LPARAM data) {
    const auto list = FindWindow<List>(hwnd);
    if (!list || !(list->style & LBS_SORT)) return ListInsertString(hwnd, LB_ERR, text, data);
    // Stops at the first item that sorts after the text, so equal texts stay in order of arrival:
    // "b" added to a, B, c goes to 2. If there is none, the index equals the count, which appends.
    const auto after = std::ranges::find_if(
        list->items, [=](const List::Item& item) { return CompareNoCase(item.text, text) > 0; });
    return ListInsertString(hwnd, static_cast<int>(after - list->items.begin()), text, data);
}

int ListInsertString(HWND hwnd, int index, std::string_view text, LPARAM data) {
    const auto list = FindWindow<List>(hwnd);
    if (!list) return LB_ERR;
    // Any index outside the list, LB_ERR included, means the end.
    if (!list->Holds(index)) index = ListGetCount(hwnd);
    list->items.insert(list->items.begin() + index, {std::string(text), data});
    list->ShowItem(index);
    return index;
}

void ListDeleteString(HWND hwnd, int index) {
    const auto list = FindWindow<List>(hwnd);
    if (!list || !list->Holds(index)) return;
    list->items.erase(list->items.begin() + index);
    list->HideItem(index);
}

void ListResetContent(HWND hwnd) {
    // Going backwards keeps the indexes still to be deleted valid.
    for (int index = ListGetCount(hwnd) - 1; index >= 0; --index) ListDeleteString(hwnd, index);
}

int ListGetCount(HWND hwnd) {
    const auto list = FindWindow<List>(hwnd);
    return list ? static_cast<int>(list->items.size()) : 0;
}

int ListGetCurSel(HWND hwnd) {
    const auto list = FindWindow<List>(hwnd);
    return list ? list->Selected() : LB_ERR;
}

void ListSetCurSel(HWND hwnd, int index) {
    if (const auto list = FindWindow<List>(hwnd)) list->Select(list->Holds(index) ? index : LB_ERR);
}

std::string ListGetText(HWND hwnd, int index) {
    const auto list = FindWindow<List>(hwnd);
    return list && list->Holds(index) ? list->items[index].text : "";
}

LPARAM ListGetItemData(HWND hwnd, int index) {
    const auto list = FindWindow<List>(hwnd);
    return list && list->Holds(index) ? list->items[index].data : LB_ERR;
}

int ListFindStringExact(HWND hwnd, std::string_view text) {
    for (int index = 0; index < ListGetCount(hwnd); ++index)
        if (EqualsNoCase(ListGetText(hwnd, index), text)) return index;
    return LB_ERR;
}
