#include <gmock/gmock.h>

#include "platform/text.h"
#include "tests/support/desktop.h"
#include "tests/support/session_bus.h"

using testing::HasSubstr;

namespace {

// The real program, and gdbus as the script that talks to it.
class ScriptedProgram : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(desktop.Open());
        desktop.SetVariable("DBUS_SESSION_BUS_ADDRESS", bus.Address());
        desktop.StartProgram();
        ASSERT_TRUE(desktop.WaitForWindow("Untitled-0"));
    }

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
    EXPECT_EQ(Call("Poke", {"Untitled-0", "B7", "TEXT", "b'=A1*2'"}), "()");
    desktop.Type("21\n");
    EXPECT_TRUE(WaitUntil([&] { return Call("Request", {"Untitled-0", "B7", "TEXT"}) == "(b'      42',)"; }));

    EXPECT_EQ(Call("Request", {"Untitled-0", "B7", "SYLK"}), "");
    EXPECT_EQ(Call("Poke", {"Untitled-0", "B7", "Tarvo_Cell", "b'damaged'"}), "");
    EXPECT_EQ(Call("Connect", {"nowhere.fzs"}), "");
    EXPECT_EQ(Call("Request", {"Untitled-0", "R7C2", "text"}), "(b'      42',)");
}

}  // namespace
