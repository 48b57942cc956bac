// Connecting, requesting and following, and starting a server that does not answer.
#include "links/client/connection.h"

#include "engine/host.h"
#include "links/client/item_data.h"
#include "platform/clipboard.h"
#include "platform/file.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/process.h"
#include "platform/text.h"
#include "resources/ids/strings.h"
#include "ui/frame/app_objects.h"

namespace {

// In milliseconds.
constexpr int kRequestTimeout = 5000;
// Applies to both starting and stopping the updates of an item.
constexpr int kAdviseTimeout = 2000;
constexpr int kStartTimeout = 5000;

// Service and topic come from documents, so neither may choose more than this: a program in the search path
// or the desktop's program for a file, and that file.
struct Launch {
    NativePath program;
    std::vector<std::string> arguments;
};

// Tests by opening for reading. Denying no sharing lets the test work alongside other programs
// that use the file.
bool IsRegularFile(const NativePath& path) {
    const HFILE file = OpenFile(path, OF_READ | OF_SHARE_DENY_NONE).handle;
    if (file) CloseFile(file);
    return file;
}

// A topic such as "/data/[book.xls]Sheet1" names a part of the file in brackets.
std::optional<NativePath> TopicFile(std::string_view topic) {
    NativePath path = ToUtf8(topic);
    // The topic is first tried as written, so a file whose real name contains a bracket is still
    // found.
    if (const size_t open = path.find('['); open != NativePath::npos && !IsRegularFile(path)) {
        path.erase(open, 1);
        // "/data/[book.xls]Sheet1" has lost its "[" by now and is cut at "]", leaving
        // "/data/book.xls". Without a "]", `min` turns npos into the length and nothing is cut;
        // erase(npos) would throw.
        path.erase(std::min(path.find(']', open), path.size()));
    }
    return IsRegularFile(path) ? std::optional(AbsolutePath(path)) : std::nullopt;
}

bool HasShortExtension(std::string_view fileName) {
    constexpr size_t kLongest = 4;  // with the dot
    const size_t dot = fileName.rfind('.');
    // "book.xls" passes with 4 characters from the dot, "book.xlsx" fails with 5, and ".xls" fails
    // because nothing precedes the dot.
    return dot != std::string_view::npos && dot > 0 && fileName.size() - dot <= kLongest;
}

std::optional<Launch> ChooseProgram(const XCNCT& conversation) {
    // A file named by the topic comes before the service name. If the desktop has no program for
    // it, the search goes on with the service.
    if (const auto file = TopicFile(conversation.topic); file && HasShortExtension(FileNameOf(*file))) {
        if (const auto program = FindExecutable(FileNameOf(*file))) return Launch{*program, {*file}};
    }
    for (const char* extension : {".exe", ""}) {
        if (const auto program = FindProgram(ToUtf8(conversation.service) + extension))
            return Launch{*program};
    }
    return std::nullopt;
}

// The question names the very program that a Yes starts.
bool OfferToStart(const XCNCT& conversation) {
    const char* service = conversation.service.c_str();
    const std::optional<Launch> launch = ChooseProgram(conversation);
    const std::string name = launch ? FromUtf8(launch->program) : service;
    // No is the default button, so a stray Enter starts nothing.
    const int answer = MPError({}, MB_YESNO | MB_DEFBUTTON2 | MB_ICONEXCLAMATION, kStrStartApplication,
                               service, conversation.topic.c_str(), name.c_str());
    if (answer != IDYES) return false;
    // Without a launch the question named only the service, and a Yes leads to the message below.
    if (launch && WinExec(launch->program, launch->arguments)) return true;
    MPError({}, MB_ICONHAND, kStrCantExecute, service);
    return false;
}

DdeAnswer Request(const XCNCT& conversation, XLINK& link) {
    // The cell format is tried before plain text. `link.fmt` keeps the one that was answered,
    // because following, stopping and matching later updates all depend on it.
    for (const UINT format : {CF_QKCell, CF_TEXT}) {
        link.fmt = format;
        DdeAnswer answer =
            DdeClientTransaction(conversation.hConv, link.item, format, XTYP_REQUEST, kRequestTimeout);
        if (answer) return answer;
    }
    return std::nullopt;
}

}  // namespace

void MakeExtCnct(XCNCT& conversation) {
    // Cleared before the attempt, so a refusal or failure does not bring the question back at each
    // evaluation.
    conversation.tryCnct = false;
    if (!conversation.hConv) conversation.hConv = DdeConnect(conversation.service, conversation.topic);
    if (conversation.hConv || !OfferToStart(conversation)) return;
    // A program just started needs time to offer its service. The second attempt is made however
    // the wait ends.
    DdeWaitForService(conversation.service, kStartTimeout);
    conversation.hConv = DdeConnect(conversation.service, conversation.topic);
    if (conversation.hConv) return;
    MPError({}, MB_ICONEXCLAMATION, kStrDdeFailure, conversation.service.c_str(), conversation.topic.c_str());
}

void Disconnect(XCNCT& conversation) {
    // The handle is emptied before the call, so a second Disconnect does nothing.
    if (conversation.hConv) DdeDisconnect(std::exchange(conversation.hConv, {}));
}

// Needs an open conversation, which FetchIfDue checks first.
bool MakeExtLink(const XCNCT& conversation, XLINK& link) {
    link.tryLink = false;
    if (link.haveLink) return true;
    const DdeAnswer answer = Request(conversation, link);
    if (!answer) return false;
    // Set before following starts, because UpdateExtValue evaluates no cells while it is false.
    link.haveLink = true;
    DdeClientTransaction(conversation.hConv, link.item, link.fmt, XTYP_ADVSTART, kAdviseTimeout);
    if (std::optional<ItemData> data = ExtractExtData(*answer, link.fmt)) {
        SetLinkData(link, std::move(*data));
    } else {
        MessageBox({}, "Could not extract external data.", "Client", MB_ICONHAND);
    }
    // True even if the data could not be read: the link stands, and a later update can still bring
    // usable values.
    return true;
}

// Call it before Disconnect, since the stop message needs the open handle. The exchange makes a
// repeated call harmless.
void StopLink(const XCNCT& conversation, XLINK& link) {
    if (!std::exchange(link.haveLink, false)) return;
    DdeClientTransaction(conversation.hConv, link.item, link.fmt, XTYP_ADVSTOP, kAdviseTimeout);
}
