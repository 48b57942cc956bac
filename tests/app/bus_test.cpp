#include <gmock/gmock.h>

#include "platform/clipboard.h"
#include "platform/dde.h"
#include "platform/text.h"
#include "tests/support/desktop.h"
#include "tests/support/modal_script.h"
#include "tests/support/program.h"
#include "tests/support/session_bus.h"
#include "tests/support/user_input.h"

using testing::HasSubstr;

namespace {

// The real program, and gdbus as the script that talks to it.
class ScriptedProgram : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(bus.StartProgramOn(desktop)); }

    std::string Gdbus(const std::string& action, const CommandLine& rest) const {
        CommandLine command{
            "gdbus", action, "--session", "-d", "org.tarvenix.Dde.tarvenix", "-o", "/org/tarvenix/Dde"};
        command.insert(command.end(), rest.begin(), rest.end());
        return std::string(Trim(desktop.Run(command)));
    }

    // Empty for a refusal.
    std::string Call(const std::string& method, CommandLine arguments = {}) const {
        arguments.insert(arguments.begin(), {"-m", "org.tarvenix.Dde1." + method});
        return Gdbus("call", arguments);
    }

    SessionBus bus;
    Desktop desktop;
};

TEST_F(ScriptedProgram, RequestsAndPokesCells) {
    EXPECT_THAT(Gdbus("introspect", {}), HasSubstr("AdviseStart(in  s topic"));
    EXPECT_EQ(Call("Topics"), "(['System'],)");
    EXPECT_EQ(Call("Poke", {kServedDocument, "B7", "TEXT", "b'=A1*2'"}), "()");
    desktop.Type("21\n");
    EXPECT_TRUE(WaitUntil([&] {
        return Call("Request", {kServedDocument, "B7", "TEXT"}) == "(b'      42',)";
    }));

    EXPECT_EQ(Call("Request", {kServedDocument, "B7", "SYLK"}), "");
    EXPECT_EQ(Call("Poke", {kServedDocument, "B7", "Tarvo_Cell", "b'damaged'"}), "");
    EXPECT_EQ(Call("Connect", {"nowhere.fzs"}), "");
    EXPECT_EQ(Call("Request", {kServedDocument, "R7C2", "text"}), "(b'      42',)");
}

// This process is the other program: it serves a price, and follows the cell that doubles it.
TEST_F(ScriptedProgram, FormulaFollowsAnotherProgramAndIsFollowedInTurn) {
    static std::string price, heard;
    price = "4";
    const auto serve = [](const DdeTransaction& transaction) {
        const bool served = transaction.type == XTYP_CONNECT || transaction.format == CF_TEXT;
        return served ? DdeAnswer(Bytes(price.begin(), price.end())) : std::nullopt;
    };
    DdeRegisterService("Shop", {serve, {}, {CF_TEXT}});
    DdeInitializeClient(
        [](HCONV, std::string_view, UINT, ByteView data) { heard = Trim(ByteReader(data).Text()); });

    // The price is posted again and again, since the program starts its loop only after it has the first one.
    const auto hears = [](const char* text) {
        return WaitUntil([text] {
            DdePostAdvise("Fruit", "Pears");
            PumpMessages();
            return heard == text;
        });
    };
    const HCONV conversation = DdeConnect("Tarvenix", kServedDocument);
    EXPECT_TRUE(DdeClientTransaction(conversation, "A1", CF_TEXT, XTYP_ADVSTART, 10'000));

    desktop.Type("='Shop'|'Fruit'!'Pears'*2\n");
    EXPECT_TRUE(hears("8"));
    price = "5";
    EXPECT_TRUE(hears("10"));
    DdeUninitializeClient();
    DdeUnregisterService("Shop");
}

// A second copy of the program runs in this process, as the client.
TEST_F(ScriptedProgram, FeedsTheFormulasOfAnotherProcess) {
    ASSERT_TRUE(StartTestProgram());
    const ScopeExit stop(StopTestProgram);
    const NativePath source = ProgramPath("source.fzs");
    Enter("A2", "=FzTriangle(1,2,3)*A1");
    AnswerFileDialog(source);
    Command(kCmdSaveAs);
    Command(kCmdClose);

    // Once the other copy holds the file, this one cannot open it and has to ask.
    EXPECT_EQ(Call("Connect", {source}), "()");
    Command(kCmdNew);
    Enter("C1", "='" + source + "'!'A1:A2'");
    EXPECT_EQ(Call("Poke", {source, "A1", "TEXT", "b'21'"}), "()");
    ASSERT_TRUE(WaitUntil([] {
        Settle();
        return Trim(Shown("C2")) == "42";
    }));
    EXPECT_EQ(CellAt("C2")->FzH->LimHigh, 63);
}

}  // namespace
