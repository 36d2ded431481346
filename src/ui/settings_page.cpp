// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_page.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "widget_helpers.h"

namespace miretan {

namespace {

QGroupBox* Box(QWidget& page, const char* name, const QString& title, QRect geometry) {
    auto* box = Make<QGroupBox>(page, name, geometry);
    box->setTitle(title);
    box->setFont(Bold(*box));  // the grid inside inherits it
    return box;
}

StringGrid* Grid(QGroupBox& box, const char* name, CellTable& table, QRect geometry,
                 GridOptions options) {
    auto* grid = new StringGrid(table, options, &box);
    grid->setObjectName(QLatin1String(name));
    grid->setGeometry(geometry);
    return grid;
}

}  // namespace

SettingsPage BuildSettingsPage(QWidget& page, SettingsTables& tables) {
    SettingsPage p{};
    const GridOptions plain;
    GridOptions noScrollBars;
    noScrollBars.scrollBars = false;
    auto drawnBlock = [](DrawCellHandler handler, SettingsTableId table, bool scrollBars) {
        GridOptions options;
        options.blockSelection = true;
        options.drawCell = handler;
        options.drawnAs = table;
        options.scrollBars = scrollBars;
        return options;
    };

    p.baseValuesBox =
        Box(page, "GroupBox1", QStringLiteral("Значения для расчета МП"), QRect(8, 8, 505, 105));
    p.baseValuesGrid = Grid(*p.baseValuesBox, "StringGrid1", tables.BaseValuesTable,
                            QRect(17, 24, 470, 65), plain);

    p.volumeDiscountBox =
        Box(page, "GroupBox2", QStringLiteral("Объёмная скидка"), QRect(8, 120, 505, 193));
    p.volumeDiscountGrid = Grid(
        *p.volumeDiscountBox, "StringGrid2", tables.VolumeDiscountTable, QRect(16, 24, 473, 156),
        drawnBlock(&DrawVolumeDiscountCell, SettingsTableId::VolumeDiscount, true));

    p.premiumBox = Box(page, "GroupBox3", QStringLiteral("Расчет премий"), QRect(8, 328, 561, 169));
    p.premiumGrid = Grid(*p.premiumBox, "StringGrid3", tables.PremiumTable, QRect(16, 24, 529, 129),
                         drawnBlock(&DrawPremiumCell, SettingsTableId::Premium, true));

    p.applyButton = Make<QPushButton>(page, "BitBtn1", QRect(8, 508, 124, 34));
    p.applyButton->setText(QStringLiteral("Применить"));
    p.applyButton->setIcon(p.applyButton->style()->standardIcon(QStyle::SP_DialogApplyButton));

    p.leaderBonusBox =
        Box(page, "GroupBox5", QStringLiteral("Общий бонус Миретан"), QRect(520, 8, 665, 305));
    p.groupCountCaption = Make<QLabel>(*p.leaderBonusBox, "Label1", QRect(184, 13, 276, 13));
    p.groupCountCaption->setText(QStringLiteral("Количество групп 21% в 1-ой линии структуре"));
    p.groupCountCaption->adjustSize();
    p.leaderBonusGrid =
        Grid(*p.leaderBonusBox, "StringGrid5", tables.LeaderBonusTable, QRect(16, 32, 625, 265),
             drawnBlock(&DrawLeaderBonusCell, SettingsTableId::LeaderBonus, false));

    p.extraBonusBox =
        Box(page, "GroupBox6", QStringLiteral("Бонусы Миретан"), QRect(584, 328, 505, 121));
    p.extraBonusGrid = Grid(*p.extraBonusBox, "StringGrid6", tables.ExtraBonusTable,
                            QRect(17, 24, 470, 81), noScrollBars);

    SetTabChain({p.baseValuesGrid, p.volumeDiscountGrid, p.premiumGrid, p.applyButton,
                 p.leaderBonusGrid, p.extraBonusGrid});
    return p;
}

}  // namespace miretan
