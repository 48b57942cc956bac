#include "platform/qt/user/start.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QSessionManager>
#include <QStyleOption>

#include "platform/qt/user/dialog_window.h"
#include "platform/qt/user/queue.h"

namespace platform {
namespace {

constexpr QColor kGreyedSelection(0, 0, 0, 24);
constexpr QColor kMarkOutlineBase(0xB0, 0xB0, 0xB0);

class Style : public QProxyStyle {
public:
    Style() : QProxyStyle("Fusion") {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* extra) const override {
        switch (hint) {
            case SH_Menu_AllowActiveAndDisabled: return true;  // a greyed item has a help line too
            case SH_MenuBar_AltKeyNavigation: return false;  // one Escape gives the keys back to the program
            case SH_ComboBox_Popup: return false;
            case SH_DialogButtonBox_ButtonsHaveIcons: return false;
            default: return QProxyStyle::styleHint(hint, option, widget, extra);
        }
    }

    // Qt shows the focus only once it has seen Tab pressed, and it never does.
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (option && option->state & State_HasFocus)
            const_cast<QStyleOption*>(option)->state |= State_KeyboardFocusChange;
        QProxyStyle::drawControl(element, option, painter, widget);
        // Fusion does not show that the keys have reached a greyed item.
        if (element == CE_MenuItem && (option->state & (State_Selected | State_Enabled)) == State_Selected)
            painter->fillRect(option->rect, kGreyedSelection);
    }

    // Fusion derives the outline of a mark from the window's colour, too faint for a white dialog.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        const bool isMark = element == PE_IndicatorCheckBox || element == PE_IndicatorRadioButton;
        if (!isMark || !button || !(button->state & State_Enabled))
            return QProxyStyle::drawPrimitive(element, option, painter, widget);
        QStyleOptionButton darker = *button;
        darker.palette.setColor(QPalette::Window, kMarkOutlineBase);
        QProxyStyle::drawPrimitive(element, &darker, painter, widget);
    }
};

// Fusion's own follows the desktop's theme, and the program draws in fixed light colours.
QPalette LightPalette() {
    const QColor face(0xEF, 0xEF, 0xEF), selection(0x30, 0x8C, 0xC6), greyed(0xA0, 0xA0, 0xA0);
    QPalette palette(face, face);
    palette.setColor(QPalette::Highlight, selection);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    palette.setColor(QPalette::Disabled, QPalette::Base, face);
    for (const auto role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, greyed);
    return palette;
}

void AskToEndSession(QSessionManager& session) {
    if (TopLevelWindows().empty() || !session.allowsInteraction()) return;
    const HWND frame = TopLevelWindows().front();
    if (!IsWindowEnabled(frame) || !SendMessage(frame, WM_QUERYENDSESSION)) session.cancel();
}

}  // namespace

void StartLayer() {
    QApplication::setStyle(new Style);
    QApplication::setPalette(LightPalette());
    QApplication::setFont(DialogFont());
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, AskToEndSession);
    InstallInputFilter();
}

}  // namespace platform
