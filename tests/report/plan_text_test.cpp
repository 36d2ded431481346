// SPDX-License-Identifier: GPL-3.0-or-later
// The plan's own texts shown in the interface's language: one lookup with the numbers kept out
// of the translation, the texts themselves untouched in Russian, and every label the core
// writes, at every depth, known to the English translation.

#include "report/plan_text.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include "plan_fixture.h"
#include "report/interface_translation.h"

namespace miretan {
namespace {

class PlanTextTest : public ::testing::Test {
protected:
    void TearDown() override { UseLanguage(Language::Russian); }
};

struct Shown {
    const char* text;
    const char* english;
};

TEST_F(PlanTextTest, EnglishKeepsTheNumbersOfTheText) {
    const Shown cases[] = {
        {"Колличество структур (4 л.)", "Structures in line 4"},
        {"Численность структуры (1-12)", "Structure size (lines 1-12)"},
        {"12 бонусная линия", "Bonus line 12"},
        {"Всего 21%-ников", "Partners at 21%, total"},
        {"1,5 или 4", "1,5 or 4"},
        {"Окупаемость: 7-й месяц", "Break-even: month 7"},
        {"Сумма  старта", "Start sum"},  // the plan's double space is part of the text
        // Numbers, typed texts and near misses are shown as they are.
        {"12,50", "12,50"},
        {"", ""},
        {"abc", "abc"},
        {"Сумма старта", "Сумма старта"},
        {"Колличество структур (４ л.)", "Колличество структур (４ л.)"},
        {"%1 бонусная линия", "%1 бонусная линия"},
    };
    UseLanguage(Language::English);
    for (const Shown& c : cases)
        EXPECT_EQ(PlanText(std::string(c.text)), QString::fromUtf8(c.english)) << c.text;
    UseLanguage(Language::Russian);
    for (const Shown& c : cases)
        EXPECT_EQ(PlanText(std::string(c.text)), QString::fromUtf8(c.text)) << c.text;
}

// A label the core writes with no English would show Russian in an English window.
TEST_F(PlanTextTest, EveryLabelOfThePlanAndTheSettingsHasItsEnglish) {
    UseLanguage(Language::English);
    const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    auto check = [&](const CellTable& table, const std::string& where) {
        for (int r = 0; r < table.RowCount(); ++r)
            for (int c = 0; c < table.ColCount(); ++c) {
                const std::string& text = table.GetCell(c, r);
                EXPECT_FALSE(PlanText(text).contains(cyrillic))
                    << where << " " << c << ":" << r << " " << text;
            }
    };
    for (int depth = 3; depth <= 12; ++depth) {
        testing::PlanRun run(depth, 12);
        run.Run();
        check(run.plan, "plan of depth " + std::to_string(depth));
        if (depth == 3) {
            check(run.settings.BaseValuesTable, "base");
            check(run.settings.VolumeDiscountTable, "discount");
            check(run.settings.PremiumTable, "premium");
            check(run.settings.LeaderBonusTable, "leader");
            check(run.settings.ExtraBonusTable, "extra");
        }
    }
}

TEST_F(PlanTextTest, LanguagesByTheirCodes) {
    EXPECT_EQ(LanguageNamed("ru"), Language::Russian);
    EXPECT_EQ(LanguageNamed("en"), Language::English);
    for (const char* code : {"", "RU", "de", "en_US", "english"})
        EXPECT_FALSE(LanguageNamed(code).has_value()) << code;
}

}  // namespace
}  // namespace miretan
