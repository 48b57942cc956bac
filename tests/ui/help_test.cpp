// The help that is shipped beside the program says what the program does.
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/functions/function_table.h"
#include "platform/resource.h"
#include "platform/text.h"
#include "resources/ids/strings.h"
#include "resources/resources.h"
#include "tests/support/paths.h"
#include "tests/support/program_test.h"

namespace {

using Help = ProgramTest;

std::string HelpText(const std::string& file) {
    std::ostringstream text;
    text << std::ifstream(BuildPath("bin/help/" + file)).rdbuf();
    return text.str();
}

// The groups of every match.
std::vector<std::vector<std::string>> FindAll(const std::string& text, const char* pattern) {
    const std::regex expression(pattern);
    std::vector<std::vector<std::string>> found;
    for (std::sregex_iterator match(text.begin(), text.end(), expression), end; match != end; ++match) {
        found.emplace_back(match->begin() + 1, match->end());
    }
    return found;
}

TEST_F(Help, EveryTopicIsShippedAndItsLinksLeadSomewhere) {
    for (const HelpTopic& topic : HelpResources().helpTopics) {
        const auto links = FindAll(HelpText(topic.file), R"(\]\((\S+?)\))");
        EXPECT_FALSE(links.empty()) << topic.file;
        for (const auto& link : links) EXPECT_NE(HelpText(link[0]), "") << topic.file << ": " << link[0];
    }
}

TEST_F(Help, EveryFunctionHasAnExampleThatGivesItsResult) {
    const std::string text = HelpText("formulas.md");
    for (const auto& cell : FindAll(text, R"(\| ([A-Z]\d) \| `(.+)` \|)")) Enter(cell[0], cell[1]);

    std::set<std::string> described;
    for (const auto& example : FindAll(text, R"(\| (\w+)\(.*\| `(=.+)` \| (.+) \|)")) {
        const std::string &name = example[0], &formula = example[1], &result = example[2];
        described.insert(name);
        EXPECT_NE(formula.find(name + "("), std::string::npos) << formula;

        // A cell of its own, since a date function leaves its format behind.
        const std::string address = "D" + std::to_string(described.size());
        Enter(address, formula);
        EXPECT_EQ(Trim(Shown(address)), result) << formula;
    }
    EXPECT_EQ(described.size(), 95u);
    for (const WorksheetFunction& function : FuncList()) {
        EXPECT_TRUE(described.contains(std::string(function.name))) << function.name;
    }
}

// A document's printout, when there is no printer, is proposed under the name of its print job.
TEST_F(Help, SaysWhatFileAPrintoutGoesToWithoutAPrinter) {
    EXPECT_NE(HelpText("menus.md").find('"' + LoadString(kStrPrintJob) + "*name*.pdf\""), std::string::npos);
}

}  // namespace
