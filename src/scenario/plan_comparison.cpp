// SPDX-License-Identifier: GPL-3.0-or-later
#include "scenario/plan_comparison.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/x87_control.h"
#include "scenario/plan_runner.h"

namespace miretan {

namespace {

// Runs two scenarios and sets their money rows side by side with the difference B minus A, as a
// table or as JSON. ComparePlans runs each plan on its own runner and keeps the figures even when
// a run stops, with the error beside them. Row turns those figures into monthly texts and totals,
// and both output forms draw on it, so they show the same values. An empty text stands for a
// missing figure and becomes null in the JSON.
ComparedPlan RunOne(const Scenario& scenario, const std::string& name) {
    PlanRunner runner(scenario);
    ComparedPlan plan;
    plan.name = name;
    if (!runner.Run()) plan.error = runner.Error();
    plan.figures = runner.Figures();
    return plan;
}

// An infinite or NaN value becomes an empty text, which the rest of the code treats as no figure.
std::string Amount(Extended value) {
    if (!std::isfinite(value)) return "";
    return FormatDecimal(value);
}

// A missing figure counts as zero in a subtraction.
Extended ValueOf(const std::string& text) { return text.empty() ? 0 : ParseDecimal(text); }

// A plan's figure of a row and month as the table shows it; "" beyond its completed months.
std::string Cell(const ComparedPlan& plan, int row, int month) {
    if (month > plan.figures.completedMonths) return "";
    return plan.figures.rows[row][month - 1].text;
}

// Does not check completedMonths as Cell does, so `months` must not exceed what the plan
// completed; Row passes commonMonths. With zero months the total is that of an empty sum, zero.
std::string Total(const ComparedPlan& plan, int row, int months) {
    // Summed as the run computes: 64 bits on any thread.
    const platform::X87PrecisionGuard fullPrecision;
    Extended sum = 0;
    for (int month = 1; month <= months; ++month) sum += plan.figures.rows[row][month - 1].value;
    return Amount(sum);
}

struct RowTexts {
    std::vector<std::string> a, b, diff;  // per month 1..months
    std::string totalA, totalB, totalDiff;
};

RowTexts Row(const PlanComparison& c, int row) {
    RowTexts texts;
    for (int month = 1; month <= c.months; ++month) {
        const std::string a = Cell(c.a, row, month);
        const std::string b = Cell(c.b, row, month);
        texts.a.push_back(a);
        texts.b.push_back(b);
        // Past commonMonths the difference stays blank, since Difference would take the missing
        // side as zero. If A completed 12 months and B 7, month 8 shows A's figure alone.
        texts.diff.push_back(month <= c.commonMonths ? Difference(a, b).value_or("") : "");
    }
    // Both totals cover the same months, so a plan that stopped early is not set against a longer
    // one. A total can therefore be less than the sum of the monthly figures shown.
    texts.totalA = Total(c.a, row, c.commonMonths);
    texts.totalB = Total(c.b, row, c.commonMonths);
    // Taken from the formatted totals and not from the raw sums, so it agrees with the two texts
    // printed beside it.
    texts.totalDiff = Difference(texts.totalA, texts.totalB).value_or("");
    return texts;
}

}  // namespace

std::optional<std::string> Difference(const std::string& a, const std::string& b) {
    // Only two missing figures give no difference; with one missing, the other is set against
    // zero.
    if (a.empty() && b.empty()) return std::nullopt;
    const platform::X87PrecisionGuard fullPrecision;
    const std::string text = Amount(ValueOf(b) - ValueOf(a));
    if (text.empty()) return std::nullopt;
    return text;
}

PlanComparison ComparePlans(const Scenario& a, const std::string& nameA, const Scenario& b,
                            const std::string& nameB) {
    PlanComparison comparison;
    comparison.a = RunOne(a, nameA);
    comparison.b = RunOne(b, nameB);
    // The longer plan sets how many months are shown, while the shorter completed stretch sets how
    // many are compared.
    comparison.months = std::max(comparison.a.figures.months, comparison.b.figures.months);
    comparison.commonMonths =
        std::min(comparison.a.figures.completedMonths, comparison.b.figures.completedMonths);
    return comparison;
}

std::string BreakEvenText(const ComparedPlan& plan) {
    return plan.figures.breakEvenMonth ? std::to_string(*plan.figures.breakEvenMonth) : "нет";
}

CellTable ComparisonMoneyTable(const PlanComparison& c) {
    // The columns are label, plan, one per month and the total; the lines are a header and three
    // per money row. With 12 months there are 15 columns, month m stands in column m + 1 and the
    // total in column 14.
    CellTable table(c.months + 3, 1 + 3 * kMoneyRowCount);
    table.SetCell(0, 0, "Показатель");
    table.SetCell(1, 0, "План");
    for (int month = 1; month <= c.months; ++month)
        table.SetCell(month + 1, 0, std::to_string(month));
    table.SetCell(c.months + 2, 0, "Итого");
    for (int row = 0; row < kMoneyRowCount; ++row) {
        const RowTexts texts = Row(c, row);
        const int top = 1 + 3 * row;
        for (int k = 0; k < 3; ++k)
            table.SetCell(0, top + k, MoneyRowLabel(static_cast<MoneyRow>(row)));
        table.SetCell(1, top, "A");
        table.SetCell(1, top + 1, "B");
        table.SetCell(1, top + 2, "B − A");
        for (int month = 1; month <= c.months; ++month) {
            table.SetCell(month + 1, top, texts.a[month - 1]);
            table.SetCell(month + 1, top + 1, texts.b[month - 1]);
            table.SetCell(month + 1, top + 2, texts.diff[month - 1]);
        }
        table.SetCell(c.months + 2, top, texts.totalA);
        table.SetCell(c.months + 2, top + 1, texts.totalB);
        table.SetCell(c.months + 2, top + 2, texts.totalDiff);
    }
    return table;
}

CellTable ComparisonTable(const PlanComparison& c) {
    CellTable table = ComparisonMoneyTable(c);
    // The old row count is also the index of the first added line, so it is read before the table
    // grows.
    const int last = table.RowCount();
    table.SetRowCount(last + 2);
    table.SetCell(0, last, "Окупаемость");
    table.SetCell(1, last, "A");
    table.SetCell(2, last, BreakEvenText(c.a));
    table.SetCell(0, last + 1, "Окупаемость");
    table.SetCell(1, last + 1, "B");
    table.SetCell(2, last + 1, BreakEvenText(c.b));
    return table;
}

std::string ComparisonJson(const PlanComparison& c) {
    using Json = nlohmann::ordered_json;
    auto plan = [](const ComparedPlan& p) {
        Json j;
        j["name"] = p.name;
        j["completedMonths"] = p.figures.completedMonths;
        // An empty error means the run completed, and is written as null.
        j["stopped"] = p.error.empty() ? Json(nullptr) : Json(p.error);
        j["breakEvenMonth"] =
            p.figures.breakEvenMonth ? Json(*p.figures.breakEvenMonth) : Json(nullptr);
        return j;
    };
    auto text = [](const std::string& s) { return s.empty() ? Json(nullptr) : Json(s); };
    Json root;
    root["a"] = plan(c.a);
    root["b"] = plan(c.b);
    root["months"] = c.months;
    root["commonMonths"] = c.commonMonths;
    Json rows = Json::array();
    for (int row = 0; row < kMoneyRowCount; ++row) {
        const RowTexts texts = Row(c, row);
        Json months = Json::array();
        for (int month = 1; month <= c.months; ++month)
            months.push_back({{"month", month},
                              {"a", text(texts.a[month - 1])},
                              {"b", text(texts.b[month - 1])},
                              {"diff", text(texts.diff[month - 1])}});
        rows.push_back({{"row", MoneyRowLabel(static_cast<MoneyRow>(row))},
                        {"months", months},
                        {"total",
                         {{"a", text(texts.totalA)},
                          {"b", text(texts.totalB)},
                          {"diff", text(texts.totalDiff)}}}});
    }
    root["rows"] = rows;
    // Invalid UTF-8, for instance in a plan name, is replaced instead of making dump throw; the
    // false leaves Cyrillic text unescaped.
    return root.dump(2, ' ', false, Json::error_handler_t::replace) + "\n";
}

}  // namespace miretan
