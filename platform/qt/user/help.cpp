#include "platform/help.h"

#include <QMainWindow>
#include <QPointer>
#include <QTextBrowser>
#include <QToolBar>

#include "platform/file.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/qt/convert.h"
#include "platform/resource.h"
#include "platform/text.h"

namespace {

constexpr int kContents = 0;
constexpr QSize kViewerSize{720, 640};
constexpr int kTextPixels = 14, kPageMargin = 16;

QPointer<QTextBrowser> browser;

NativePath TopicPath(int context) {
    const HelpTopic* topic = FindHelpTopic(context);
    return GetModuleDirectory() + "help/" + (topic ? topic->file : std::to_string(context));
}

void ShowTopic(int context) {
    browser->setSource(QUrl::fromLocalFile(platform::PathToQString(TopicPath(context))),
                       QTextDocument::MarkdownResource);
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

    QToolBar* bar = viewer->addToolBar("Help");
    bar->setMovable(false);
    bar->addAction("Contents", [] { ShowTopic(kContents); });
    QAction* back = bar->addAction("Back", [] { browser->backward(); });
    back->setEnabled(false);
    QObject::connect(browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
}

}  // namespace

void WinHelp(HWND owner, HelpCommand command, int context) {
    if (command == HELP_QUIT) {
        if (browser) delete browser->window();
        return;
    }
    if (command == HELP_CONTENTS) context = kContents;
    if (!ReadWholeFile(TopicPath(context))) {
        MessageBox(owner, "Cannot open the help file " + FromUtf8(TopicPath(context)), "Help",
                   MB_ICONEXCLAMATION);
        return;
    }
    if (!browser) MakeViewer();
    ShowTopic(context);
    browser->window()->show();
    browser->window()->raise();
    browser->window()->activateWindow();
}
