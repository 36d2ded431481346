// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_dialog.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHeaderView>
#include <QSplitter>
#include <QStyle>
#include <QTreeView>
#include <algorithm>

#include "file_dialog_locale.h"
#include "file_type_names.h"

namespace miretan {

namespace {

// Room for a list entry's icon, its spacing and the view's frame and margins beyond its text.
int EntryRoom(const QAbstractItemView& view) {
    const QStyle& style = *view.style();
    const int icon = view.iconSize().isValid() ? view.iconSize().width()
                                               : style.pixelMetric(QStyle::PM_ListViewIconSize);
    return icon + 4 * (style.pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) +
           2 * view.frameWidth() + 8;
}

// The width the side bar's longest place needs.
int SideBarWidth(const QAbstractItemView& sideBar) {
    const QFontMetrics metrics(sideBar.font());
    int widest = 0;
    const QAbstractItemModel* places = sideBar.model();
    for (int row = 0; places && row < places->rowCount(); ++row)
        widest =
            std::max(widest, metrics.horizontalAdvance(places->index(row, 0).data().toString()));
    return widest + EntryRoom(sideBar);
}

}  // namespace

void PrepareFileDialog(QFileDialog& dialog) {
    dialog.setOption(QFileDialog::DontUseNativeDialog);  // builds the dialog's own widgets
    ShowFileListInLocale(dialog);
    NameFileTypesInLanguage(dialog);
    dialog.setViewMode(QFileDialog::Detail);

    // The file list: the name takes what the other columns leave, and these follow their
    // contents (the texts of the folder shown and their headers) instead of Qt's fixed widths
    // for English texts, which cut «3,44 КБ», the types and the dates.
    int columns = 0;
    if (auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
        QHeaderView* header = files->header();
        header->setStretchLastSection(false);
        header->setSectionResizeMode(0, QHeaderView::Stretch);
        for (const int column : {1, 2, 3})
            header->setSectionResizeMode(column, QHeaderView::ResizeToContents);
        // What the columns need at least, for the longest texts they show in this locale.
        const QFontMetrics metrics(files->font());
        const QLocale locale = dialog.locale();
        // A name and a type of some length, longer than the types the dialog names.
        columns = metrics.horizontalAdvance(QCoreApplication::translate(
                      "FileDialog", "План на следующий год, вариант 2.mpplan")) +
                  metrics.horizontalAdvance(QCoreApplication::translate(
                      "FileDialog", "Электронная таблица Microsoft Excel")) +
                  metrics.horizontalAdvance(FileListInLocale::SizeText(locale, 1023LL << 30)) +
                  metrics.horizontalAdvance(locale.toString(
                      QDateTime(QDate(2028, 12, 28), QTime(20, 48)), QLocale::ShortFormat)) +
                  8 * files->style()->pixelMetric(QStyle::PM_HeaderMargin) +
                  2 * files->frameWidth();
    }
    int sideBar = 0;
    if (auto* places = dialog.findChild<QAbstractItemView*>(QStringLiteral("sidebar"))) {
        sideBar = SideBarWidth(*places);
        places->setMinimumWidth(sideBar);
    }
    const int margins = 4 * dialog.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing) + 40;
    dialog.resize(std::max(dialog.width(), sideBar + columns + margins),
                  std::max(dialog.height(), 440));
}

}  // namespace miretan
