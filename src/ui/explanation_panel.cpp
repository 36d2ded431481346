// SPDX-License-Identifier: GPL-3.0-or-later
#include "explanation_panel.h"

#include <algorithm>

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

namespace miretan {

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
}

void ExplanationPanel::ClearOperands() {
    for (QPushButton* button : operands_) button->deleteLater();
    operands_.clear();
}

void ExplanationPanel::Show(const CellExplanation& cell, const ExplanationRecorder& recorder) {
    ClearOperands();
    const std::vector<ExplanationNode>& nodes = recorder.Nodes();
    formula_->setText(QString::fromStdString(FormulaWords(cell, nodes)));
    QString rule = QString::fromStdString(RuleWords(cell.rule));
    if (cell.node >= 0) {
        switch (cell.format) {
            case CellFormat::Decimal:
                rule += QStringLiteral(" ") + tr("Записано с двумя знаками после запятой.");
                break;
            case CellFormat::Integer:
                rule += QStringLiteral(" ") + tr("Записано целым числом.");
                break;
            case CellFormat::Copy:
                rule += QStringLiteral(" ") + tr("Текст перенесён без изменений.");
                break;
        }
    }
    rule_->setText(rule);
    std::vector<std::string> listed;
    for (int at : AddressedLeaves(cell.node, nodes)) {
        const ExplanationNode& leaf = nodes[at];
        const std::string words = leaf.text + " — " + leaf.name;
        if (std::find(listed.begin(), listed.end(), words) != listed.end()) continue;
        listed.push_back(words);
        auto* link = new QPushButton(QString::fromStdString(words), formula_->parentWidget());
        link->setObjectName(QStringLiteral("ExplanationOperand"));
        link->setFlat(true);
        link->setCursor(Qt::PointingHandCursor);
        link->setStyleSheet(
            QStringLiteral("text-align: left; color: palette(link);"
                           " text-decoration: underline; padding: 1px;"));
        const ValueSource from = leaf.from;
        connect(link, &QPushButton::clicked, this, [this, from] { choose_(from); });
        operandsLayout_->addWidget(link);
        operands_.push_back(link);
    }
    show();
}

void ExplanationPanel::ShowNote(const QString& note) {
    ClearOperands();
    formula_->setText(note);
    rule_->clear();
    show();
}

}  // namespace miretan
