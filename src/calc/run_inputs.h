// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The four values a run takes from the window's controls, so the window and the plan command
// feed the same code. The depth and the month count shape the plan table, so a run reads them
// when it lays the table out; the motivation and the mode are read each time a step needs them.

#include <string>
#include <utility>

namespace miretan {

class RunInputs {
public:
    virtual ~RunInputs() = default;
    virtual int Depth() const = 0;                      // 3..12
    virtual int MonthCount() const = 0;                 // 1..12
    virtual std::string MotivationPercent() const = 0;  // the field's text, decimal comma
    virtual bool NewMode() const = 0;
};

// Fixed values, for the plan command and the tests.
class FixedRunInputs final : public RunInputs {
public:
    FixedRunInputs(int depth, int monthCount, std::string motivation, bool newMode)
        : depth_(depth), months_(monthCount), motivation_(std::move(motivation)), new_(newMode) {}
    int Depth() const override { return depth_; }
    int MonthCount() const override { return months_; }
    std::string MotivationPercent() const override { return motivation_; }
    bool NewMode() const override { return new_; }

private:
    int depth_;
    int months_;
    std::string motivation_;
    bool new_;
};

}  // namespace miretan
