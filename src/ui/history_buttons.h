// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The settings page's row above the plan-file buttons, right of the premiums: undo and redo of
// the plan's inputs, «Настройки по умолчанию» and the «Недавние планы» menu.

class QMenu;
class QPushButton;
class QWidget;

namespace miretan {

struct HistoryButtons {
    QPushButton* undoButton;
    QPushButton* redoButton;
    QPushButton* defaultsButton;
    QPushButton* recentButton;
    QMenu* recentMenu;
};

HistoryButtons BuildHistoryButtons(QWidget& page);
// The buttons' texts in the interface's language (at building and on a change of language).
void RetranslateHistoryButtons(const HistoryButtons& buttons);

}  // namespace miretan
