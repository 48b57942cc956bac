/*
 * Exercises DDE conversations on two routes: with a service in the same program, and over a D-Bus
 * session bus. Both ends live in this process: Serve() answers from a global value and counts
 * advise loops, while NoteAdvise() records what the client is told. Much of the work is queued, so
 * a test has to run the message loop with PumpMessages() or PumpUntil() before it looks at the
 * outcome. The globals are shared by the tests and set afresh by the Dde constructor.
 */
#include "platform/dde.h"

#include <gmock/gmock.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>

#include "platform/clipboard.h"
#include "platform/qt/dde/bus_client.h"
#include "platform/qt/dde/bus_server.h"
#include "platform/qt/user/queue.h"
#include "tests/support/layer_test.h"
#include "tests/support/session_bus.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Upper limit in milliseconds for things that should happen. Some tests also compare the elapsed
// time with a fraction of it, to show that a failure was noticed and not merely waited out.
constexpr int kPatience = 10'000;
constexpr int kBriefly = 50;  // for an answer that cannot come yet

// A service with the one topic "T", whose every item but "missing" has the same value.
std::string value;
// Advise loops started less those stopped, as seen by Serve(). Zero means that the service has
// been told of the end of each one.
int loops;
std::vector<std::string> advises;
bool busy;

// An empty optional is a refusal, and a refused transaction does not touch `loops`. The value is
// read at the time of the call, so an advise carries what is current when its data is fetched.
DdeAnswer Serve(const DdeTransaction& transaction) {
    if (transaction.topic != "T" || transaction.item == "missing") return std::nullopt;
    loops += (transaction.type == XTYP_ADVSTART) - (transaction.type == XTYP_ADVSTOP);
    return Bytes(value.begin(), value.end());
}

void NoteAdvise(HCONV, std::string_view item, UINT, ByteView data) {
    advises.push_back(std::string(item) + "=" + std::string(AsText(data)));
}

const DdeService kService{Serve, {"T"}, {CF_TEXT}};

// A refusal, a timeout and an ended conversation all come back as an empty optional.
std::optional<std::string> Ask(HCONV conversation, const char* item, DdeType type,
                               int milliseconds = kPatience) {
    const DdeAnswer answer = DdeClientTransaction(conversation, item, CF_TEXT, type, milliseconds);
    return answer ? std::optional(std::string(AsText(*answer))) : std::nullopt;
}

// Runs the message loop while the bus and the pauses of the queue take their real time.
bool PumpUntil(const std::function<bool()>& done) {
    QElapsedTimer watch;
    // The condition is tested before the first pump, and once more for the result. One that has
    // effects of its own, such as a transaction, must therefore succeed twice in a row.
    for (watch.start(); !done() && !watch.hasExpired(kPatience); PumpMessages()) {
        QEventLoop loop;
        QTimer::singleShot(1, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

class Dde : public LayerTest {
protected:
    Dde() {
        // Leaves the plain Dde tests without a bus. This constructor runs before the members of
        // DdeOnBus are made, so their session bus comes after it.
        qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
        value = "one";
        loops = 0;
        busy = false;
        advises.clear();
        DdeSetBusyCheck([] { return busy; });
        DdeInitializeClient(NoteAdvise);
    }
    ~Dde() override {
        DdeUninitializeClient();
        DdeUnregisterService("Own");
    }
};

TEST_F(Dde, NameKeepsItsSpellingUntilItsLastCountGoes) {
    const HSZ name = DdeCreateStringHandle("Total");
    EXPECT_EQ(DdeCreateStringHandle("Total"), name);
    EXPECT_EQ(DdeQueryString(DdeCreateStringHandle("TOTAL")), "TOTAL");
    DdeFreeStringHandle(name);
    // Two creations need two releases: the name survives the first, and after the second the old
    // handle yields an empty string and is not given out again.
    EXPECT_EQ(DdeQueryString(name), "Total");
    DdeFreeStringHandle(name);
    EXPECT_NE(DdeCreateStringHandle("Total"), name);
    EXPECT_EQ(DdeQueryString(name), "");
}

TEST_F(Dde, ServiceNamesAreEncodedForTheBus) {
    EXPECT_EQ(platform::BusNameOf("Tarvo_Client").toStdString(), "org.tarvenix.Dde.tarvo_5fclient");
    // Letters are lowered and other bytes become an underscore and two hex digits. A digit is
    // escaped only at the start, where a bus name may not have one: "1.2" gives _31, _2e and a
    // plain 2.
    EXPECT_EQ(platform::BusNameOf("1.2 \xE9").toStdString(), "org.tarvenix.Dde._31_2e2_20_e9");
}

TEST_F(Dde, OwnServiceAnswersWithoutABusUntilTheConversationEnds) {
    DdeRegisterService("Own", kService);
    EXPECT_FALSE(DdeConnect("Other", "T"));
    EXPECT_FALSE(DdeConnect("Own", "U"));
    const HCONV conversation = DdeConnect("OWN", "T");
    EXPECT_EQ(Ask(conversation, "a", XTYP_REQUEST), "one");
    EXPECT_EQ(Ask(conversation, "missing", XTYP_REQUEST), std::nullopt);

    Ask(conversation, "a", XTYP_ADVSTART);
    // The same item in another case still counts as a second loop.
    Ask(conversation, "A", XTYP_ADVSTART);
    EXPECT_EQ(loops, 2);
    // Only queued here. The conversation ends before the messages are pumped, so the advise must
    // be dropped.
    DdePostAdvise("T", "a");
    DdeDisconnect(conversation);
    PumpMessages();
    EXPECT_EQ(loops, 0);
    EXPECT_THAT(advises, IsEmpty());
    // A new conversation gets a new handle, so the old one cannot reach it by accident.
    EXPECT_NE(DdeConnect("Own", "T"), conversation);
    EXPECT_EQ(Ask(conversation, "a", XTYP_REQUEST), std::nullopt);
}

TEST_F(Dde, AdvisesComeLaterMergedInOrderAndNotWhileBusy) {
    DdeRegisterService("Own", kService);
    const HCONV conversation = DdeConnect("Own", "T");
    for (const char* item : {"a", "b", "c"}) Ask(conversation, item, XTYP_ADVSTART);
    // Names are matched without case. The second "b" merges into the first and keeps its earlier
    // place, "d" has no loop, and "c" is not posted, which leaves b and then a.
    for (const char* item : {"B", "a", "b", "d"}) DdePostAdvise("t", item);
    busy = true;
    PumpMessages();
    EXPECT_THAT(advises, IsEmpty());

    busy = false;
    // Changed after posting, to show that the data is fetched on delivery.
    value = "two";
    PumpUntil([] { return !advises.empty(); });
    EXPECT_THAT(advises, ElementsAre("b=two", "a=two"));
}

TEST_F(Dde, EndlessAdvisesLeaveTheMessageLoopTimeForOtherThings) {
    DdeRegisterService("Own", kService);
    DdeInitializeClient([](HCONV, std::string_view item, UINT, ByteView) {
        advises.emplace_back(item);
        // Each advise causes the next. One PumpMessages() call has to return before a hundred of
        // them, and the limit of 1000 keeps the chain finite.
        if (advises.size() < 1000) DdePostAdvise("T", item);
    });
    Ask(DdeConnect("Own", "T"), "a", XTYP_ADVSTART);
    DdePostAdvise("T", "a");
    PumpMessages();
    EXPECT_LT(advises.size(), 100u);
    const size_t sofar = advises.size();
    EXPECT_TRUE(PumpUntil([=] { return advises.size() > sofar; }));
}

// The service is on the bus alone, so that the client reaches it as it would another program's.
class DdeOnBus : public Dde {
protected:
    // Shuts the client down while the bus still exists. The base destructor does so again, but
    // only after the members here are gone.
    ~DdeOnBus() override { DdeUninitializeClient(); }

    // The order matters: the offer needs the service and the bus, and is destroyed before them.
    SessionBus bus;
    std::shared_ptr<platform::Service> service = std::make_shared<platform::Service>(kService);
    std::shared_ptr<void> offer = platform::OfferOnBus("Far away", service);
};

TEST_F(DdeOnBus, ClientRequestsAndFollowsAnItem) {
    value = std::string("a\0\xFF", 3);
    const HCONV conversation = DdeConnect("FAR AWAY", "T");
    EXPECT_EQ(Ask(conversation, "a", XTYP_REQUEST), value);
    // This byte alone is not valid UTF-8, which D-Bus strings must be, so the item name has to be
    // converted on the way and back.
    ASSERT_TRUE(Ask(conversation, "\xE9", XTYP_ADVSTART));

    value = "two";
    service->Post("T", "\xE9");
    PumpUntil([] { return !advises.empty(); });
    EXPECT_THAT(advises, ElementsAre("\xE9=two"));

    DdeDisconnect(conversation);
    // The service hears of the disconnection over the bus, so its loops end a little later.
    EXPECT_TRUE(PumpUntil([] { return loops == 0; }));
}

TEST_F(DdeOnBus, LoopsEndWhenTheirClientLeavesTheBus) {
    {
        platform::BusClient client(platform::OpenSessionBus(), [](const auto&) {});
        const auto partner = client.Connect("Far away", "T").value();
        ASSERT_TRUE(
            client.Transact(partner, {.type = XTYP_ADVSTART, .item = "a", .format = CF_TEXT}, kPatience));
        // No stop is sent for this loop. It has to end because the client's connection goes away
        // with the scope.
        EXPECT_EQ(loops, 1);
    }
    EXPECT_TRUE(PumpUntil([] { return loops == 0; }));
}

TEST_F(DdeOnBus, EachAdviseStartOfACallerNeedsAStopOfItsOwn) {
    std::vector<std::string> heard;
    platform::BusClient client(platform::OpenSessionBus(), [&](const platform::BusAdvise& advise) {
        heard.push_back(advise.data.toStdString());
    });
    const auto partner = client.Connect("Far away", "T").value();
    const auto transact = [&](DdeType type, int milliseconds = kPatience) {
        return client.Transact(partner, {.type = type, .item = "a", .format = CF_TEXT}, milliseconds)
            .has_value();
    };
    ASSERT_TRUE(transact(XTYP_ADVSTART) && transact(XTYP_ADVSTART));
    EXPECT_EQ(loops, 2);
    EXPECT_TRUE(transact(XTYP_ADVSTOP));
    // One of the two starts is still open, so the caller hears this post.
    service->Post("T", "a");
    EXPECT_TRUE(PumpUntil([&] { return !heard.empty(); }));
    EXPECT_THAT(heard, ElementsAre("one"));

    // The refusal comes from the message loop, which does not run while the client waits. A request answered
    // after it shows that the stop has been dealt with.
    EXPECT_TRUE(transact(XTYP_ADVSTOP));
    EXPECT_FALSE(transact(XTYP_ADVSTOP, kBriefly));
    EXPECT_TRUE(PumpUntil([&] { return transact(XTYP_REQUEST, kBriefly); }));
    // The surplus stop never reached Serve(), or the count would be -1.
    EXPECT_EQ(loops, 0);
}

TEST_F(DdeOnBus, AdviseFromAnybodyButThePartnerIsIgnored) {
    const HCONV conversation = DdeConnect("Far away", "T");
    ASSERT_TRUE(Ask(conversation, "a", XTYP_ADVSTART));
    const platform::BusConnection stranger = platform::OpenSessionBus();
    QDBusMessage forged = QDBusMessage::createSignal(platform::kDdePath, platform::kDdeInterface, "Advise");
    forged.setArguments({"T", "a", "TEXT", QByteArray("forged")});
    stranger->send(forged);
    // A round trip on the stranger's connection: the bus handles its messages in order, so the
    // forged signal has been passed on once this returns. The request below does the same for the
    // client's side.
    stranger->call(
        QDBusMessage::createMethodCall("org.freedesktop.DBus", "/", "org.freedesktop.DBus", "GetId"));
    Ask(conversation, "a", XTYP_REQUEST);
    PumpMessages();
    EXPECT_THAT(advises, IsEmpty());
}

// The missing item is refused from the message loop, which does not run while the client waits.
TEST_F(DdeOnBus, ServerThatNeverAnswersOrDiesFailsTheTransactionInTime) {
    const HCONV conversation = DdeConnect("Far away", "T");
    bool dispatched = false;
    platform::QueueAction([&] { dispatched = true; });
    QElapsedTimer watch;
    watch.start();
    EXPECT_EQ(Ask(conversation, "missing", XTYP_REQUEST, kBriefly), std::nullopt);
    EXPECT_FALSE(dispatched);

    // Withdraws the service in the middle of the next wait, which must then fail early instead of
    // lasting the full ten seconds.
    QTimer::singleShot(20, [this] { offer.reset(); });
    EXPECT_EQ(Ask(conversation, "missing", XTYP_REQUEST), std::nullopt);
    EXPECT_EQ(Ask(conversation, "a", XTYP_REQUEST), std::nullopt);
    EXPECT_LT(watch.elapsed(), kPatience / 2);
    // Runs the queued action while `dispatched`, which it holds by reference, still exists.
    PumpMessages();
}

TEST_F(DdeOnBus, WaitEndsWhenTheServiceAppears) {
    EXPECT_FALSE(DdeConnect("Late", "T"));
    EXPECT_FALSE(DdeConnect("", "T"));
    EXPECT_FALSE(DdeWaitForService("Late", 10));
    QTimer::singleShot(10, [this] { offer = platform::OfferOnBus("Late", service); });
    EXPECT_TRUE(DdeWaitForService("Late", kPatience));
    EXPECT_TRUE(DdeConnect("Late", "T"));
}

TEST_F(DdeOnBus, ARefusalOfTheOwnServiceIsNotAskedForAgainOverTheBus) {
    // A service without topics refuses any conversation.
    DdeRegisterService("Own", {});
    QElapsedTimer watch;
    watch.start();
    EXPECT_FALSE(DdeConnect("Own", "T"));
    EXPECT_LT(watch.elapsed(), kPatience / 4);

    offer = platform::OfferOnBus("Own", service);
    EXPECT_EQ(Ask(DdeConnect("Own", "T"), "a", XTYP_REQUEST), "one") << "the next in the queue answers";
}

}  // namespace
