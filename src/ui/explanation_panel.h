// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The panel under the plan grid that says how the run computed the chosen cell: the formula with
// the operand texts, the rule, how the value became text, and each operand with an address as a
// link that selects its cell. The words are the run's (calc/explanation.h); the panel only shows
// them. It stays within the plan box, so the window's width does not change.

#include <functional>
#include <optional>
#include <vector>

#include <QFrame>

#include "calc/explanation.h"

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace miretan {

class ExplanationPanel final : public QFrame {
    Q_OBJECT

public:
    static constexpr int kHeight = 150;

    // `choose` is called with the address of an operand the user clicks.
    ExplanationPanel(std::function<void(const ValueSource&)> choose, QWidget* parent);

    // Shows the explanation of one cell and opens the panel.
    void Show(const CellExplanation& cell, const ExplanationRecorder& recorder);
    // Shows a line in place of an explanation (a cell the run did not reach): a text of the main
    // window's, marked with QT_TR_NOOP, translated whenever the language changes.
    void ShowNote(const char* note);

    QLabel* Formula() const { return formula_; }
    QPushButton* HideButton() const { return hide_; }
    // The operand links, in the order the formula shows them.
    const QList<QPushButton*>& Operands() const { return operands_; }

protected:
    void changeEvent(QEvent* event) override;  // the interface's language

private:
    // What the panel shows, kept as words so that a change of language words it anew.
    struct Shown {
        Words formula;
        Words rule;
        std::optional<Words> format;
        std::vector<Words> operands;  // one per link
        const char* note = nullptr;
    };
    void ClearOperands();
    void ShowWords();

    Shown shown_;
    std::function<void(const ValueSource&)> choose_;
    QLabel* title_;
    QLabel* formula_;
    QLabel* rule_;
    QPushButton* hide_;
    QVBoxLayout* operandsLayout_;
    QList<QPushButton*> operands_;
};

}  // namespace miretan
