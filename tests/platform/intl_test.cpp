#include "platform/intl.h"

#include <gtest/gtest.h>

#include <QLocale>

#include "platform/scope_exit.h"

namespace {

TEST(Intl, FollowsTheLocaleAsFarAsTheCodePageCan) {
    const ScopeExit restore([] { QLocale::setDefault(QLocale::system()); });
    const std::pair<const char*, IntlSettings> cases[] = {
        {"C", {"$", 0, 1, '.', ','}},
        {"en_GB", {"\xA3", 0, 0, '.', ','}},  // accountants' parentheses
        {"de_DE", {"\x80", 3, 8, ',', '.'}},
        {"fr_FR", {"\x80", 3, 8, ',', '.'}},  // its narrow blank has no code
        {"ru_RU", {"$", 0, 1, ',', ' '}},     // nor has the rouble sign
    };
    for (const auto& [name, expected] : cases) {
        QLocale::setDefault(QLocale(name));
        EXPECT_EQ(GetIntlSettings(), expected) << name;
    }
}

}  // namespace
