// SPDX-License-Identifier: GPL-3.0-or-later
// The reads of the explaining run: the same values as the plain reads in run_context.h, each
// also told as a leaf, and a text that fails told with its place.

#include "calc/run_context.h"

namespace miretan {

// Pairs a value with an observer node, so that later arithmetic can join the nodes into a tree. A
// parse runs inside Reading, which reports the source and text of a failure and rethrows, so a
// text that fails never becomes a leaf. Values come from the same stores the plain reads use, yet
// a new leaf is told on every call, even when the value was already known. The observer is used
// without a null check, so an explaining run must be given one.
template <bool Explains>
DecTerm RunContext<Explains>::MotivationTelling() {
    // Held in a local because the input returns its text by value: the parse, a failure report and
    // the leaf then all speak of the same text.
    const std::string text = inputs_.MotivationPercent();
    const ValueSource source{SourceTable::Input, 0, 0, "motivation"};
    const Extended value = Reading(source, text, [&] { return motivation_.Of(text); });
    return {value, observer_->Leaf(text, ValueKind::Decimal, {}, source)};
}

template <bool Explains>
DecTerm RunContext<Explains>::LeaderBonusTelling(int column, int row) {
    const std::string& text = settings_.LeaderBonusTable.GetCell(column, row);
    const ValueSource source{SourceTable::Leader, column, row, {}};
    // The lambda searches the short list first and parses only on a miss; a text that throws is
    // not added to it.
    const Extended value =
        Reading(source, text, [&] { return LeaderBonusPercentValue(column, row); });
    return {value, observer_->Leaf(text, ValueKind::Decimal, {}, source)};
}

template <bool Explains>
IntTerm RunContext<Explains>::ReadIntegerTelling(int column, int row) const {
    const int at = KnownAt(column, row);
    // The kind must match as well as the cell: a figure written as a decimal but read here as an
    // integer is parsed from its text, since the union holds only the member last written. Testing
    // at >= 0 first keeps -1 from indexing the array.
    const int32_t value = at >= 0 && knownKinds_[at] == Kind::Integer
                              ? knownNumbers_[at].integer
                              : Reading(PlanSource(column, row), Cell(column, row),
                                        [&] { return ParseInteger(Cell(column, row)); });
    return {value,
            observer_->Leaf(Cell(column, row), ValueKind::Integer, {}, PlanSource(column, row))};
}

template <bool Explains>
DecTerm RunContext<Explains>::ReadDecimalTelling(int column, int row) const {
    const int at = KnownAt(column, row);
    const Extended value = at >= 0 && knownKinds_[at] == Kind::Decimal
                               ? knownNumbers_[at].decimal
                               : Reading(PlanSource(column, row), Cell(column, row),
                                         [&] { return ParseDecimal(Cell(column, row)); });
    return {value,
            observer_->Leaf(Cell(column, row), ValueKind::Decimal, {}, PlanSource(column, row))};
}

template <bool Explains>
int RunContext<Explains>::KeptLeaf(int32_t value, const Phrase& name,
                                   std::initializer_list<int> numbers) const {
    // A lambda, so the words are built only when the map has no entry for the key.
    const auto made = [&] {
        std::vector<Words> arguments;
        for (int number : numbers) arguments.push_back(Words::Verbatim(std::to_string(number)));
        return Words::Of(name, std::move(arguments));
    };
    // The key has room for two numbers. With three or more, different names could share a key, so
    // their words are made afresh each time.
    if (numbers.size() > 2)
        return observer_->Leaf(FormatInteger(value), ValueKind::Integer, made(), {});
    const int* number = numbers.begin();
    // -1 fills the place of an absent number: {4, 7} gives a key ending in 4, 7, while {4} ends in
    // 4, -1 and an empty list in -1, -1.
    const KeptKey key{name.context, name.pattern, name.disambiguation,
                      numbers.size() > 0 ? number[0] : -1, numbers.size() > 1 ? number[1] : -1};
    auto found = keptNames_.find(key);
    if (found == keptNames_.end()) found = keptNames_.emplace(key, made()).first;
    return observer_->Leaf(FormatInteger(value), ValueKind::Integer, found->second, {});
}

template <bool Explains>
void RunContext<Explains>::TellWrote(int column, int row, int node, CellFormat format,
                                     CellRule rule) const {
    observer_->Wrote(column, row, Label(row), node, format, rule);
}

// The text is not parsed, so nothing can fail here. Any table but Plan takes its text from
// BaseValuesTable, while the source repeats the table passed in; the two agree only for Base.
template <bool Explains>
int RunContext<Explains>::CopiedTextLeaf(SourceTable table, int column, int row) const {
    if (table == SourceTable::Plan)
        return observer_->Leaf(Cell(column, row), ValueKind::Integer, {}, PlanSource(column, row));
    return observer_->Leaf(settings_.BaseValuesTable.GetCell(column, row), ValueKind::Integer, {},
                           {table, column, row, {}});
}

template <bool Explains>
IntTerm RunContext<Explains>::RegistrationsIntegerTelling() {
    const ValueSource source{SourceTable::Base, kValueColumn, kRegistrationsPerMonthRow, {}};
    const int32_t value = Reading(source, RegistrationsText(),
                                  [&] { return registrationsInteger_.Of(RegistrationsText()); });
    return {value, observer_->Leaf(RegistrationsText(), ValueKind::Integer, {}, source)};
}

// `remembered` must belong to `row`: it ignores the text after its first successful read, so
// sharing one between two rows would give the second row the first row's value.
template <bool Explains>
DecTerm RunContext<Explains>::BaseTelling(int row, SettingDecimal& remembered) {
    const std::string& text = settings_.BaseValuesTable.GetCell(kValueColumn, row);
    const ValueSource source{SourceTable::Base, kValueColumn, row, {}};
    const Extended value = Reading(source, text, [&] { return remembered.Of(text); });
    return {value, observer_->Leaf(text, ValueKind::Decimal, {}, source)};
}

// Reached from Turnover when the cell has no decimal kept beside it. It makes no leaf, so a scale
// lookup can use the turnover without adding a node.
template <bool Explains>
Extended RunContext<Explains>::TurnoverTelling(int month) {
    const int row = PersonalGroupTurnoverRow(Depth());
    return Reading(PlanSource(month, row), TurnoverText(month),
                   [&] { return turnovers_[month].Of(TurnoverText(month)); });
}

template <bool Explains>
DecTerm RunContext<Explains>::TurnoverTermTelling(int month) {
    const Extended value = Turnover(month);
    const int row = PersonalGroupTurnoverRow(Depth());
    return {value,
            observer_->Leaf(Cell(month, row), ValueKind::Decimal, {}, PlanSource(month, row))};
}

template <bool Explains>
DecTerm RunContext<Explains>::DiscountPercentTelling(int month) {
    const int row = DiscountRowOf(month);
    const Extended value = scales_.DiscountPercentValue(row);
    // Row 0 stands for a turnover outside every step, so the leaf carries a phrase and an empty
    // source instead of pointing to a table cell.
    if (row == 0)
        return {value, observer_->Leaf(
                           scales_.DiscountPercent(row), ValueKind::Decimal,
                           MIRETAN_PHRASE("Explanations", "процент скидки вне всех ступеней"), {})};
    return {value, observer_->Leaf(scales_.DiscountPercent(row), ValueKind::Decimal, {},
                                   {SourceTable::Discount, 2, row, {}})};
}

template <bool Explains>
DecTerm RunContext<Explains>::PremiumPercentTelling(int month, int column) {
    // DiscountPercentValue brings the month's discount up to date with its turnover first, so the
    // premium row follows the current percent.
    const int row = scales_.PremiumRow(DiscountPercentValue(month));
    const Extended value = scales_.PremiumPercentValue(row, column);
    if (row == 0)
        return {value,
                observer_->Leaf(scales_.PremiumPercent(row, column), ValueKind::Decimal,
                                MIRETAN_PHRASE("Explanations", "премия вне всех ступеней"), {})};
    return {value, observer_->Leaf(scales_.PremiumPercent(row, column), ValueKind::Decimal, {},
                                   {SourceTable::Premium, column, row, {}})};
}

// Pairs with the extern template in the header: the member definitions above are visible only
// here, so other units link to this instantiation. PlainRun needs none, as its `if constexpr`
// branches drop the calls.
template class RunContext<true>;

}  // namespace miretan
