// SPDX-License-Identifier: GPL-3.0-or-later
// Words: a pattern's arguments go where its %1 … %9 stand, once, and nothing else of the pattern
// changes; the Russian of nested words is the sentence the program always printed; another
// wording changes only the patterns and the plan's data texts, never an argument text.

#include <gtest/gtest.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

#include "platform/file_causes.h"
#include "platform/words.h"
#include "scenario/scenario_messages.h"

namespace miretan {
namespace {

struct FillCase {
    const char* name;
    const char* pattern;
    std::vector<std::string> arguments;
    std::string filled;
};

void PrintTo(const FillCase& c, std::ostream* out) { *out << c.name; }

class FillPatternTest : public testing::TestWithParam<FillCase> {};

TEST_P(FillPatternTest, PutsEachArgumentWhereItsNumberStands) {
    const FillCase& c = GetParam();
    EXPECT_EQ(FillPattern(c.pattern, c.arguments), c.filled);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, FillPatternTest,
    testing::Values(FillCase{"InOrder", "%1 и %2", {"a", "b"}, "a и b"},
                    FillCase{"OutOfOrder", "%2 из %1", {"a", "b"}, "b из a"},
                    FillCase{"Repeated", "%1, %1", {"x"}, "x, x"},
                    FillCase{
                        "PercentSigns", "6 % и 21%-групп: %1 %", {"2"}, "6 % и 21%-групп: 2 %"},
                    FillCase{"PercentAtTheEnd", "%1%", {"5"}, "5%"},
                    FillCase{"ArgumentsAreNotReadAgain", "%1 и %2", {"%2", "b"}, "%2 и b"},
                    FillCase{"MissingArgumentStays", "%1 и %3", {"a"}, "a и %3"},
                    FillCase{"ZeroIsNoNumber", "%0 %1", {"a"}, "%0 a"},
                    FillCase{"NineArguments",
                             "%9%8%7%6%5%4%3%2%1",
                             {"1", "2", "3", "4", "5", "6", "7", "8", "9"},
                             "987654321"}),
    [](const auto& test) { return std::string(test.param.name); });

// The messages of plan files keep the Russian they always had, byte for byte, as words.
TEST(WordsTest, NestedMessagesReadAsTheirRussianSentence) {
    const struct {
        Words words;
        std::string russian;
    } cases[] = {
        {scenario_text::NotAPlan("a.mpplan", scenario_text::WrongFormat("x")),
         "Файл \"a.mpplan\" не является планом: формат \"x\", а не \"miretan-plan\""},
        {scenario_text::NotSaved("b.mpplan", platform::CauseOfErrno(ENOENT)),
         "Файл \"b.mpplan\" не сохранён: файл или папка не существует"},
        {scenario_text::NotAPlan("c.mpplan", scenario_text::OutOfRange("inputs.depth", 3, 12)),
         "Файл \"c.mpplan\" не является планом: \"inputs.depth\" должно быть от 3 до 12"},
        {scenario_text::NotAPlan("d.mpplan", scenario_text::WrongShape("base", 2, 5)),
         "Файл \"d.mpplan\" не является планом: таблица \"base\" должна быть списком из 5 строк "
         "по 2 ячеек"},
        {platform::CauseOfErrno(12345), "ошибка ввода-вывода (код 12345)"},
        {platform::SizeText(65536), "64 КиБ"},
        {Words::Joined({Words::PlanData("ОС"), Words::Verbatim(", "),
                        Words::Of(MIRETAN_PHRASE("Tests", "%1-й месяц"), 3)}),
         "ОС, 3-й месяц"},
    };
    for (const auto& c : cases) EXPECT_EQ(RussianText(c.words), c.russian);
}

TEST(WordsTest, AnotherWordingChangesPatternsAndPlanDataOnly) {
    // Built by appending: GCC 12 at -O3 warns falsely (-Wrestrict) of "<" + std::string(...).
    const auto enclosed = [](char open, std::string_view text, char close) {
        std::string result(1, open);
        result.append(text);
        result.push_back(close);
        return result;
    };
    const Wording marked{[&](const Phrase& phrase) { return enclosed('<', phrase.pattern, '>'); },
                         [&](const std::string& text) { return enclosed('[', text, ']'); }};
    const Words words = Words::Of(MIRETAN_PHRASE("Tests", "%1: %2"), Words::PlanData("ОС"),
                                  Words::Of(MIRETAN_PHRASE("Tests", "%1 %"), "%1"));
    EXPECT_EQ(WordedText(words, marked), "<[ОС]: <%1 %>>");
}

// The error carries its words; what() is their Russian, for the plan command and the logs.
TEST(WordsTest, AWordedErrorSaysItsRussian) {
    const EScenarioError error(scenario_text::NotOpened("e.mpplan", scenario_text::OutOfMemory()));
    EXPECT_STREQ(error.what(), "Файл \"e.mpplan\" не открыт: не хватает памяти");
    const std::vector<EScenarioError> copies{error};
    EXPECT_EQ(RussianText(copies.front().GetWords()), error.what());
}

}  // namespace
}  // namespace miretan
