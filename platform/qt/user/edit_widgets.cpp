// The two widgets that show an edit control.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextLayout>

#include "platform/qt/convert.h"
#include "platform/qt/user/edit.h"

namespace platform {
namespace {

// A context menu or a drop would change the text behind the control's back.
void KeepTextFromUser(QWidget& widget) {
    widget.setContextMenuPolicy(Qt::PreventContextMenu);
    widget.setAcceptDrops(false);
}

class LineEdit : public Edit {
public:
    void Build(QWidget* host) override {
        widget = client = new QLineEdit(host);
        KeepTextFromUser(*widget);
        ShowText();
    }

protected:
    void ShowText() override { Field().setText(LinesToQString(text)); }

    EditSelection ShownSelection() const override {
        if (Field().hasSelectedText()) return {Field().selectionStart(), Field().selectionEnd()};
        return {Field().cursorPosition(), Field().cursorPosition()};
    }

    void ShowSelection(EditSelection selection) override {
        Field().setCursorPosition(selection.start);
        if (selection.end != selection.start)
            Field().setSelection(selection.start, selection.end - selection.start);
    }

private:
    QLineEdit& Field() const { return static_cast<QLineEdit&>(*widget); }
};

class TextEdit : public Edit {
public:
    void Build(QWidget* host) override {
        widget = client = new QPlainTextEdit(host);
        KeepTextFromUser(*widget);
        Field().setFrameShape(style & WS_BORDER ? QFrame::StyledPanel : QFrame::NoFrame);
        Field().setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Field().setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        Field().setUndoRedoEnabled(false);
        Field().document()->setDocumentMargin(0);
        ShowText();
        Highlight(false);
    }

    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == WM_SETFOCUS || message == WM_KILLFOCUS) Highlight(message == WM_SETFOCUS);
        return Edit::Handle(message, wParam, lParam);
    }

    // The widget lays its text out only when it gets round to it.
    int LineCount() const override {
        QTextLayout layout(LinesToQString(text).replace('\n', QChar::LineSeparator), widget->font());
        layout.setTextOption(Field().document()->defaultTextOption());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(widget->contentsRect().width());
        layout.endLayout();
        return std::max(1, layout.lineCount());
    }

protected:
    void ShowText() override { Field().setPlainText(LinesToQString(text)); }

    EditSelection ShownSelection() const override {
        return {Field().textCursor().selectionStart(), Field().textCursor().selectionEnd()};
    }

    void ShowSelection(EditSelection selection) override {
        QTextCursor cursor = Field().textCursor();
        cursor.setPosition(selection.start);
        cursor.setPosition(selection.end, QTextCursor::KeepAnchor);
        Field().setTextCursor(cursor);
    }

private:
    QPlainTextEdit& Field() const { return static_cast<QPlainTextEdit&>(*widget); }

    // The selection stays without the focus, but does not show. Nor does the field flash grey when it is
    // disabled for the length of a commit.
    void Highlight(bool shown) const {
        QPalette palette = widget->parentWidget()->palette();
        for (const auto role : {QPalette::Base, QPalette::Text})
            palette.setBrush(role, palette.brush(QPalette::Active, role));
        palette.setBrush(QPalette::Highlight, shown ? palette.highlight() : palette.base());
        palette.setBrush(QPalette::HighlightedText, shown ? palette.highlightedText() : palette.text());
        widget->setPalette(palette);
    }
};

}  // namespace

std::shared_ptr<Window> MakeEdit(bool multiline) {
    if (multiline) return std::make_shared<TextEdit>();
    return std::make_shared<LineEdit>();
}

}  // namespace platform
