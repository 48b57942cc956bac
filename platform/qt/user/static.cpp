// Labels, icons, frames and group boxes. They are painted from the window's record, so that setting a status
// text costs no more than storing it.
#include <QPainter>

#include "platform/controls.h"
#include "platform/qt/convert.h"
#include "platform/qt/user/control.h"
#include "platform/qt/user/icon.h"

namespace platform {
namespace {

class Static : public Control {
public:
    explicit Static(bool groupBox) : groupBox_(groupBox) {}

    void Build(QWidget* host) override;

    void TextChanged() override {
        MarkDirty(widget->rect());
        ShowDirtyWindowsIfDue();
    }

    bool IsTabStop() const override { return false; }
    int Mnemonic() const override { return ShowsAmpersands() ? 0 : MnemonicOfText(); }

    void Paint(QPainter& painter) const {
        const QRect box = widget->rect();
        if (groupBox_) return PaintGroupBox(painter, box);
        if (Kind() == SS_ICON) return LoadQIcon(text).paint(&painter, box);
        if (Kind() != SS_BLACKFRAME) PaintText(painter, box);
        if (Kind() == SS_BLACKFRAME) PaintOutline(painter, box, Qt::black);
        if (style & WS_BORDER) PaintOutline(painter, box, ToQColor(GetSysColor(COLOR_BTNSHADOW)));
    }

private:
    DWORD Kind() const { return style & kKindBits; }
    bool ShowsAmpersands() const { return style & (SS_NOPREFIX | SS_PATHELLIPSIS); }

    static void PaintOutline(QPainter& painter, const QRect& box, const QColor& colour) {
        for (const QRect& side : QRegion(box) - box.adjusted(1, 1, -1, -1)) painter.fillRect(side, colour);
    }

    void PaintText(QPainter& painter, const QRect& box) const {
        int flags = Kind() == SS_CENTER  ? Qt::AlignHCenter
                    : Kind() == SS_RIGHT ? Qt::AlignRight
                                         : Qt::AlignLeft;
        if (style & WS_BORDER) flags |= Qt::AlignVCenter;
        if (!ShowsAmpersands()) flags |= Qt::TextShowMnemonic;
        const QString shown = LinesToQString(text);
        if (style & SS_PATHELLIPSIS)
            painter.drawText(box, flags | Qt::TextSingleLine,
                             painter.fontMetrics().elidedText(shown, Qt::ElideMiddle, box.width()));
        else
            painter.drawText(
                box, flags | (box.height() >= 2 * painter.fontMetrics().height() ? Qt::TextWordWrap : 0),
                shown);
    }

    // Fusion's own puts its title above the frame, where the templates leave no room for it.
    void PaintGroupBox(QPainter& painter, const QRect& box) const {
        constexpr int kIndent = 9, kGap = 3;
        QRect title;
        painter.drawText(box.adjusted(kIndent, 0, 0, 0), Qt::TextShowMnemonic, ToQString(text), &title);
        if (!text.empty()) painter.setClipRegion(QRegion(box) - title.adjusted(-kGap, 0, kGap, 0));
        PaintOutline(painter, box.adjusted(0, painter.fontMetrics().height() / 2, 0, 0),
                     widget->palette().mid().color());
    }

    bool groupBox_;
};

class StaticWidget : public QWidget {
public:
    StaticWidget(QWidget* host, HWND hwnd) : QWidget(host), hwnd_(hwnd) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        if (const auto window = FindWindow<Static>(hwnd_)) window->Paint(painter);
    }

private:
    HWND hwnd_;
};

void Static::Build(QWidget* host) {
    widget = client = new StaticWidget(host, hwnd);
}

}  // namespace

std::shared_ptr<Window> MakeStatic(bool groupBox) {
    return std::make_shared<Static>(groupBox);
}

}  // namespace platform
