// What both sides of DDE know about the session bus.
#pragma once

#include <QDBusConnection>
#include <QString>
#include <memory>

#include "platform/dde.h"

namespace platform {

constexpr const char* kDdePath = "/org/tarvenix/Dde";
constexpr const char* kDdeInterface = "org.tarvenix.Dde1";
constexpr const char* kDdeRefused = "org.tarvenix.Dde1.Refused";

constexpr const char* kDisconnectMethod = "Disconnect";
constexpr const char* kTopicsMethod = "Topics";
constexpr const char* kAdviseSignal = "Advise";

struct DdeMethod {
    DdeType type;
    const char* name;
    const char* signature;  // the topic, then as far as it goes the item, the format and the data
};

constexpr DdeMethod kDdeMethods[] = {
    {XTYP_CONNECT, "Connect", "s"},        {XTYP_REQUEST, "Request", "sss"},    {XTYP_POKE, "Poke", "sssay"},
    {XTYP_ADVSTART, "AdviseStart", "sss"}, {XTYP_ADVSTOP, "AdviseStop", "sss"},
};

QString BusNameOf(std::string_view service);

// A clipboard format as it is written on the bus.
std::string FormatName(UINT format);

// Texts are code page 1252 on this side, and their line ends are left alone.
QString ToBus(std::string_view text);
std::string FromBus(const QString& text);
QByteArray ToBus(ByteView data);
ByteView ViewOfBus(const QByteArray& data);

// A connection of its own, which closes with its last owner. Null when there is no bus.
using BusConnection = std::shared_ptr<QDBusConnection>;
BusConnection OpenSessionBus();

}  // namespace platform
