/*
 * Translates service names, texts and data between the program's form and the session bus's, and
 * opens connections to that bus. The client and the server side share these conversions, so a
 * service is looked up under the name it was offered under. Each successful opening yields a
 * separate connection, closed when its last owner lets go.
 */
#include "platform/qt/dde/bus.h"

#include <QFileInfo>

#include "platform/clipboard.h"
#include "platform/text.h"

namespace platform {

namespace {

// Left to find the bus by itself, the library would start one where there is none.
QString SessionBusAddress() {
    const QString address = qEnvironmentVariable("DBUS_SESSION_BUS_ADDRESS");
    if (!address.isEmpty()) return address;
    const QString socket = qEnvironmentVariable("XDG_RUNTIME_DIR") + "/bus";
    return QFileInfo::exists(socket) ? "unix:path=" + socket : QString();
}

// Qt also keeps the connection under its name, so deleting this object alone would leave it open.
void Close(QDBusConnection* connection) {
    QDBusConnection::disconnectFromBus(connection->name());
    delete connection;
}

}  // namespace

// Letters are lowered and other characters become an underscore and two hex digits: "My App2"
// gives "my_20app2". A leading digit is written that way too, so "3D" gives "_33d", because a part
// of a bus name may not begin with a digit.
QString BusNameOf(std::string_view service) {
    std::string part;
    for (const char c : service) {
        const bool plain = IsAlpha(c) || (IsDigit(c) && !part.empty());
        part += plain ? std::string(1, ToLower(c)) : Sprintf("_%02x", static_cast<BYTE>(c));
    }
    return ToBus("org.tarvenix.Dde." + part);
}

std::string FormatName(UINT format) {
    if (format == CF_TEXT) return "TEXT";
    if (format == CF_METAFILEPICT) return "METAFILEPICT";
    return GetClipboardFormatName(format);
}

QString ToBus(std::string_view text) {
    return QString::fromStdString(ToUtf8(text));
}

std::string FromBus(const QString& text) {
    return FromUtf8(text.toStdString());
}

QByteArray ToBus(ByteView data) {
    return {AsText(data).data(), std::ssize(data)};
}

ByteView ViewOfBus(const QByteArray& data) {
    return AsBytes({data.constData(), static_cast<size_t>(data.size())});
}

BusConnection OpenSessionBus() {
    static int opened = 0;
    const QString address = SessionBusAddress();
    if (address.isEmpty()) return nullptr;
    // Qt hands out the same connection for the same name, so the counter keeps the openings apart.
    const QString name = QString("dde-%1").arg(++opened);
    BusConnection connection(new QDBusConnection(QDBusConnection::connectToBus(address, name)), Close);
    return connection->isConnected() ? connection : nullptr;
}

}  // namespace platform
