// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings_page.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <utility>
#include <vector>

#include "report/interface_translation.h"
#include "widget_helpers.h"

namespace miretan {

namespace {

// Free functions have no tr() of their own; this gives them one under the context SettingsPage.
// Translations are looked up by that context, so changing it would leave the texts untranslated.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(SettingsPage)
};

QGroupBox* Box(QWidget& page, const char* name, QRect geometry) {
    auto* box = Make<QGroupBox>(page, name, geometry);
    box->setFont(Bold(*box));  // the grid inside inherits it
    return box;
}

// The box is the grid's parent: it owns the grid, and `geometry` counts from the box's corner, not
// the page's.
StringGrid* Grid(QGroupBox& box, const char* name, CellTable& table, QRect geometry,
                 GridOptions options) {
    auto* grid = new StringGrid(table, options, &box);
    grid->setObjectName(QLatin1String(name));
    grid->setGeometry(geometry);
    return grid;
}

constexpr int kPremiumBoxHeight = 169;  // as built, before any growth
constexpr int kRowGap = 11;             // from the box's bottom to the row under it

// The grid grows down when its rows need more than its height (a header row as high as its
// wrapped texts), and the box around it with it; neither ever becomes narrower or lower than
// it was built.
void FollowRowHeights(QGroupBox& box, StringGrid& grid) {
    // The sizes as built are captured by value and each fit starts from them. The growth therefore
    // does not add up over repeated signals, and a grid whose rows get lower again shrinks back,
    // down to its built height at the least.
    const QSize gridSize = grid.size();
    const QSize boxSize = box.size();
    auto fit = [&box, &grid, gridSize, boxSize] {
        int rows = 2 * grid.frameWidth();
        for (int row = 0; row < grid.model()->rowCount(); ++row) rows += grid.rowHeight(row);
        // For the premium grid, built 129 high: rows and frame needing 150 give 21 more, so the
        // grid becomes 150 high and its box 169 + 21 = 190. Rows needing only 100 give 0.
        const int more = std::max(0, rows - gridSize.height());
        grid.resize(gridSize.width(), gridSize.height() + more);
        box.resize(boxSize.width(), boxSize.height() + more);
    };
    QObject::connect(&grid, &StringGrid::SectionsSized, &box, fit);
    // The signal tells of later changes only; the row heights set before the connection are fitted
    // here.
    fit();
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

    p.baseValuesBox = Box(page, "GroupBox1", QRect(8, 8, 505, 105));
    p.baseValuesGrid = Grid(*p.baseValuesBox, "StringGrid1", tables.BaseValuesTable,
                            QRect(17, 24, 470, 65), plain);

    p.volumeDiscountBox = Box(page, "GroupBox2", QRect(8, 120, 505, 193));
    p.volumeDiscountGrid = Grid(
        *p.volumeDiscountBox, "StringGrid2", tables.VolumeDiscountTable, QRect(16, 24, 473, 156),
        drawnBlock(&DrawVolumeDiscountCell, SettingsTableId::VolumeDiscount, true));

    p.premiumBox = Box(page, "GroupBox3", QRect(8, 328, 561, kPremiumBoxHeight));
    p.premiumGrid = Grid(*p.premiumBox, "StringGrid3", tables.PremiumTable, QRect(16, 24, 529, 129),
                         drawnBlock(&DrawPremiumCell, SettingsTableId::Premium, true));
    FollowRowHeights(*p.premiumBox, *p.premiumGrid);

    p.applyButton = Make<QPushButton>(page, "BitBtn1", QRect(8, 508, 124, 34));
    p.applyButton->setIcon(p.applyButton->style()->standardIcon(QStyle::SP_DialogApplyButton));

    p.leaderBonusBox = Box(page, "GroupBox5", QRect(520, 8, 665, 305));
    p.groupCountCaption = Make<QLabel>(*p.leaderBonusBox, "Label1", QRect(184, 13, 276, 13));
    p.leaderBonusGrid =
        Grid(*p.leaderBonusBox, "StringGrid5", tables.LeaderBonusTable, QRect(16, 32, 625, 265),
             drawnBlock(&DrawLeaderBonusCell, SettingsTableId::LeaderBonus, false));

    p.extraBonusBox = Box(page, "GroupBox6", QRect(584, 328, 505, 121));
    // Set only now, since the grid did not exist when the caption was made. The caption's mnemonic
    // then moves the focus to the grid.
    p.groupCountCaption->setBuddy(p.leaderBonusGrid);
    p.extraBonusGrid = Grid(*p.extraBonusBox, "StringGrid6", tables.ExtraBonusTable,
                            QRect(17, 24, 470, 81), noScrollBars);

    // Right of the extra bonuses. Each language is named in itself, and the caption in both, so
    // that either reader finds it.
    p.languageCaption = Make<QLabel>(page, "LanguageCaption", QRect(1097, 330, 88, 36));
    p.languageCaption->setWordWrap(true);
    p.languageCaption->setText(QString::fromUtf8("Язык / &Language"));
    p.languageBox = Make<QComboBox>(page, "LanguageBox", QRect(1097, 370, 88, 26));
    // The language code goes in as the entry's data. RetranslateSettingsPage finds the entry by
    // it, so the order and wording of the entries do not matter there.
    p.languageBox->addItem(QString::fromUtf8("Русский"), LanguageCode(Language::Russian));
    p.languageBox->addItem(QStringLiteral("English"), LanguageCode(Language::English));
    p.languageCaption->setBuddy(p.languageBox);

    SetTabChain({p.baseValuesGrid, p.volumeDiscountGrid, p.premiumGrid, p.applyButton,
                 p.leaderBonusGrid, p.extraBonusGrid, p.languageBox});
    // Comes last because it goes through the pointers in `p`, which are null until their controls
    // are made.
    RetranslateSettingsPage(p);
    return p;
}

void KeepRowBelowPremiums(const SettingsPage& p) {
    QGroupBox* box = p.premiumBox;
    QWidget& page = *box->parentWidget();
    // The built height, not the present one: FollowRowHeights may have made the box higher during
    // the build. The result is 328 + 169 = 497, so «Применить» at 508 belongs to the row and the
    // language list at 370 does not.
    const int builtBottom = box->y() + kPremiumBoxHeight;
    std::vector<std::pair<QWidget*, QPoint>> row;  // each with its place as built
    for (QWidget* child : page.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child->y() >= builtBottom) row.emplace_back(child, child->pos());
    if (row.empty()) return;
    const int rowTop = builtBottom + kRowGap;
    auto follow = [box, row, rowTop] {
        // A box grown from 169 to 190 ends at 518; with the gap that is 529 against the row's
        // built 508, so the row goes down by 21. At the built height it is 0.
        const int down = std::max(0, box->y() + box->height() + kRowGap - rowTop);
        // Counted from the place as built, so that repeated signals do not push the row ever
        // lower.
        for (const auto& [widget, place] : row) widget->move(place.x(), place.y() + down);
    };
    // Direct connections run in the order they were made. The box's own was made in
    // BuildSettingsPage, so box->height() is already the new one when this runs.
    QObject::connect(p.premiumGrid, &StringGrid::SectionsSized, box, follow);  // after the box
    follow();
}

void RetranslateSettingsPage(const SettingsPage& p) {
    p.baseValuesBox->setTitle(Texts::tr("Значения для расчета МП"));
    p.volumeDiscountBox->setTitle(Texts::tr("Объёмная скидка"));
    p.premiumBox->setTitle(Texts::tr("Расчет премий"));
    p.applyButton->setText(Texts::tr("&Применить"));
    p.leaderBonusBox->setTitle(Texts::tr("Общий бонус Миретан"));
    p.groupCountCaption->setText(Texts::tr("Количество &групп 21% в 1-ой линии структуре"));
    p.groupCountCaption->adjustSize();
    p.extraBonusBox->setTitle(Texts::tr("Бонусы Миретан"));
    // Without a matching code findData gives -1, which leaves the list with no entry chosen.
    p.languageBox->setCurrentIndex(p.languageBox->findData(LanguageCode(CurrentLanguage())));
    p.languageBox->setAccessibleName(Texts::tr("Язык интерфейса"));
    // The grids are named by their boxes for a screen reader.
    for (const auto& [box, grid] :
         {std::pair{p.baseValuesBox, p.baseValuesGrid},
          std::pair{p.volumeDiscountBox, p.volumeDiscountGrid},
          std::pair{p.premiumBox, p.premiumGrid}, std::pair{p.leaderBonusBox, p.leaderBonusGrid},
          std::pair{p.extraBonusBox, p.extraBonusGrid}})
        grid->setAccessibleName(box->title());
    p.applyButton->setAccessibleDescription(Texts::tr("Вернуться к расчету с этими настройками"));
}

}  // namespace miretan
