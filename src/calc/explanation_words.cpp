// SPDX-License-Identifier: GPL-3.0-or-later
// The words of the explanations, written in the plan's Russian as words (platform/words.h), so
// that the window and the report can show them in their language.

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/explanation.h"
#include "model/numeric_text.h"

namespace miretan {

namespace {

// Infix recognises the start of a running sum by this pattern, and IsStart compares it byte for
// byte. If the run's name for that leaf and this text drift apart, formulas begin with the start
// value and a plus sign.
const char kStartName[] = "начальная сумма";

// For pieces that are the same in every language: numbers as the run wrote them, signs, brackets
// and line breaks. Wording that has to be translated goes through the phrase macros instead.
Words Text(std::string text) { return Words::Verbatim(std::move(text)); }

// «во 2-м месяце», «в 3-м месяце».
Words InMonth(int month) {
    // Russian says «во» before «втором», so the 2nd month needs its own phrase; the number alone
    // cannot carry the change of preposition.
    if (month == 2) return Words::Of(MIRETAN_PHRASE("Explanations", "во %1-м месяце"), month);
    return Words::Of(MIRETAN_PHRASE("Explanations", "в %1-м месяце"), month);
}

// «1 структура 1-й линии в 1-м месяце», «2 структуры …», «5 структур …».
Words StructuresOfLine(const std::string& text, int line, int month) {
    // A text that does not parse leaves n at -1. Both remainders are then -1 too, no special form
    // matches, and the text is shown as it stands with «структур».
    int32_t n = -1;
    try {
        n = ParseInteger(text);
    } catch (...) {
    }
    // Russian picks the noun's form by the last digit, except that 11 to 14 go with the general
    // form. So 22 gives 2 and 22 and takes «структуры», while 112 gives 2 and 12 and takes
    // «структур».
    const int32_t last = n % 10;
    const int32_t lastTwo = n % 100;
    // The Russian pattern is the same for 1 and for 21, but the third argument keeps them apart as
    // two phrases, because a language such as English needs the singular for 1 and the plural for
    // 21.
    if (n == 1)
        return Words::Of(MIRETAN_PHRASE3("Explanations", "%1 структура %2-й линии %3", "one"), text,
                         line, InMonth(month));
    // Reached for 21, 31, 101 and the like, as 1 has already returned. 11 and 111 have 11 as their
    // last two digits and fall through to the general form.
    if (last == 1 && lastTwo != 11)
        return Words::Of(MIRETAN_PHRASE3("Explanations", "%1 структура %2-й линии %3", "21, 31…"),
                         text, line, InMonth(month));
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return Words::Of(MIRETAN_PHRASE("Explanations", "%1 структуры %2-й линии %3"), text, line,
                         InMonth(month));
    // What is left: 0, 5 to 20, 25 to 30 and so on, and a text that could not be read.
    return Words::Of(MIRETAN_PHRASE("Explanations", "%1 структур %2-й линии %3"), text, line,
                     InMonth(month));
}

// The line of a label «Колличество структур (N л.)», else 0.
int LineOfLabel(const std::string& label) {
    // The spelling has to match the row labels of the plan table letter for letter. Corrected here
    // alone, it would match no label, and structure counts would lose their words in the formula.
    const std::string prefix = "Колличество структур (";
    if (label.rfind(prefix, 0) != 0) return 0;
    // The prefix ends with the bracket, so atoi starts at the digits and stops at the space: «(3
    // л.)» gives 3. Without digits it gives 0, which LeafWords reads as not being a line's count.
    return std::atoi(label.c_str() + prefix.size());
}

// Tells by table and column whether a value is a percent; this affects the sign shown, not the
// number. If the columns of the discount or premium settings move, these numbers must move with
// them.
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

// The pattern of the name the run gave a leaf, or "" for a leaf its source names.
std::string_view NamedAs(const ExplanationNode& leaf) {
    // The pattern is the Russian source text, not a translation, so the comparisons made with it
    // hold whatever language the words are shown in. A leaf without a phrase gives "", which
    // matches none of them.
    return leaf.words.GetKind() == Words::Kind::Phrase ? leaf.words.GetPhrase().pattern : "";
}

// A leaf as the formula shows it: its text, with the unit a reader needs.
Words LeafWords(const ExplanationNode& leaf) {
    // For a plan cell the column is the month and the name is the row's label. A row that is not a
    // line's structure count gets 0 from LineOfLabel and goes on to be shown as a number.
    if (leaf.from.table == SourceTable::Plan) {
        if (const int line = LineOfLabel(leaf.from.name))
            return StructuresOfLine(leaf.text, line, leaf.from.column);
    }
    const std::string_view named = NamedAs(leaf);
    // The source settles it for settings and inputs. A value the run keeps has no table to go by,
    // so the start of its name decides; renaming such a phrase in the run would drop the percent
    // sign here.
    if (IsPercent(leaf.from) || named.starts_with("процент") || named.starts_with("премия вне"))
        return Text(leaf.text + " %");
    return Text(leaf.text);
}

// Binding strength for Infix: 1 for plus and minus, 2 for times and divide, 3 for a leaf, which
// therefore never gets brackets for its strength. Negative leaves are handled in Infix itself.
int Precedence(const ExplanationNode& node) {
    if (node.leaf) return 3;
    return node.operation == Operation::Add || node.operation == Operation::Sub ? 1 : 2;
}

// The spaces belong to the sign, as Infix joins the pieces without adding any. The minus here is
// the typographic one, a different character from the '-' that begins a negative operand's text.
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

// Goes by the name alone and does not look at the text. A leaf may carry this name only if its
// value is 0, since Infix leaves it out of the sum.
bool IsStart(const ExplanationNode& node) { return node.leaf && NamedAs(node) == kStartName; }

Words Grouped(Words words) { return Words::Joined(Text("("), std::move(words), Text(")")); }

// Writes the tree from left to right by recursion, adding brackets where reading the line by the
// usual precedence would give another order than the one performed. The index must be that of a
// recorded node; -1 is not checked here, so callers sort out empty cells first.
Words Infix(int at, const std::vector<ExplanationNode>& nodes) {
    const ExplanationNode& node = nodes[at];
    if (node.leaf) return LeafWords(node);
    // A sum that starts from 0 is written from its first term.
    if (node.operation == Operation::Add && IsStart(nodes[node.left]))
        return Infix(node.right, nodes);
    const ExplanationNode& left = nodes[node.left];
    const ExplanationNode& right = nodes[node.right];
    // A left sum that begins with the start value is written as its right term alone, so that
    // term's strength decides about brackets. For (0 + 5) × 2 the sum's own strength 1 would give
    // «(5) × 2»; the leaf's 3 gives «5 × 2».
    const bool leftStart =
        !left.leaf && left.operation == Operation::Add && IsStart(nodes[left.left]);
    const int leftPrecedence = leftStart ? Precedence(nodes[left.right]) : Precedence(left);
    Words a = Infix(node.left, nodes);
    if (leftPrecedence < Precedence(node)) a = Grouped(std::move(a));
    Words b = Infix(node.right, nodes);
    // On the right, equal strength is not enough: a − (b − c) and a ÷ (b × c) change their value
    // without brackets. Chains of only plus or only times stay bare, as in a + (b + c). A negative
    // leaf is bracketed so that two signs do not meet: «5 + (-3)».
    const bool rightGroups =
        right.leaf ? !right.text.empty() && right.text[0] == '-'
                   : Precedence(right) < Precedence(node) ||
                         (Precedence(right) == Precedence(node) &&
                          (node.operation == Operation::Sub || node.operation == Operation::Div ||
                           right.operation == Operation::Sub || right.operation == Operation::Div));
    if (rightGroups) b = Grouped(std::move(b));
    return Words::Joined(std::move(a), Text(Sign(node.operation)), std::move(b));
}

// Visits left before right, the order in which Infix writes the operands, so the list under a
// formula can be read alongside it. Leaves without a table are passed over, because they have no
// address to show. Repeats are kept.
void CollectAddressed(int at, const std::vector<ExplanationNode>& nodes, std::vector<int>& out) {
    const ExplanationNode& node = nodes[at];
    if (node.leaf) {
        if (node.from.table != SourceTable::None) out.push_back(at);
        return;
    }
    CollectAddressed(node.left, nodes, out);
    CollectAddressed(node.right, nodes, out);
}

// «Стартовая премия, 2-й месяц»: a row of the plan table in a month.
Words RowInMonth(const std::string& row, int month) {
    return Words::Of(MIRETAN_PHRASE("Explanations", "%1, %2-й месяц"), Words::PlanData(row), month);
}

Words ExtraTableWords() { return MIRETAN_PHRASE("Explanations", "дополнительные бонусы"); }

}  // namespace

Words MonthWords(int month) {
    return Words::Of(MIRETAN_PHRASE("Explanations", "%1-й месяц"), month);
}

namespace {

// The name of a leaf whose source says it all: no settings' text in it.
Words NameFromSource(const ExplanationNode& leaf) {
    // Needs nothing but the leaf, so it can run whenever the words are shown. The fields mean
    // different things by table: for a plan cell the column is the month, for the leader table the
    // row is the bonus line and the column the number of groups.
    const ValueSource& from = leaf.from;
    switch (from.table) {
        case SourceTable::Plan:
            return RowInMonth(from.name, from.column);
        case SourceTable::Input:
            if (from.name == "motivation")
                return MIRETAN_PHRASE("Explanations", "мотивация, % (поле ввода)");
            if (from.name == "months")
                return MIRETAN_PHRASE("Explanations", "число месяцев (поле ввода)");
            if (from.name == "depth")
                return MIRETAN_PHRASE("Explanations", "глубина структуры (поле ввода)");
            // Every input name not tested above ends here. A new input field needs its own test
            // before this line, or it would be shown as the «New» mode.
            return MIRETAN_PHRASE("Explanations", "режим «New» (поле ввода)");
        case SourceTable::Leader:
            return Words::Of(MIRETAN_PHRASE("Explanations",
                                            "процент бонуса лидера: %1-я бонусная линия, %2 "
                                            "21%-групп в 1-й линии (бонус лидера)"),
                             from.row, from.column);
        case SourceTable::Extra:
            return Words::Of(MIRETAN_PHRASE("Explanations", "%1, столбец %2, строка %3"),
                             ExtraTableWords(), from.column, from.row);
        // Constants and values the run keeps have no source to word, so the name given by the run
        // is returned, even if empty. The three settings tables also end here when they come
        // without NameOfLeaf.
        default:
            return leaf.words;
    }
}

}  // namespace

// Builds names out of the settings' current texts, so for those tables it has to be called while
// the settings are still the ones the run used. Other sources are passed on to NameFromSource.
Words NameOfLeaf(const ExplanationNode& leaf, const SettingsTables& settings) {
    const ValueSource& from = leaf.from;
    const int c = from.column;
    const int r = from.row;
    switch (from.table) {
        case SourceTable::Base:
            // Base values are a list with labels in column 0, so the row alone gives the name and
            // the leaf's column is not used.
            return Words::Of(MIRETAN_PHRASE("Explanations", "«%1» (базовые значения)"),
                             Words::PlanData(settings.BaseValuesTable.GetCell(0, r)));
        case SourceTable::Discount:
            return Words::Of(MIRETAN_PHRASE("Explanations",
                                            "«%1» для ступени «%2» (объёмная скидка, строка %3)"),
                             Words::PlanData(settings.VolumeDiscountTable.GetCell(c, 0)),
                             Words::PlanData(settings.VolumeDiscountTable.GetCell(1, r)), r);
        // The name joins the column's header from row 0 with the row's discount from column 1. A
        // leaf at column 3, row 5 reads cells (3, 0) and (1, 5) and shows 5 as the row number.
        case SourceTable::Premium:
            return Words::Of(
                MIRETAN_PHRASE("Explanations", "«%1» для скидки «%2» (премии, строка %3)"),
                Words::PlanData(settings.PremiumTable.GetCell(c, 0)),
                Words::PlanData(settings.PremiumTable.GetCell(1, r)), r);
        default:
            return NameFromSource(leaf);
    }
}

// Must name exactly the tables NameOfLeaf handles itself. A table added there but not here would
// not be named at recording time, and LeafNameWords would then find nothing to show.
bool NameReadsSettings(SourceTable table) {
    return table == SourceTable::Base || table == SourceTable::Discount ||
           table == SourceTable::Premium;
}

// A name stored with the leaf comes first; an empty verbatim text means none was stored. For the
// settings tables the stored words are returned even if empty, because the settings may have
// changed since the run and cannot be asked again.
Words LeafNameWords(const ExplanationNode& leaf) {
    if (!leaf.words.IsVerbatim() || !leaf.words.Text().empty() ||
        NameReadsSettings(leaf.from.table))
        return leaf.words;
    return NameFromSource(leaf);
}

std::string LeafName(const ExplanationNode& leaf) { return RussianText(LeafNameWords(leaf)); }

// Fixed texts, tied to the calculation by nothing but the rule's value. Limits such as 6 % and 12
// 000 are written into the wording and not read from the settings, so a change in the calculation
// has to be repeated here by hand.
Words RuleWords(CellRule rule) {
    switch (rule) {
        case CellRule::Registrations:
            return MIRETAN_PHRASE(
                "Explanations",
                "Личные регистрации месяца — «Колличество регистраций (ежемесячно)» из базовых "
                "значений, перенесённое как есть.");
        case CellRule::PartnerRegistrations:
            return MIRETAN_PHRASE(
                "Explanations",
                "Регистрации БП — сумма роста всех линий структуры за месяц, без ограничения "
                "глубиной.");
        case CellRule::LineCount:
            return MIRETAN_PHRASE(
                "Explanations",
                "Колличество структур линии: в 1-й линии — прошлый месяц плюс регистрации "
                "месяца; в каждой следующей — структуры линии выше в прошлом месяце × "
                "регистрации (в режиме «New» плюс структуры самой линии в прошлом месяце, "
                "кроме месяца, номер которого равен номеру линии).");
        case CellRule::StructureSize:
            return MIRETAN_PHRASE("Explanations",
                                  "Численность структуры — сумма структур всех линий до глубины.");
        case CellRule::GroupTurnover:
            return MIRETAN_PHRASE(
                "Explanations",
                "Групповой оборот — структуры каждой линии в месяце её появления (рост по "
                "диагонали), × сумма старта; в 1-м месяце — численность структуры × сумма "
                "старта.");
        case CellRule::PartnersTurnover:
            return MIRETAN_PHRASE(
                "Explanations",
                "Личный оборот БП — ежемесячный личный оборот лидера плюс тот же оборот "
                "каждого партнёра прошлого месяца.");
        case CellRule::PersonalGroupTurnover:
            return MIRETAN_PHRASE(
                "Explanations",
                "Лично-групповой оборот — личный оборот (в 1-м месяце ежемесячный личный "
                "оборот, потом личный оборот БП) плюс групповой оборот.");
        case CellRule::Motivation:
            return MIRETAN_PHRASE(
                "Explanations",
                "Мотивация — регистрации × сумма старта × процент мотивации ÷ 100.");
        case CellRule::Discount:
            return MIRETAN_PHRASE(
                "Explanations",
                "ОС — процент ступени скидки месяца от лично-группового оборота 1-го месяца "
                "плюс, за каждый прошлый месяц, регистрации × оборот того месяца × разница "
                "процентов этого и того месяца; всё ÷ 100.");
        // The three premiums share one wording and differ in the line they count: 1st for the
        // start premium, 2nd for the group premium, 3rd for the depth premium. Their payment
        // condition also appears in EmptyReasonWords, so a changed limit has to be changed in each
        // place.
        case CellRule::StartPremium:
            return MIRETAN_PHRASE(
                "Explanations",
                "Стартовая премия — структуры 1-й линии прошлого месяца × процент стартовой "
                "премии для процента скидки месяца × ежемесячный личный оборот ÷ 100; "
                "платится при скидке от 6 %, пока оборот не больше трёх месяцев от 12 000.");
        case CellRule::GroupPremium:
            return MIRETAN_PHRASE(
                "Explanations",
                "Групповая премия — структуры 2-й линии прошлого месяца × процент групповой "
                "премии для процента скидки месяца × ежемесячный личный оборот ÷ 100; "
                "платится при скидке от 6 %, пока оборот не больше трёх месяцев от 12 000.");
        case CellRule::DepthPremium:
            return MIRETAN_PHRASE(
                "Explanations",
                "Премия за глубину — структуры 3-й линии прошлого месяца × процент премии за "
                "глубину для процента скидки месяца × ежемесячный личный оборот ÷ 100; "
                "платится при скидке от 6 %, пока оборот не больше трёх месяцев от 12 000.");
        case CellRule::LeaderBonus:
            return MIRETAN_PHRASE(
                "Explanations",
                "Бонусы МИРЕТАН — за каждый месяц с 21%-группами: группы самой глубокой "
                "бонусной линии того месяца × оборот квалификационного месяца (первого с "
                "лично-групповым оборотом от 6 000, округлённый до целого) × процент из "
                "таблицы бонуса лидера (по числу групп 1-й линии, не более 20, и по "
                "бонусной линии под самой глубокой) ÷ 100.");
        case CellRule::BonusLine:
            return MIRETAN_PHRASE(
                "Explanations",
                "Бонусная линия — 21%-группы линии: рост линии в месяце, номер которого равен "
                "числу групп 1-й линии; группа 1-й линии прибавляется, когда оборот месяца не "
                "меньше порога (регистрации, потом регистрации БП, × оборот "
                "квалификационного месяца).");
        case CellRule::TwentyOneTotal:
            return MIRETAN_PHRASE("Explanations",
                                  "Всего 21%-ников — сумма 21%-групп бонусных линий месяца.");
        case CellRule::Expenses:
            return MIRETAN_PHRASE("Explanations",
                                  "Расходы — ежемесячный личный оборот со знаком минус.");
        case CellRule::Income:
            return MIRETAN_PHRASE(
                "Explanations",
                "Общий доход лидера — сумма денежных строк месяца (мотивация, ОС, три премии, "
                "бонусы) плюс расходы.");
    }
    // Reached only by a value outside the cases above. With no default in the switch, a compiler
    // that checks enum switches can point out a rule that has no words yet.
    return {};
}

// These begin in lower case and have no full stop, because FormulaWords sets them after «пусто — »
// in the middle of a line.
Words EmptyReasonWords(EmptyReason why) {
    switch (why) {
        // One reason serves several kinds of rows, so the text lists all that is absent in the 1st
        // month rather than naming the row at hand.
        case EmptyReason::FirstMonth:
            return MIRETAN_PHRASE(
                "Explanations",
                "в 1-м месяце этого ещё нет: нет партнёров прошлого месяца, премий и бонусов, "
                "структуры есть только в 1-й линии");
        case EmptyReason::UpperLineEmpty:
            return MIRETAN_PHRASE("Explanations",
                                  "в прошлом месяце в линии выше не было структуры");
        case EmptyReason::DiscountBelowMinimum:
            return MIRETAN_PHRASE("Explanations", "процент скидки месяца ниже 6 %");
        case EmptyReason::TooManyHighMonths:
            return MIRETAN_PHRASE(
                "Explanations", "лично-групповой оборот уже больше трёх месяцев не меньше 12 000");
        case EmptyReason::PremiumPercentZero:
            return MIRETAN_PHRASE("Explanations",
                                  "процент премии для процента скидки месяца равен 0");
        case EmptyReason::NoStructureInLine:
            return MIRETAN_PHRASE("Explanations",
                                  "в прошлом месяце в линии премии не было структуры");
        case EmptyReason::NoQualifyingMonth:
            return MIRETAN_PHRASE(
                "Explanations",
                "ещё нет квалификационного месяца (лично-групповой оборот от 6 000)");
        case EmptyReason::QualifyingMonthItself:
            return MIRETAN_PHRASE(
                "Explanations",
                "это квалификационный месяц: бонусы начисляются с месяца после него");
        case EmptyReason::NoGroupsInLine:
            return MIRETAN_PHRASE("Explanations", "в этой бонусной линии нет 21%-групп");
        case EmptyReason::LineBeyondMonth:
            return MIRETAN_PHRASE("Explanations", "бонусная линия глубже номера месяца");
    }
    return {};
}

Words FormulaWords(const CellExplanation& cell, const std::vector<ExplanationNode>& nodes) {
    const Words head = RowInMonth(cell.row, cell.month);
    // An empty cell has no tree, so this test must come before nodes is indexed. If no reason was
    // recorded, the line ends after the dash.
    if (cell.node < 0)
        return Words::Of(MIRETAN_PHRASE("Explanations", "%1: пусто — %2"), head,
                         cell.emptyBecause ? EmptyReasonWords(*cell.emptyBecause) : Text(""));
    // A copied cell has nothing to compute, so its origin is named instead of a formula. The node
    // is taken to be a leaf, since an operation has no name to show.
    if (cell.format == CellFormat::Copy)
        return Words::Of(MIRETAN_PHRASE("Explanations", "%1 = %2 (перенесено из: %3)"), head,
                         cell.text, LeafNameWords(nodes[cell.node]));
    // The result is the cell's own text, not a value worked out from the formula, so it shows the
    // rounding and format the table has.
    return Words::Joined(head, Text(" = "), Infix(cell.node, nodes), Text(" = " + cell.text));
}

std::vector<Words> MonthExplanationWords(const CellTable& plan, const ExplanationRecorder& recorder,
                                         int month) {
    std::vector<Words> blocks;
    // Row 0 is left out, and the month serves as the column. Rows for which the recorder has no
    // explanation add no block, so a block's position does not give its row.
    for (int row = 1; row < plan.RowCount(); ++row)
        if (const auto cell = recorder.ExplainCell(plan, month, row))
            blocks.push_back(ExplanationWords(*cell, recorder));
    return blocks;
}

// Unlike AddressedLeaves, this does not accept -1; the caller checks that there is a node.
Words ComputationWords(int node, const std::vector<ExplanationNode>& nodes) {
    return Infix(node, nodes);
}

// A node of -1, as an empty cell has, gives an empty list. An operand used twice in the tree
// appears twice; ListedOperands is the one that removes repeats.
std::vector<int> AddressedLeaves(int node, const std::vector<ExplanationNode>& nodes) {
    std::vector<int> out;
    if (node >= 0) CollectAddressed(node, nodes, out);
    return out;
}

Words FormatWords(CellFormat format) {
    switch (format) {
        case CellFormat::Decimal:
            return MIRETAN_PHRASE("Explanations", "Записано с двумя знаками после запятой.");
        case CellFormat::Integer:
            return MIRETAN_PHRASE("Explanations", "Записано целым числом.");
        case CellFormat::Copy:
            return MIRETAN_PHRASE("Explanations", "Текст перенесён без изменений.");
    }
    return {};
}

std::vector<int> ListedOperands(int node, const std::vector<ExplanationNode>& nodes) {
    // Each operand once, in the order the formula shows them first.
    std::vector<int> listed;
    std::vector<std::pair<std::string, std::string>> seen;
    for (int at : AddressedLeaves(node, nodes)) {
        // Both parts are needed. The same «2» from the 1st and the 2nd month stays as two
        // operands, while one cell read at two places in the tree, and so recorded as two nodes,
        // is listed once.
        auto key = std::make_pair(nodes[at].text, LeafName(nodes[at]));
        if (std::find(seen.begin(), seen.end(), key) != seen.end()) continue;
        seen.push_back(std::move(key));
        listed.push_back(at);
    }
    return listed;
}

// Uses the leaf's bare text, without the unit LeafWords adds: a percent that the formula shows as
// «2 %» begins its line here with «2», and the name says what it is.
Words OperandWords(const ExplanationNode& leaf) {
    return Words::Joined(Text(leaf.text + " — "), LeafNameWords(leaf));
}

Words ExplanationWords(const CellExplanation& cell, const ExplanationRecorder& recorder) {
    // The recorder fills in the nodes' texts and names on this call, so one reference is taken and
    // used for both the formula and the operand list.
    const std::vector<ExplanationNode>& nodes = recorder.Nodes();
    std::vector<Words> parts;
    parts.push_back(FormulaWords(cell, nodes));
    parts.push_back(Text("\n"));
    parts.push_back(RuleWords(cell.rule));
    parts.push_back(Text("\n"));
    // An empty cell ends after the reason and the rule: there is no written value whose format
    // could be told and no operands to list.
    if (cell.node < 0) return Words::Joined(std::move(parts));
    parts.push_back(FormatWords(cell.format));
    parts.push_back(Text("\n"));
    for (int at : ListedOperands(cell.node, nodes)) {
        parts.push_back(Text("  "));
        parts.push_back(OperandWords(nodes[at]));
        parts.push_back(Text("\n"));
    }
    return Words::Joined(std::move(parts));
}

}  // namespace miretan
