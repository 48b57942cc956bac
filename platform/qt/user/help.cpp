/*
 * Shows Markdown help pages in one viewer window, made at the first request and used again until
 * it is closed. WinHelp turns a command and a context number into a file path, makes sure the file
 * can be read, and only then makes the viewer, if there is none, and loads the page. Each load
 * ends in the browser's sourceChanged signal, on which the page is given its spacing.
 */
#include "platform/help.h"

#include <QMainWindow>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>
#include <QToolBar>

#include "platform/file.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/qt/convert.h"
#include "platform/qt/user/window_record.h"
#include "platform/resource.h"
#include "platform/text.h"

namespace {

constexpr int kContents = 0;
constexpr QSize kViewerSize{900, 640};
constexpr int kTextPixels = 14, kPageMargin = 16, kParagraphGap = 8, kCellPadding = 4;

// Goes null by itself when the viewer is destroyed, which tells WinHelp to build a new one.
// ShowTopic and the toolbar's actions do not check it, so they may run only while a viewer exists.
QPointer<QTextBrowser> browser;

NativePath TopicPath(int context) {
    const HelpTopic* topic = FindHelpTopic(context);
    // A context without a topic uses its number as the file name, so 57 leads to help/57.
    return GetModuleDirectory() + "help/" + (topic ? topic->file : std::to_string(context));
}

void ShowTopic(int context) {
    browser->setSource(QUrl::fromLocalFile(platform::PathToQString(TopicPath(context))),
                       QTextDocument::MarkdownResource);
}

// Markdown as Qt reads it has cramped tables, and no room above its headings and paragraphs.
void Dress(QTextDocument& page) {
    QTextCursor edit(&page);
    edit.beginEditBlock();
    for (QTextFrame* frame : page.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        QTextTableFormat format = table->format();
        format.setBorderCollapse(true);
        format.setCellPadding(kCellPadding);
        format.setTopMargin(kParagraphGap);
        table->setFormat(format);
    }
    // The first block is left out, as the document margin already gives it room.
    for (QTextBlock block = page.begin().next(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        if (QTextCursor(block).currentTable()) continue;
        format.setTopMargin(format.headingLevel() > 0 ? kPageMargin : kParagraphGap);
        QTextCursor(block).setBlockFormat(format);
    }
    edit.endEditBlock();
}

void MakeViewer() {
    auto* viewer = new QMainWindow;
    viewer->setAttribute(Qt::WA_DeleteOnClose);
    viewer->setWindowTitle("Tarvenix Help");
    viewer->setContextMenuPolicy(Qt::NoContextMenu);
    viewer->resize(kViewerSize);
    browser = new QTextBrowser;
    QFont font = browser->font();
    font.setPixelSize(kTextPixels);
    browser->setFont(font);
    browser->document()->setDocumentMargin(kPageMargin);
    viewer->setCentralWidget(browser);
    // The signal also comes for pages reached by a link or by Back, which do not pass through
    // ShowTopic.
    QObject::connect(browser, &QTextBrowser::sourceChanged, [] { Dress(*browser->document()); });

    QToolBar* bar = viewer->addToolBar("Help");
    bar->setMovable(false);
    bar->addAction("Contents", [] { ShowTopic(kContents); });
    QAction* back = bar->addAction("Back", [] { browser->backward(); });
    back->setEnabled(false);
    QObject::connect(browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    bar->addAction("Close", QKeySequence(Qt::Key_Escape), viewer, &QWidget::close);
}

}  // namespace

void WinHelp(HWND owner, HelpCommand command, int context) {
    if (command == HELP_QUIT) {
        if (browser) delete browser->window();
        return;
    }
    if (command == HELP_CONTENTS) context = kContents;
    // Reading first lets a missing page leave an open viewer on the page it shows.
    if (!ReadWholeFile(TopicPath(context))) {
        MessageBox(owner, "Cannot open the help file " + FromUtf8(TopicPath(context)), "Help",
                   MB_ICONEXCLAMATION);
        return;
    }
    if (!browser) MakeViewer();
    if (const QWidget* frame = platform::DialogParent(owner))
        browser->window()->setWindowIcon(frame->windowIcon());
    ShowTopic(context);
    browser->window()->show();
    browser->window()->raise();
    browser->window()->activateWindow();
}
