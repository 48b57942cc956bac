// The program's calls to services in other processes, and the advises that come back.
#pragma once

#include <QDBusMessage>
#include <QObject>

#include "platform/qt/dde/bus.h"

namespace platform {

// A conversation on the bus. It stays with the process that answered, whoever has the service's name later.
struct BusPartner {
    QString process;
    QString topic;
};

struct BusAdvise {
    BusPartner from;
    std::string item;
    std::string format;
    QByteArray data;
};

class BusClient : public QObject {
    Q_OBJECT

public:
    // `onAdvise` is called inside Qt's event processing.
    BusClient(BusConnection bus, std::function<void(const BusAdvise&)> onAdvise);

    // With the first program that offers the service and takes the topic. `except` is a unique name on the
    // bus that is not asked.
    std::optional<BusPartner> Connect(std::string_view service, std::string_view topic,
                                      std::string_view except = {});
    bool WaitForService(std::string_view service, int milliseconds);
    DdeAnswer Transact(const BusPartner& partner, const DdeTransaction& transaction, int milliseconds);
    void Disconnect(const BusPartner& partner);

private Q_SLOTS:
    void OnAdvise(const QString& topic, const QString& item, const QString& format, const QByteArray& data,
                  const QDBusMessage& signal);

private:
    // The reply; none after an error or the time-out.
    std::optional<QDBusMessage> Call(const QString& destination, DdeType type, const QVariantList& arguments,
                                     int milliseconds);

    BusConnection bus_;
    std::function<void(const BusAdvise&)> onAdvise_;
};

}  // namespace platform
