// SPDX-License-Identifier: GPL-3.0-or-later
#include "cell_delegate.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolTip>

#include "cell_table_model.h"
#include "cell_text_cut.h"

namespace miretan {

CellDelegate::CellDelegate(DrawCellHandler handler, std::optional<SettingsTableId> drawnAs,
                           QObject* parent)
    : QStyledItemDelegate(parent), handler_(handler), drawnAs_(drawnAs) {}

void CellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                         const QModelIndex& index) const {
    const bool fixed = index.data(CellTableModel::FixedCellRole).toBool();
    const bool selected = !fixed && (option.state & QStyle::State_Selected);
    const QPalette& palette = option.palette;
    CellColours colours;
    if (fixed) {
        colours = {palette.color(QPalette::Button), palette.color(QPalette::ButtonText)};
    } else if (selected) {
        colours = {palette.color(QPalette::Highlight), palette.color(QPalette::HighlightedText)};
    } else {
        colours = {palette.color(QPalette::Base), palette.color(QPalette::Text)};
    }

    const QRect cell = option.rect;
    const QString text = index.data(Qt::DisplayRole).toString();
    painter->save();
    painter->setFont(option.font);
    DrawCellText(*painter, cell, text, CellDrawing::Default, colours);
    if (handler_) handler_(*painter, index.column(), index.row(), cell, text, colours);

    if (fixed) {
        // Raised edge inside the grid lines, which the view draws on the right and bottom.
        // Filled rather than stroked: the same pixels, without the line drawer's work per pixel.
        const QRect edge = cell.adjusted(0, 0, -1, -1);
        const QColor light = palette.color(QPalette::Light);
        const QColor mid = palette.color(QPalette::Mid);
        painter->fillRect(QRect(edge.left(), edge.top(), edge.width(), 1), light);
        painter->fillRect(QRect(edge.left(), edge.top(), 1, edge.height()), light);
        painter->fillRect(QRect(edge.left(), edge.bottom(), edge.width(), 1), mid);
        painter->fillRect(QRect(edge.right(), edge.top(), 1, edge.height()), mid);
    }
    if (option.state & QStyle::State_HasFocus) {
        QPen focus(colours.text, 1, Qt::DotLine);
        painter->setPen(focus);
        painter->drawRect(cell.adjusted(1, 1, -2, -2));
    }
    painter->restore();
}

QWidget* CellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                    const QModelIndex& /*index*/) const {
    auto* editor = new QLineEdit(parent);
    editor->setFrame(false);
    editor->setFont(option.font);
    editor->setTextMargins(1, 0, 0, 0);
    // Every keystroke reaches the cell, so a run started mid-edit reads what is on screen.
    connect(editor, &QLineEdit::textEdited, this,
            [this, editor] { emit const_cast<CellDelegate*>(this)->commitData(editor); });
    return editor;
}

void CellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* line = static_cast<QLineEdit*>(editor);
    const QString text = index.data(Qt::EditRole).toString();
    // The view hands every stored change back; resetting equal text would move the caret.
    if (line->text() != text) line->setText(text);
}

void CellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                const QModelIndex& index) const {
    model->setData(index, static_cast<QLineEdit*>(editor)->text(), Qt::EditRole);
}

bool CellDelegate::helpEvent(QHelpEvent* event, QAbstractItemView* view,
                             const QStyleOptionViewItem& option, const QModelIndex& index) {
    // The drawing cuts a text at the cell's border with no sign: a figure so cut would read as
    // another number, a header as another word.
    if (event->type() == QEvent::ToolTip) {
        const QString text = index.data(Qt::DisplayRole).toString();
        const CellDrawing drawing =
            drawnAs_ ? DrawingOf(*drawnAs_, index.column(), index.row()) : CellDrawing::Default;
        if (CellTextIsCut(option.font, option.rect, text, drawing)) {
            QToolTip::showText(event->globalPos(), text, view->viewport(), option.rect);
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}

void CellDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                        const QModelIndex& /*index*/) const {
    editor->setGeometry(option.rect.adjusted(0, 0, -1, -1));
}

}  // namespace miretan

namespace miretan {

bool CellDelegate::eventFilter(QObject* editor, QEvent* event) {
    // Tab leaves the grid for the next control, from an open editor as well: the editor
    // closes (its text is already in the cell) and the grid passes the key on.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            auto* widget = static_cast<QWidget*>(editor);
            QWidget* view =
                widget->parentWidget() ? widget->parentWidget()->parentWidget() : nullptr;
            emit commitData(widget);
            emit closeEditor(widget, NoHint);
            if (view)
                QCoreApplication::postEvent(
                    view, new QKeyEvent(QEvent::KeyPress, key->key(), key->modifiers()));
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}

}  // namespace miretan
