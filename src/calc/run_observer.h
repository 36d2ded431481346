// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a run tells about itself when asked: every value it reads (with its text and the cell or
// input it came from), every operation it performs in its order, and for every cell of a month
// column either the value it wrote or why it left the cell empty. A run with an observer is the
// explaining instantiation of the steps (ExplainingRun); one without is the plain instantiation,
// which holds no code of the observer at all.

#include <string>

#include "platform/words.h"

namespace miretan {

// Where a value was read from.
enum class SourceTable { None, Plan, Base, Discount, Premium, Leader, Extra, Input };

struct ValueSource {
    SourceTable table = SourceTable::None;
    int column = 0;    // settings tables; the month for the plan table
    int row = 0;       // settings tables; the plan row at the time of reading
    std::string name;  // the plan row's label, or the input: motivation, months, depth, new
};

enum class ValueKind { Integer, Decimal };
enum class Operation { Add, Sub, Mul, Div };

// How the written value became the cell's text: FormatDecimal, FormatInteger, or a text copied
// unchanged (the registrations, which the run writes as the settings hold them).
enum class CellFormat { Decimal, Integer, Copy };

// The rule a cell of a month column follows, one per kind of row.
enum class CellRule {
    Registrations,
    PartnerRegistrations,
    LineCount,
    StructureSize,
    GroupTurnover,
    PartnersTurnover,
    PersonalGroupTurnover,
    Motivation,
    Discount,
    StartPremium,
    GroupPremium,
    DepthPremium,
    LeaderBonus,
    BonusLine,
    TwentyOneTotal,
    Expenses,
    Income,
};

// Why a cell of a month column stays empty.
enum class EmptyReason {
    FirstMonth,             // the first month has no partners, premiums or bonus yet
    UpperLineEmpty,         // the line above had no structure in the month before
    DiscountBelowMinimum,   // the month's discount percent is below 6
    TooManyHighMonths,      // more than three months with a turnover of 12 000 or more
    PremiumPercentZero,     // the premium table gives 0 for the discount percent
    NoStructureInLine,      // the premium's line had no structure in the month before
    NoQualifyingMonth,      // no month has reached a turnover of 6 000 yet
    QualifyingMonthItself,  // the qualifying month pays from the month after it
    NoGroupsInLine,         // no 21%-group in this bonus line
    LineBeyondMonth,        // a bonus line deeper than the month's number
};

class RunObserver {
public:
    virtual ~RunObserver() = default;
    // A value read or kept by the run; returns the node that stands for it. An empty verbatim name
    // lets the observer name it from its source.
    virtual int Leaf(const std::string& text, ValueKind as, const Words& name,
                     const ValueSource& from) = 0;
    // An operation performed on two nodes; returns its node.
    virtual int Combine(Operation operation, int left, int right) = 0;
    virtual void Wrote(int column, int row, const std::string& label, int node, CellFormat format,
                       CellRule rule) = 0;
    virtual void LeftEmpty(int column, int row, const std::string& label, CellRule rule,
                           EmptyReason why) = 0;
    // The run stops: a text that could not be read, or the node of an operation that overflowed.
    virtual void StoppedReading(const ValueSource& cell, const std::string& text) = 0;
    virtual void StoppedAt(int node) = 0;
};

}  // namespace miretan
