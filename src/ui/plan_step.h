// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One undoable change of the plan's inputs, kept as the plan before and after it, with what it
// did as words, so that its name follows the interface's language. The window
// makes the change itself (the user typed it, or a handler set it); the step only restores one
// side or the other. Typing that goes on in one control (a cell editor, the motivation) joins
// the step before it while it stays in the same editing session.

#include <QString>
#include <QUndoCommand>
#include <functional>
#include <optional>

#include "report/translated_words.h"
#include "scenario/scenario.h"

namespace miretan {

class PlanStep final : public QUndoCommand {
public:
    // Sets the window to a plan, and to a plan file's name when the step changed it.
    using Restore = std::function<void(const Scenario&, const std::optional<QString>& planFile)>;

    // `typingKey` >= 0: later steps with the same key join this one.
    // `name` says what the step did; it is worded in the interface's language when the step is
    // made and again by Rename.
    PlanStep(Words name, Scenario before, Scenario after, long long typingKey, Restore restore);

    // Words the step's name in the interface's language (after a change of language).
    void Rename();

    // A step that also changes the plan file's name (opening a file).
    void SetPlanFiles(QString before, QString after);

    void undo() override;
    void redo() override;  // the first call, from the push, finds the change already made
    int id() const override { return typingKey_ >= 0 ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override;

private:
    Words name_;
    Scenario before_;
    Scenario after_;
    long long typingKey_;
    Restore restore_;
    std::optional<QString> fileBefore_;
    std::optional<QString> fileAfter_;
    bool made_ = false;
};

}  // namespace miretan
