// The program's conversations, with its own services and with those of other processes.
#include <map>

#include "platform/qt/dde/bus_client.h"
#include "platform/qt/dde/scheduler.h"
#include "platform/qt/dde/service.h"
#include "platform/text.h"

using namespace platform;

namespace {

// An item that is followed in another process. Only its latest data waits to be delivered.
struct RemoteLoop {
    std::string item;
    UINT format;
    std::optional<QByteArray> waiting;
};

struct Conversation {
    NativePath topic;
    std::weak_ptr<Service> own;
    std::optional<BusPartner> partner;  // none for a service of the program itself
    std::vector<std::shared_ptr<RemoteLoop>> loops;
};

struct Client {
    DdeAdviseHandler onAdvise = nullptr;
    std::map<HCONV, Conversation> conversations;
    DWORD lastHandle = 0;
    std::unique_ptr<BusClient> bus;
};

// Never destroyed: what is left in it at exit could no longer be, once Qt has gone.
Client& TheClient() {
    static auto* client = new Client;
    return *client;
}

void Advise(HCONV handle, std::string_view item, UINT format, ByteView data) {
    if (TheClient().onAdvise) TheClient().onAdvise(handle, item, format, data);
}

void NoteAdvise(HCONV handle, const std::shared_ptr<RemoteLoop>& loop, const QByteArray& data) {
    if (std::exchange(loop->waiting, data)) return;
    ScheduleDde([handle, stoppable = std::weak_ptr(loop)] {
        const auto running = stoppable.lock();
        if (!running) return;
        const QByteArray latest = *std::exchange(running->waiting, std::nullopt);
        Advise(handle, running->item, running->format, ViewOfBus(latest));
    });
}

// Anybody on the bus can send the signal; it counts only from a partner, and for an item that is followed.
void OnBusAdvise(const BusAdvise& advise) {
    for (const auto& [handle, conversation] : TheClient().conversations) {
        const std::optional<BusPartner>& partner = conversation.partner;
        if (!partner || partner->process != advise.from.process ||
            partner->topic.compare(advise.from.topic, Qt::CaseInsensitive) != 0)
            continue;
        for (const auto& loop : conversation.loops) {
            if (EqualsNoCase(loop->item, advise.item) &&
                EqualsNoCase(FormatName(loop->format), advise.format))
                NoteAdvise(handle, loop, advise.data);
        }
    }
}

// Connects when it is first needed. Null when there is no bus.
BusClient* Bus() {
    std::unique_ptr<BusClient>& bus = TheClient().bus;
    if (!bus) {
        if (BusConnection connection = OpenSessionBus())
            bus = std::make_unique<BusClient>(std::move(connection), OnBusAdvise);
    }
    return bus.get();
}

std::string ClientId(HCONV handle) {
    return std::to_string(handle);
}

DdeAnswer AskOwnService(HCONV handle, const Conversation& conversation, const DdeTransaction& transaction) {
    const std::shared_ptr<Service> service = conversation.own.lock();
    if (!service) return std::nullopt;
    const auto advise = [handle, item = transaction.item, format = transaction.format](ByteView data) {
        Advise(handle, item, format, data);
    };
    return service->Transact({ClientId(handle), advise}, transaction);
}

// A loop counts from before its start is answered, since the first advise can overtake the answer.
DdeAnswer AskPartner(Conversation& conversation, const DdeTransaction& transaction, int milliseconds) {
    if (transaction.type == XTYP_ADVSTART || transaction.type == XTYP_ADVSTOP) {
        std::erase_if(conversation.loops, [&](const auto& loop) {
            return loop->format == transaction.format && EqualsNoCase(loop->item, transaction.item);
        });
    }
    if (transaction.type == XTYP_ADVSTART)
        conversation.loops.push_back(
            std::make_shared<RemoteLoop>(RemoteLoop{transaction.item, transaction.format}));
    return Bus()->Transact(*conversation.partner, transaction, milliseconds);
}

}  // namespace

void DdeInitializeClient(DdeAdviseHandler onAdvise) {
    TheClient().onAdvise = onAdvise;
}

void DdeUninitializeClient() {
    Client& client = TheClient();
    while (!client.conversations.empty()) DdeDisconnect(client.conversations.begin()->first);
    client.onAdvise = nullptr;
    client.bus.reset();
}

HCONV DdeConnect(std::string_view service, std::string_view topic) {
    if (service.empty()) return {};
    Conversation conversation{.topic = ToUtf8(topic), .own = FindOwnService(service)};
    if (!AskOwnService({}, conversation, {.type = XTYP_CONNECT, .topic = conversation.topic})) {
        // A document that this copy of the program cannot open may be open in another.
        const std::shared_ptr<Service> own = std::exchange(conversation.own, {}).lock();
        if (BusClient* bus = Bus())
            conversation.partner = bus->Connect(service, topic, own ? own->uniqueName : "");
        if (!conversation.partner) return {};
    }
    const HCONV handle{++TheClient().lastHandle};
    TheClient().conversations.emplace(handle, std::move(conversation));
    return handle;
}

bool DdeWaitForService(std::string_view service, int milliseconds) {
    return FindOwnService(service) || (Bus() && Bus()->WaitForService(service, milliseconds));
}

DdeAnswer DdeClientTransaction(HCONV handle, std::string_view item, UINT format, DdeType type,
                               int milliseconds, ByteView data) {
    const auto found = TheClient().conversations.find(handle);
    if (found == TheClient().conversations.end()) return std::nullopt;
    Conversation& conversation = found->second;
    const DdeTransaction transaction{type, conversation.topic, std::string(item), format, data};
    return conversation.partner ? AskPartner(conversation, transaction, milliseconds)
                                : AskOwnService(handle, conversation, transaction);
}

void DdeDisconnect(HCONV handle) {
    const auto ended = TheClient().conversations.extract(handle);
    if (!ended) return;
    if (const auto service = ended.mapped().own.lock()) service->DropLoops(ClientId(handle));
    if (const auto& partner = ended.mapped().partner) Bus()->Disconnect(*partner);
}
