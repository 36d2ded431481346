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
    auto drawnBlock = [](DrawCellHandler handler, bool scrollBars) {
        GridOptions options;
        options.blockSelection = true;
        options.drawCell = handler;
        options.scrollBars = scrollBars;
        return options;
    };

    p.GroupBox1 =
        Box(page, "GroupBox1", QStringLiteral("Значения для расчета МП"), QRect(8, 8, 505, 105));
    p.StringGrid1 =
        Grid(*p.GroupBox1, "StringGrid1", tables.BaseValuesTable, QRect(17, 24, 470, 65), plain);

    p.GroupBox2 =
        Box(page, "GroupBox2", QStringLiteral("Объёмная скидка"), QRect(8, 120, 505, 193));
    p.StringGrid2 = Grid(*p.GroupBox2, "StringGrid2", tables.VolumeDiscountTable,
                         QRect(16, 24, 473, 156), drawnBlock(&StringGrid2DrawCell, true));

    p.GroupBox3 = Box(page, "GroupBox3", QStringLiteral("Расчет премий"), QRect(8, 328, 561, 169));
    p.StringGrid3 = Grid(*p.GroupBox3, "StringGrid3", tables.PremiumTable, QRect(16, 24, 529, 129),
                         drawnBlock(&l, true));

    p.BitBtn1 = Make<QPushButton>(page, "BitBtn1", QRect(8, 508, 124, 34));
    p.BitBtn1->setText(QStringLiteral("Применить"));
    p.BitBtn1->setIcon(p.BitBtn1->style()->standardIcon(QStyle::SP_DialogApplyButton));

    p.GroupBox5 =
        Box(page, "GroupBox5", QStringLiteral("Общий бонус Миретан"), QRect(520, 8, 665, 305));
    p.Label1 = Make<QLabel>(*p.GroupBox5, "Label1", QRect(184, 13, 276, 13));
    p.Label1->setText(QStringLiteral("Количество групп 21% в 1-ой линии структуре"));
    p.Label1->adjustSize();
    p.StringGrid5 = Grid(*p.GroupBox5, "StringGrid5", tables.LeaderBonusTable,
                         QRect(16, 32, 625, 265), drawnBlock(&StringGrid5DrawCell, false));

    p.GroupBox6 =
        Box(page, "GroupBox6", QStringLiteral("Бонусы Миретан"), QRect(584, 328, 505, 121));
    p.StringGrid6 = Grid(*p.GroupBox6, "StringGrid6", tables.ExtraBonusTable,
                         QRect(17, 24, 470, 81), noScrollBars);

    SetTabChain(
        {p.StringGrid1, p.StringGrid2, p.StringGrid3, p.BitBtn1, p.StringGrid5, p.StringGrid6});
    return p;
}

}  // namespace miretan
