// SPDX-License-Identifier: GPL-3.0-or-later
#include "plan_step.h"

#include <utility>

namespace miretan {

PlanStep::PlanStep(Words name, Scenario before, Scenario after, long long typingKey,
                   Restore restore)
    : name_(std::move(name)),
      before_(std::move(before)),
      after_(std::move(after)),
      typingKey_(typingKey),
      restore_(std::move(restore)) {
    Rename();
}

// One line: a table's header may hold line breaks and runs of spaces.
void PlanStep::Rename() { setText(TranslatedString(name_).simplified()); }

void PlanStep::SetPlanFiles(QString before, QString after) {
    fileBefore_ = std::move(before);
    fileAfter_ = std::move(after);
}

void PlanStep::undo() { restore_(before_, fileBefore_); }

void PlanStep::redo() {
    if (made_) restore_(after_, fileAfter_);
    made_ = true;
}

bool PlanStep::mergeWith(const QUndoCommand* other) {
    const auto* next = static_cast<const PlanStep*>(other);
    if (next->typingKey_ != typingKey_ || next->fileAfter_) return false;
    after_ = next->after_;
    // Typed back to what it was: no step at all.
    setObsolete(SameScenario(before_, after_));
    return true;
}

}  // namespace miretan
