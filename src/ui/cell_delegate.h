// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paints a grid's cells (header cells in the header colour with a raised edge) and edits them in
// place. The editor stores every change into the cell as it is typed: there is no confirm step.
// A cell whose text the drawing cuts, header or figure, shows its whole text as a tooltip.

#include <QStyledItemDelegate>
#include <optional>

#include "cell_drawing.h"

namespace miretan {

class CellDelegate final : public QStyledItemDelegate {
    Q_OBJECT

public:
    // `drawnAs`: the settings table whose drawing `handler` repaints, if any.
    explicit CellDelegate(DrawCellHandler handler = nullptr,
                          std::optional<SettingsTableId> drawnAs = std::nullopt,
                          QObject* parent = nullptr);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override;
    bool helpEvent(QHelpEvent* event, QAbstractItemView* view, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override;

protected:
    bool eventFilter(QObject* editor, QEvent* event) override;

private:
    DrawCellHandler handler_;
    std::optional<SettingsTableId> drawnAs_;
};

}  // namespace miretan
