// SPDX-License-Identifier: GPL-3.0-or-later
#include "explanation_panel.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "report/translated_words.h"

namespace miretan {

// Builds a panel that starts hidden and is opened by Show or ShowNote. Both replace shown_, the
// untranslated words, and leave the labels and links to ShowWords, so a change of language can
// repeat that last step without the cell or the recorder. The operand links are made anew for each
// explanation, and a click on one hands its address to choose_. operands_ and shown_.operands must
// stay the same length and in the same order, because ShowWords pairs them by index.
ExplanationPanel::ExplanationPanel(std::function<void(const ValueSource&)> choose, QWidget* parent)
    : QFrame(parent), choose_(std::move(choose)) {
    setObjectName(QStringLiteral("ExplanationPanel"));
    setFrameShape(QFrame::StyledPanel);
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(6, 4, 6, 4);

    auto* top = new QHBoxLayout;
    title_ = new QLabel(tr("Как посчитано?"), this);
    title_->setFont([&] {
        QFont font = title_->font();
        font.setBold(true);
        return font;
    }());
    top->addWidget(title_);
    top->addStretch();
    hide_ = new QPushButton(tr("&Скрыть"), this);
    hide_->setObjectName(QStringLiteral("ExplanationHideButton"));
    connect(hide_, &QPushButton::clicked, this, &QWidget::hide);
    top->addWidget(hide_);
    outer->addLayout(top);

    // Everything below scrolls down only: long formulas wrap within the panel's width.
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName(QStringLiteral("ExplanationScroll"));
    // Gives the body the width of the scroll area, which the labels need in order to wrap.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(scroll);
    auto* layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    formula_ = new QLabel(body);
    formula_->setObjectName(QStringLiteral("ExplanationFormula"));
    formula_->setWordWrap(true);
    formula_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    rule_ = new QLabel(body);
    rule_->setObjectName(QStringLiteral("ExplanationRule"));
    rule_->setWordWrap(true);
    layout->addWidget(formula_);
    layout->addWidget(rule_);
    // A layout of its own lets Show append links below the rule and still above the stretch.
    operandsLayout_ = new QVBoxLayout;
    operandsLayout_->setSpacing(0);
    layout->addLayout(operandsLayout_);
    layout->addStretch();
    scroll->setWidget(body);
    outer->addWidget(scroll);
    hide();
}

void ExplanationPanel::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() != QEvent::LanguageChange) return;
    title_->setText(tr("Как посчитано?"));
    hide_->setText(tr("&Скрыть"));
    // The formula, rule and links are worded again from shown_; the title and the button are not
    // part of it and are set above.
    ShowWords();
}

void ExplanationPanel::ClearOperands() {
    // A click on a link can lead back here through choose_ and a new Show, while that link is
    // still sending its signal. Deleting it at once would destroy the sender under its own call,
    // so the deletion waits for the event loop.
    for (QPushButton* button : operands_) button->deleteLater();
    operands_.clear();
}

void ExplanationPanel::Show(const CellExplanation& cell, const ExplanationRecorder& recorder) {
    ClearOperands();
    const std::vector<ExplanationNode>& nodes = recorder.Nodes();
    shown_ = Shown{FormulaWords(cell, nodes), RuleWords(cell.rule), std::nullopt, {}, nullptr};
    // A node below 0 leaves the format empty, and ShowWords then adds nothing after the rule.
    if (cell.node >= 0) shown_.format = FormatWords(cell.format);
    for (int at : ListedOperands(cell.node, nodes)) {
        const ExplanationNode& leaf = nodes[at];
        // The formula's parent is the scrolled body, so the links scroll together with the texts.
        auto* link = new QPushButton(formula_->parentWidget());
        link->setObjectName(QStringLiteral("ExplanationOperand"));
        link->setFlat(true);
        link->setCursor(Qt::PointingHandCursor);
        link->setStyleSheet(
            QStringLiteral("text-align: left; color: palette(link);"
                           " text-decoration: underline; padding: 1px;"));
        // leaf refers into the recorder's nodes; the link takes a copy of the address because it
        // may be clicked long after Show has returned.
        const ValueSource from = leaf.from;
        connect(link, &QPushButton::clicked, this, [this, from] { choose_(from); });
        operandsLayout_->addWidget(link);
        operands_.push_back(link);
        shown_.operands.push_back(OperandWords(leaf));
    }
    ShowWords();
    show();
}

// The pointer is kept, not the text, and is read again at a change of language: pass a string
// literal or something that lives as long.
void ExplanationPanel::ShowNote(const char* note) {
    ClearOperands();
    shown_ = Shown{{}, {}, std::nullopt, {}, note};
    ShowWords();
    show();
}

void ExplanationPanel::ShowWords() {
    if (shown_.note) {
        // The note was marked inside MainWindow, so its translation is filed under that class;
        // this panel's tr() would look in the wrong context.
        formula_->setText(QCoreApplication::translate("miretan::MainWindow", shown_.note));
        rule_->clear();
        return;
    }
    formula_->setText(TranslatedString(shown_.formula));
    QString rule = TranslatedString(shown_.rule);
    if (shown_.format) rule += QStringLiteral(" ") + TranslatedString(*shown_.format);
    rule_->setText(rule);
    for (qsizetype i = 0; i < operands_.size(); ++i)
        operands_[i]->setText(TranslatedString(shown_.operands[static_cast<size_t>(i)]));
}

}  // namespace miretan
