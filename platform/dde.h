// Live data between programs: direct calls within the process, and the session bus between processes, as
// docs/bus-interface.md describes. Without a bus the first kind still works. Services, topics and items
// compare without regard to case.
//
// A call to one of the program's own services is answered at once. Everything else that reaches the program
// comes from the message loop, one thing at a time; the one exception is marked `hurried` below.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes.h"
#include "platform/types.h"

// ---- Counted names, for records that cannot hold a string

// The same handle for the same spelling, with one more count. Null when no handle is left.
HSZ DdeCreateStringHandle(std::string_view text);
void DdeKeepStringHandle(HSZ name);
void DdeFreeStringHandle(HSZ name);

// Empty for a dead handle.
std::string DdeQueryString(HSZ name);

// ---- Both sides

enum DdeType { XTYP_CONNECT, XTYP_REQUEST, XTYP_POKE, XTYP_ADVSTART, XTYP_ADVREQ, XTYP_ADVSTOP };

// None for a refusal or a failure. Only a request has data in its answer.
using DdeAnswer = std::optional<Bytes>;

// While `busy` answers true, advises and other programs' transactions wait.
void DdeSetBusyCheck(bool (*busy)());

// ---- Serving

struct DdeTransaction {
    DdeType type;
    NativePath topic;  // as a rule it names a file
    std::string item;
    UINT format;    // a clipboard format
    ByteView data;  // what is poked

    // Another program asks while this one is waiting in a transaction of its own. Only what is at hand may be
    // used; what is refused now is asked again later. Pokes never come this way.
    bool hurried;
};

struct DdeService {
    DdeAnswer (*callback)(const DdeTransaction& transaction);  // null refuses everything
    std::vector<std::string> topics;                           // what a wildcard connect is offered
    std::vector<UINT> formats;                                 // other programs can ask for no others
};

// Every advise start that the callback accepts is matched by one stop, also when the client just goes away.
void DdeRegisterService(std::string_view name, DdeService service);
void DdeUnregisterService(std::string_view name);

// Notes that an item has changed. Each loop on it later gets the answer to an XTYP_ADVREQ, once however often
// the item was posted meanwhile.
void DdePostAdvise(const NativePath& topic, std::string_view item);

// True while an item of the topic has been posted and a loop on it is still to have its answer.
bool DdeAdviseWaiting(const NativePath& topic);

// Runs an action from the message loop, after the transaction under way has been answered.
void DdeAfterAnswer(std::function<void()> action);

// ---- Being a client

// Never used twice. Calls on one that has ended, or whose server has, fail quietly.
enum HCONV : DWORD {};

using DdeAdviseHandler = void (*)(HCONV conversation, std::string_view item, UINT format, ByteView data);

// Names where the data of advise loops goes. Uninitialising ends every conversation.
void DdeInitializeClient(DdeAdviseHandler onAdvise);
void DdeUninitializeClient();

// The three calls that wait for another program dispatch no input, timers or paints meanwhile.

// Null when nobody offers the service, all who do refuse the topic, or no answer comes in five seconds. A
// service of the program itself comes before any other of that name. No program is ever started.
HCONV DdeConnect(std::string_view service, std::string_view topic);

// Waits until the service is offered, as by a program that has just been started.
bool DdeWaitForService(std::string_view service, int milliseconds);

// A request, a poke of `data`, or an advise start or stop.
DdeAnswer DdeClientTransaction(HCONV conversation, std::string_view item, UINT format, DdeType type,
                               int milliseconds, ByteView data = {});

// Also stops the conversation's advise loops.
void DdeDisconnect(HCONV conversation);
