/*
 * Carries the program's DDE calls to other processes and blocks until an answer, an error or the
 * time-out. Connect picks a process and returns it with the topic as a partner, which Transact and
 * Disconnect then address directly. Both Connect and Transact go through Call, which spins a local
 * event loop while the reply is out. Advises travel the other way, as signals that OnAdvise
 * converts and hands to the callback.
 */
#include "platform/qt/dde/bus_client.h"

#include <QDBusConnectionInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>

#include "platform/qt/dde/scheduler.h"

namespace platform {

namespace {

constexpr int kConnectMilliseconds = 5000;

// Qt's events only fill the program's queues, so no window procedure runs meanwhile.
template <typename Sender, typename Signal>
void WaitForSignal(Sender& sender, Signal signal, int milliseconds) {
    // While this object lives DdeWait::Now() is true, which lets BusServer answer some incoming
    // calls at once instead of leaving them for the message loop.
    const DdeWait waiting;
    QEventLoop loop;
    QObject::connect(&sender, signal, &loop, &QEventLoop::quit);
    QTimer::singleShot(milliseconds, &loop, &QEventLoop::quit);
    // The loop ends the same way for the signal and for the time-out, so callers must check
    // afterwards which one it was.
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

// The bus could otherwise start a program for the name, which only the user may allow.
QDBusMessage MethodCall(const QString& destination, const char* method, const QVariantList& arguments) {
    QDBusMessage call = QDBusMessage::createMethodCall(destination, kDdePath, kDdeInterface, method);
    call.setArguments(arguments);
    call.setAutoStartService(false);
    return call;
}

}  // namespace

BusClient::BusClient(BusConnection bus, std::function<void(const BusAdvise&)> onAdvise)
    : bus_(std::move(bus)), onAdvise_(std::move(onAdvise)) {
    // The empty sender lets signals in from every process, so the callback has to sort out which
    // ones count.
    bus_->connect({}, kDdePath, kDdeInterface, kAdviseSignal, this,
                  SLOT(OnAdvise(QString, QString, QString, QByteArray, QDBusMessage)));
}

// The owners are the holder of the name and those queued behind it, asked in that order. They
// share one deadline: if the first refuses after 1200 ms, the second has 3800 ms left. The result
// holds the unique name of the process that accepted.
std::optional<BusPartner> BusClient::Connect(std::string_view service, std::string_view topic,
                                             std::string_view except) {
    const QDeadlineTimer deadline(kConnectMilliseconds);
    const QDBusReply<QStringList> owners = bus_->interface()->call("ListQueuedOwners", BusNameOf(service));
    for (const QString& owner : owners.value()) {
        const int left = static_cast<int>(deadline.remainingTime());
        if (left > 0 && owner != ToBus(except) && Call(owner, XTYP_CONNECT, {ToBus(topic)}, left))
            return BusPartner{owner, ToBus(topic)};
    }
    return std::nullopt;
}

bool BusClient::WaitForService(std::string_view service, int milliseconds) {
    const QString name = BusNameOf(service);
    // The watcher exists before the first check, so a service that registers between the two is
    // not missed.
    QDBusServiceWatcher watcher(name, *bus_, QDBusServiceWatcher::WatchForRegistration);
    const auto isOffered = [&] { return bus_->interface()->isServiceRegistered(name).value(); };
    if (!isOffered()) WaitForSignal(watcher, &QDBusServiceWatcher::serviceRegistered, milliseconds);
    return isOffered();
}

DdeAnswer BusClient::Transact(const BusPartner& partner, const DdeTransaction& transaction,
                              int milliseconds) {
    QVariantList arguments{partner.topic, ToBus(transaction.item), ToBus(FormatName(transaction.format))};
    if (transaction.type == XTYP_POKE) arguments << ToBus(transaction.data);
    const auto reply = Call(partner.process, transaction.type, arguments, milliseconds);
    // Only a request must bring bytes back. For the other types the reply has no arguments, and
    // the empty result below still means success, unlike nullopt.
    if (!reply || (transaction.type == XTYP_REQUEST && reply->signature() != "ay")) return std::nullopt;
    const QByteArray data = reply->arguments().value(0).toByteArray();
    return Bytes(data.begin(), data.end());
}

void BusClient::Disconnect(const BusPartner& partner) {
    // Nothing waits for the reply, so ending a conversation does not block.
    bus_->send(MethodCall(partner.process, kDisconnectMethod, {partner.topic}));
}

void BusClient::OnAdvise(const QString& topic, const QString& item, const QString& format,
                         const QByteArray& data, const QDBusMessage& signal) {
    onAdvise_({{signal.service(), topic}, FromBus(item), FromBus(format), data});
}

std::optional<QDBusMessage> BusClient::Call(const QString& destination, DdeType type,
                                            const QVariantList& arguments, int milliseconds) {
    const DdeMethod* method = std::ranges::find(kDdeMethods, type, &DdeMethod::type);
    if (method == std::end(kDdeMethods)) return std::nullopt;
    QDBusPendingCallWatcher pending(
        bus_->asyncCall(MethodCall(destination, method->name, arguments), milliseconds));
    if (!pending.isFinished()) WaitForSignal(pending, &QDBusPendingCallWatcher::finished, milliseconds);
    // Still unfinished here means that the local timer ran out first; that counts as a failure
    // just like an error reply.
    if (!pending.isFinished() || pending.isError()) return std::nullopt;
    return pending.reply();
}

}  // namespace platform
