// The fixture for tests of external references: the services "S" and "N" serve texts, whatever the topic.
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "platform/clipboard.h"
#include "platform/dde.h"
#include "platform/text.h"
#include "tests/support/modal_script.h"
#include "tests/support/program_test.h"

// Puts a DDE server under the control of the test: both services answer through Serve, which reads
// the shared map of items. Change alters the map and posts an advise, and the links then get the
// new text from Serve. Serve also keeps the count of running loops, which TearDown expects to be
// back at zero.
class ClientTest : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        items = {{"I", "7\r\n"}, {"A1:B3", "1\t2\r\n3\t4\r\n5\t6\r\n"}};
        loops = 0;
        for (const char* service : {"S", "N"}) DdeRegisterService(service, {Serve});
    }

    void TearDown() override {
        ProgramTest::TearDown();
        // Checked after the base's teardown, so that the loops it ends have been subtracted.
        EXPECT_EQ(loops, 0);
        for (const char* service : {"S", "N"}) DdeUnregisterService(service);
    }

    static void Change(const std::string& item, const std::string& text) {
        items[item] = text;
        // Only topic "T" is advised, so links to another topic hear nothing.
        DdePostAdvise("T", item);
        Settle();
    }

    // What the cells show, row by row, with a blank after each.
    static std::string ShownIn(const char* first, const char* last) {
        std::string shown;
        for (int row = At(first).row; row <= At(last).row; ++row) {
            for (int col = At(first).col; col <= At(last).col; ++col) {
                shown += std::string(Trim(Shown(CellAddr(row, col)))) + " ";
            }
        }
        return shown;
    }

    static inline std::map<std::string, std::string> items;
    static inline int loops;  // the advise loops that run

private:
    static DdeAnswer Serve(const DdeTransaction& transaction) {
        // An empty answer accepts the connection, whereas nullopt would refuse it.
        if (transaction.type == XTYP_CONNECT) return Bytes();
        if (transaction.format != CF_TEXT || !items.contains(transaction.item)) return std::nullopt;
        // Adds 1 for a start, takes 1 off for a stop and leaves plain requests at 0. A start for
        // an unknown item has been refused above and is not counted.
        loops += (transaction.type == XTYP_ADVSTART) - (transaction.type == XTYP_ADVSTOP);
        const std::string& text = items[transaction.item];
        return Bytes(text.begin(), text.end());
    }
};
