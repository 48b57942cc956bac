/*
 * Receives DDE calls from other processes on the bus and passes them to one Service. handleMessage
 * sorts the calls: Topics is answered on the spot, the rest normally becomes a scheduled job that
 * asks the service and sends the reply or a refusal. An accepted advise start also puts its caller
 * under watch, so that its loops are dropped when it leaves the bus. The scheduled jobs hold the
 * server weakly and do nothing once the offer has ended.
 */
#include "platform/qt/dde/bus_server.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusServiceWatcher>
#include <QDBusVirtualObject>
#include <set>

#include "platform/qt/dde/bus.h"
#include "platform/qt/dde/scheduler.h"
#include "platform/text.h"

namespace platform {

namespace {

constexpr const char* kIntrospection = R"(
  <interface name="org.tarvenix.Dde1">
    <method name="Connect"><arg name="topic" type="s"/></method>
    <method name="Disconnect"><arg name="topic" type="s"/></method>
    <method name="Topics"><arg name="topics" type="as" direction="out"/></method>
    <method name="Request">%1<arg name="data" type="ay" direction="out"/></method>
    <method name="Poke">%1<arg name="data" type="ay"/></method>
    <method name="AdviseStart">%1</method>
    <method name="AdviseStop">%1</method>
    <signal name="Advise">%1<arg name="data" type="ay"/></signal>
  </interface>
)";
constexpr const char* kItemArguments =
    R"(<arg name="topic" type="s"/><arg name="item" type="s"/><arg name="format" type="s"/>)";

// The order is that of the arguments in the kDdeMethods signatures. kData is also the number of
// arguments before the data, which ClientOf relies on.
enum Argument { kTopic, kItem, kFormat, kData };

// The signature must match exactly, so code behind this check can index the topic without testing
// the argument count.
bool IsCallOf(const QDBusMessage& call, const char* name, const char* signature) {
    return call.member() == name && call.signature() == signature;
}

const DdeMethod* FindMethod(const QDBusMessage& call) {
    for (const DdeMethod& method : kDdeMethods) {
        if (IsCallOf(call, method.name, method.signature)) return &method;
    }
    return nullptr;
}

// A call is noted inside Qt's event processing, and answered from the message loop.
class BusServer : public QDBusVirtualObject, public std::enable_shared_from_this<BusServer> {
public:
    // followers_ is built from the member bus_, so bus_ has to stay declared before it.
    BusServer(BusConnection bus, std::shared_ptr<Service> service)
        : bus_(std::move(bus)),
          service_(std::move(service)),
          followers_({}, *bus_, QDBusServiceWatcher::WatchForUnregistration) {
        // Dropping loops calls the service's callback, so it is scheduled rather than done inside
        // Qt's event processing.
        connect(&followers_, &QDBusServiceWatcher::serviceUnregistered, this, [this](const QString& caller) {
            Later([caller](BusServer& server) { server.Forget(caller); });
        });
    }

    QString introspect(const QString&) const override { return QString(kIntrospection).arg(kItemArguments); }

    bool handleMessage(const QDBusMessage& call, const QDBusConnection&) override {
        // A caller on D-Bus may leave the interface out, so an empty one is accepted. Returning
        // false leaves the call to Qt, which replies with an error.
        if (!call.interface().isEmpty() && call.interface() != kDdeInterface) return false;
        if (IsCallOf(call, kTopicsMethod, ""))
            AnswerTopics(call);
        else if (IsCallOf(call, kDisconnectMethod, "s"))
            Later([call](BusServer& server) { server.Disconnect(call); });
        else if (const DdeMethod* method = FindMethod(call))
            Accept(call, method->type);
        else
            return false;
        return true;
    }

private:
    void Later(std::function<void(BusServer&)> work) {
        // weak_from_this works only while a shared_ptr owns the server, which is why OfferOnBus
        // creates it with make_shared.
        ScheduleDde([server = weak_from_this(), work = std::move(work)] {
            if (const auto self = server.lock()) work(*self);
        });
    }

    // Two programs that follow each other can both be waiting, and then neither gets to its message loop.
    void Accept(const QDBusMessage& call, DdeType type) {
        // A call is answered at once only while this program itself waits for an answer. Pokes
        // never are, and neither is a call whose caller has an earlier one in waiting_: an
        // AdviseStop must not overtake its AdviseStart. A hurried attempt that fails is not a
        // refusal; the call is queued and asked again without the hurry.
        const bool mayHurry = DdeWait::Now() && type != XTYP_POKE && !waiting_.contains(call.service());
        if (mayHurry && TryToAnswer(call, type, true)) return;
        waiting_.insert(call.service());
        Later([call, type](BusServer& server) {
            if (!server.TryToAnswer(call, type, false))
                server.bus_->send(call.createErrorReply(kDdeRefused, "Refused"));
            // Erasing by iterator removes one entry. Erasing by key would remove all of the
            // caller's entries, and with two calls waiting the second would no longer hold back
            // later ones.
            server.waiting_.erase(server.waiting_.find(call.service()));
        });
    }

    bool TryToAnswer(const QDBusMessage& call, DdeType type, bool hurried) {
        const QVariantList arguments = call.arguments();
        // The transaction gets only a view of these bytes, so the array must stay alive until
        // Transact returns.
        const QByteArray data = arguments.value(kData).toByteArray();
        // Connect carries only a topic, so its item and data come out empty and its format 0. The
        // topic stays UTF-8, while the item is converted to the program's code page.
        const DdeAnswer answer =
            service_->Transact(ClientOf(call), {.type = type,
                                                .topic = arguments[kTopic].toString().toStdString(),
                                                .item = FromBus(arguments.value(kItem).toString()),
                                                .format = GetFormat(arguments.value(kFormat).toString()),
                                                .data = ViewOfBus(data),
                                                .hurried = hurried});
        if (!answer) return false;
        if (type == XTYP_ADVSTART) Watch(call.service());
        bus_->send(type == XTYP_REQUEST ? call.createReply(ToBus(*answer)) : call.createReply());
        return true;
    }

    void AnswerTopics(const QDBusMessage& call) const {
        QStringList topics;
        for (const std::string& topic : service_->Description().topics) topics << ToBus(topic);
        bus_->send(call.createReply(topics));
    }

    void Disconnect(const QDBusMessage& call) {
        // Only the loops on this topic end; the same caller may have other conversations with the
        // service.
        service_->DropLoops(call.service().toStdString(), call.arguments()[kTopic].toString().toStdString());
        bus_->send(call.createReply());
    }

    // 0, which nothing is served in, for a name that the service does not know.
    UINT GetFormat(const QString& name) const {
        for (const UINT format : service_->Description().formats) {
            if (EqualsNoCase(FormatName(format), FromBus(name))) return format;
        }
        return 0;
    }

    // A follower hears its item under the names that it gave.
    DdeClient ClientOf(const QDBusMessage& call) const {
        // The first three arguments, topic, item and format, are kept as the caller wrote them and
        // sent back before the data. The copy of bus_ keeps the connection open for as long as the
        // loop holds this function.
        const auto advise = [bus = bus_, caller = call.service(),
                             names = call.arguments().mid(0, kData)](ByteView data) {
            QDBusMessage signal =
                QDBusMessage::createTargetedSignal(caller, kDdePath, kDdeInterface, kAdviseSignal);
            signal.setArguments(names + QVariantList{ToBus(data)});
            bus->send(signal);
        };
        return {call.service().toStdString(), advise};
    }

    // The caller may have left already while its call was waiting.
    void Watch(const QString& caller) {
        if (followers_.watchedServices().contains(caller)) return;
        // The watch begins before the check. In the opposite order a caller that left between the
        // two would go unnoticed, and its loops would stay.
        followers_.addWatchedService(caller);
        if (!bus_->interface()->isServiceRegistered(caller))
            Later([caller](BusServer& server) { server.Forget(caller); });
    }

    void Forget(const QString& caller) {
        followers_.removeWatchedService(caller);
        service_->DropLoops(caller.toStdString());
    }

    BusConnection bus_;
    std::shared_ptr<Service> service_;
    QDBusServiceWatcher followers_;
    std::multiset<QString> waiting_;  // the caller of each call that is still to be answered
};

}  // namespace

// A call does not say which name it was sent to, so each service has a connection of its own.
std::shared_ptr<void> OfferOnBus(std::string_view name, std::shared_ptr<Service> service) {
    const BusConnection bus = OpenSessionBus();
    if (!bus) return nullptr;
    // The unique name lets DdeConnect skip this very offer when it looks for another copy of the
    // program. It must be set before service is moved away.
    service->uniqueName = bus->baseService().toStdString();
    const auto server = std::make_shared<BusServer>(bus, std::move(service));
    // The object is in place before the name is requested, so whoever finds the name also finds
    // something that answers.
    bus->registerVirtualObject(kDdePath, server.get());
    // If another process holds the name already, this one queues behind it, and BusClient::Connect
    // still finds it among the queued owners.
    bus->interface()->registerService(BusNameOf(name), QDBusConnectionInterface::QueueService);
    return server;
}

}  // namespace platform
