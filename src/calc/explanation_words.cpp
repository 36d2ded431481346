// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the explanations, in the plan's Russian.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "calc/explanation.h"
#include "model/numeric_text.h"

namespace miretan {

namespace {

const char kStartName[] = "начальная сумма";

std::string Ordinal(int n, const char* ending) { return std::to_string(n) + ending; }

// «во 2-м месяце», «в 3-м месяце».
std::string InMonth(int month) {
    return (month == 2 ? "во " : "в ") + Ordinal(month, "-м") + " месяце";
}

// «1 структура», «2 структуры», «5 структур».
const char* StructuresWord(const std::string& text) {
    int32_t n = 0;
    try {
        n = ParseInteger(text);
    } catch (...) {
        return "структур";
    }
    const int32_t last = n % 10;
    const int32_t lastTwo = n % 100;
    if (last == 1 && lastTwo != 11) return "структура";
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14)) return "структуры";
    return "структур";
}

// The line of a label «Колличество структур (N л.)», else 0.
int LineOfLabel(const std::string& label) {
    const std::string prefix = "Колличество структур (";
    if (label.rfind(prefix, 0) != 0) return 0;
    return std::atoi(label.c_str() + prefix.size());
}

bool IsPercent(const ValueSource& from) {
    switch (from.table) {
        case SourceTable::Discount:
            return from.column == 2;
        case SourceTable::Premium:
            return from.column >= 2 && from.column <= 4;
        case SourceTable::Leader:
            return true;
        case SourceTable::Input:
            return from.name == "motivation";
        default:
            return false;
    }
}

// A leaf as the formula shows it: its text, with the unit a reader needs.
std::string LeafWords(const ExplanationNode& leaf) {
    if (leaf.from.table == SourceTable::Plan) {
        if (const int line = LineOfLabel(leaf.from.name))
            return leaf.text + " " + StructuresWord(leaf.text) + " " + Ordinal(line, "-й") +
                   " линии " + InMonth(leaf.from.column);
    }
    if (IsPercent(leaf.from) || leaf.name.rfind("процент", 0) == 0 ||
        leaf.name.rfind("премия вне", 0) == 0)
        return leaf.text + " %";
    return leaf.text;
}

int Precedence(const ExplanationNode& node) {
    if (node.leaf) return 3;
    return node.operation == Operation::Add || node.operation == Operation::Sub ? 1 : 2;
}

const char* Sign(Operation operation) {
    switch (operation) {
        case Operation::Add:
            return " + ";
        case Operation::Sub:
            return " − ";
        case Operation::Mul:
            return " × ";
        case Operation::Div:
            return " ÷ ";
    }
    return " ? ";
}

bool IsStart(const ExplanationNode& node) { return node.leaf && node.name == kStartName; }

std::string Infix(int at, const std::vector<ExplanationNode>& nodes) {
    const ExplanationNode& node = nodes[at];
    if (node.leaf) return LeafWords(node);
    // A sum that starts from 0 is written from its first term.
    if (node.operation == Operation::Add && IsStart(nodes[node.left]))
        return Infix(node.right, nodes);
    const ExplanationNode& left = nodes[node.left];
    const ExplanationNode& right = nodes[node.right];
    const bool leftStart =
        !left.leaf && left.operation == Operation::Add && IsStart(nodes[left.left]);
    const int leftPrecedence = leftStart ? Precedence(nodes[left.right]) : Precedence(left);
    std::string a = Infix(node.left, nodes);
    if (leftPrecedence < Precedence(node)) a = "(" + a + ")";
    std::string b = Infix(node.right, nodes);
    const bool rightGroups =
        right.leaf ? !right.text.empty() && right.text[0] == '-'
                   : Precedence(right) < Precedence(node) ||
                         (Precedence(right) == Precedence(node) &&
                          (node.operation == Operation::Sub || node.operation == Operation::Div ||
                           right.operation == Operation::Sub || right.operation == Operation::Div));
    if (rightGroups) b = "(" + b + ")";
    return a + Sign(node.operation) + b;
}

void CollectAddressed(int at, const std::vector<ExplanationNode>& nodes, std::vector<int>& out) {
    const ExplanationNode& node = nodes[at];
    if (node.leaf) {
        if (node.from.table != SourceTable::None) out.push_back(at);
        return;
    }
    CollectAddressed(node.left, nodes, out);
    CollectAddressed(node.right, nodes, out);
}

const char* TableWords(SourceTable table) {
    switch (table) {
        case SourceTable::Base:
            return "базовые значения";
        case SourceTable::Discount:
            return "объёмная скидка";
        case SourceTable::Premium:
            return "премии";
        case SourceTable::Leader:
            return "бонус лидера";
        case SourceTable::Extra:
            return "дополнительные бонусы";
        default:
            return "";
    }
}

}  // namespace

std::string MonthWords(int month) { return Ordinal(month, "-й") + " месяц"; }

std::string NameOfLeaf(const ExplanationNode& leaf, const SettingsTables& settings) {
    const ValueSource& from = leaf.from;
    const int c = from.column;
    const int r = from.row;
    switch (from.table) {
        case SourceTable::None:
            return leaf.name;
        case SourceTable::Plan:
            return from.name + ", " + MonthWords(c);
        case SourceTable::Input:
            if (from.name == "motivation") return "мотивация, % (поле ввода)";
            if (from.name == "months") return "число месяцев (поле ввода)";
            if (from.name == "depth") return "глубина структуры (поле ввода)";
            return "режим «Новые» (поле ввода)";
        case SourceTable::Base:
            return "«" + settings.BaseValuesTable.GetCell(0, r) + "» (базовые значения)";
        case SourceTable::Discount:
            return "«" + settings.VolumeDiscountTable.GetCell(c, 0) + "» для ступени «" +
                   settings.VolumeDiscountTable.GetCell(1, r) + "» (объёмная скидка, строка " +
                   std::to_string(r) + ")";
        case SourceTable::Premium:
            return "«" + settings.PremiumTable.GetCell(c, 0) + "» для скидки «" +
                   settings.PremiumTable.GetCell(1, r) + "» (премии, строка " + std::to_string(r) +
                   ")";
        case SourceTable::Leader:
            return "процент бонуса лидера: " + Ordinal(r, "-я") + " бонусная линия, " +
                   std::to_string(c) + " 21%-групп в 1-й линии (бонус лидера)";
        case SourceTable::Extra:
            return std::string(TableWords(from.table)) + ", столбец " + std::to_string(c) +
                   ", строка " + std::to_string(r);
    }
    return leaf.name;
}

std::string RuleWords(CellRule rule) {
    switch (rule) {
        case CellRule::Registrations:
            return "Личные регистрации месяца — «Колличество регистраций (ежемесячно)» из базовых "
                   "значений, перенесённое как есть.";
        case CellRule::PartnerRegistrations:
            return "Регистрации БП — сумма роста всех линий структуры за месяц, без ограничения "
                   "глубиной.";
        case CellRule::LineCount:
            return "Колличество структур линии: в 1-й линии — прошлый месяц плюс регистрации "
                   "месяца; в каждой следующей — структуры линии выше в прошлом месяце × "
                   "регистрации (в режиме «Новые» плюс структуры самой линии в прошлом месяце, "
                   "кроме месяца, номер которого равен номеру линии).";
        case CellRule::StructureSize:
            return "Численность структуры — сумма структур всех линий до глубины.";
        case CellRule::GroupTurnover:
            return "Групповой оборот — структуры каждой линии в месяце её появления (рост по "
                   "диагонали), × сумма старта; в 1-м месяце — численность структуры × сумма "
                   "старта.";
        case CellRule::PartnersTurnover:
            return "Личный оборот БП — ежемесячный личный оборот лидера плюс тот же оборот "
                   "каждого партнёра прошлого месяца.";
        case CellRule::PersonalGroupTurnover:
            return "Лично-групповой оборот — личный оборот (в 1-м месяце ежемесячный личный "
                   "оборот, потом личный оборот БП) плюс групповой оборот.";
        case CellRule::Motivation:
            return "Мотивация — регистрации × сумма старта × процент мотивации ÷ 100.";
        case CellRule::Discount:
            return "ОС — процент ступени скидки месяца от лично-группового оборота 1-го месяца "
                   "плюс, за каждый прошлый месяц, регистрации × оборот того месяца × разница "
                   "процентов этого и того месяца; всё ÷ 100.";
        case CellRule::StartPremium:
            return "Стартовая премия — структуры 1-й линии прошлого месяца × процент стартовой "
                   "премии для процента скидки месяца × ежемесячный личный оборот ÷ 100; "
                   "платится при скидке от 6 %, пока оборот не больше трёх месяцев от 12 000.";
        case CellRule::GroupPremium:
            return "Групповая премия — структуры 2-й линии прошлого месяца × процент групповой "
                   "премии для процента скидки месяца × ежемесячный личный оборот ÷ 100; "
                   "платится при скидке от 6 %, пока оборот не больше трёх месяцев от 12 000.";
        case CellRule::DepthPremium:
            return "Премия за глубину — структуры 3-й линии прошлого месяца × процент премии за "
                   "глубину для процента скидки месяца × ежемесячный личный оборот ÷ 100; "
                   "платится при скидке от 6 %, пока оборот не больше трёх месяцев от 12 000.";
        case CellRule::LeaderBonus:
            return "Бонусы МИРЕТАН — за каждый месяц с 21%-группами: группы самой глубокой "
                   "бонусной линии того месяца × оборот квалификационного месяца (первого с "
                   "лично-групповым оборотом от 6 000, округлённый до целого) × процент из "
                   "таблицы бонуса лидера (по числу групп 1-й линии, не более 20, и по "
                   "бонусной линии под самой глубокой) ÷ 100.";
        case CellRule::BonusLine:
            return "Бонусная линия — 21%-группы линии: рост линии в месяце, номер которого равен "
                   "числу групп 1-й линии; группа 1-й линии прибавляется, когда оборот месяца не "
                   "меньше порога (регистрации, потом регистрации БП, × оборот "
                   "квалификационного месяца).";
        case CellRule::TwentyOneTotal:
            return "Всего 21%-ников — сумма 21%-групп бонусных линий месяца.";
        case CellRule::Expenses:
            return "Расходы — ежемесячный личный оборот со знаком минус.";
        case CellRule::Income:
            return "Общий доход лидера — сумма денежных строк месяца (мотивация, ОС, три премии, "
                   "бонусы) плюс расходы.";
    }
    return {};
}

std::string EmptyReasonWords(EmptyReason why) {
    switch (why) {
        case EmptyReason::FirstMonth:
            return "в 1-м месяце этого ещё нет: нет партнёров прошлого месяца, премий и бонусов, "
                   "структуры есть только в 1-й линии";
        case EmptyReason::UpperLineEmpty:
            return "в прошлом месяце в линии выше не было структуры";
        case EmptyReason::DiscountBelowMinimum:
            return "процент скидки месяца ниже 6 %";
        case EmptyReason::TooManyHighMonths:
            return "лично-групповой оборот уже больше трёх месяцев не меньше 12 000";
        case EmptyReason::PremiumPercentZero:
            return "процент премии для процента скидки месяца равен 0";
        case EmptyReason::NoStructureInLine:
            return "в прошлом месяце в линии премии не было структуры";
        case EmptyReason::NoQualifyingMonth:
            return "ещё нет квалификационного месяца (лично-групповой оборот от 6 000)";
        case EmptyReason::QualifyingMonthItself:
            return "это квалификационный месяц: бонусы начисляются с месяца после него";
        case EmptyReason::NoGroupsInLine:
            return "в этой бонусной линии нет 21%-групп";
        case EmptyReason::LineBeyondMonth:
            return "бонусная линия глубже номера месяца";
    }
    return {};
}

std::string FormulaWords(const CellExplanation& cell, const std::vector<ExplanationNode>& nodes) {
    const std::string head = cell.row + ", " + MonthWords(cell.month);
    if (cell.node < 0)
        return head + ": пусто — " +
               (cell.emptyBecause ? EmptyReasonWords(*cell.emptyBecause) : "");
    if (cell.format == CellFormat::Copy)
        return head + " = " + cell.text + " (перенесено из: " + nodes[cell.node].name + ")";
    return head + " = " + Infix(cell.node, nodes) + " = " + cell.text;
}

std::vector<std::string> MonthExplanationWords(const CellTable& plan,
                                               const ExplanationRecorder& recorder, int month) {
    std::vector<std::string> blocks;
    for (int row = 1; row < plan.RowCount(); ++row)
        if (const auto cell = recorder.ExplainCell(plan, month, row))
            blocks.push_back(ExplanationWords(*cell, recorder));
    return blocks;
}

std::string ComputationWords(int node, const std::vector<ExplanationNode>& nodes) {
    return Infix(node, nodes);
}

std::vector<int> AddressedLeaves(int node, const std::vector<ExplanationNode>& nodes) {
    std::vector<int> out;
    if (node >= 0) CollectAddressed(node, nodes, out);
    return out;
}

std::string ExplanationWords(const CellExplanation& cell, const ExplanationRecorder& recorder) {
    const std::vector<ExplanationNode>& nodes = recorder.Nodes();
    std::string words = FormulaWords(cell, nodes) + "\n" + RuleWords(cell.rule) + "\n";
    if (cell.node < 0) return words;
    switch (cell.format) {
        case CellFormat::Decimal:
            words += "Записано с двумя знаками после запятой.\n";
            break;
        case CellFormat::Integer:
            words += "Записано целым числом.\n";
            break;
        case CellFormat::Copy:
            words += "Текст перенесён без изменений.\n";
            break;
    }
    // Each operand once, in the order the formula shows them first.
    std::vector<std::string> listed;
    for (int at : AddressedLeaves(cell.node, nodes)) {
        std::string line = "  " + nodes[at].text + " — " + nodes[at].name + "\n";
        if (std::find(listed.begin(), listed.end(), line) != listed.end()) continue;
        words += line;
        listed.push_back(std::move(line));
    }
    return words;
}

}  // namespace miretan
