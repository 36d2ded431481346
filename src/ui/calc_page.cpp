// SPDX-License-Identifier: GPL-3.0-or-later
#include "calc_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

#include "built_in_picture.h"
#include "calc/run_defaults.h"
#include "picture_label.h"
#include "report/interface_translation.h"
#include "widget_helpers.h"

namespace miretan {

namespace {

// Builds the calculation page from widgets at fixed pixel positions and gives them their words in
// the interface's language. BuildCalcPage creates the controls, joins captions to fields, sets the
// tab order and returns the pointers in a plain struct. Its last step is RetranslateCalcPage,
// which fills in the translated texts, the screen reader's names and the banners, and can be run
// again on the same struct when the language changes. CalcPage has no tr of its own, so Texts
// supplies one with the "CalcPage" context.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(CalcPage)
};

// The caption stays empty here: RetranslateCalcPage gives it its text.
QLabel* Caption(QWidget& parent, const char* name, QPoint at) {
    auto* label = Make<QLabel>(parent, name, QRect(at, QSize(110, 16)));
    label->setFont(Bold(*label));
    return label;
}

// Items 1..last, as the plan's own window lists them (a depth below kMinDepth is put back).
QComboBox* Selector(QWidget& parent, const char* name, QRect geometry, int last) {
    auto* box = Make<QComboBox>(parent, name, geometry);
    // Item n sits at index n - 1, so a depth of 3 is index 2.
    for (int n = 1; n <= last; ++n) box->addItem(QString::number(n));
    // Qt shows ten items by default and scrolls the rest; this lets the whole list open at once.
    box->setMaxVisibleItems(last);
    return box;
}

}  // namespace

CalcPage BuildCalcPage(QWidget& page, CellTable& planTable) {
    CalcPage p{};
    // A caption is 16 high, so it ends at 28 and leaves two pixels above the fields at 30.
    constexpr int kRowTop = 12;
    constexpr int kFieldTop = 30;

    p.calculateButton = Make<QPushButton>(page, "BitBtn3", QRect(8, 16, 124, 34));

    p.newModeBox = Make<QCheckBox>(page, "CheckBox1", QRect(144, kFieldTop + 2, 56, 20));
    // Set once here and not passed through tr, so it reads the same in every language.
    p.newModeBox->setText(QStringLiteral("&New"));

    p.depthCaption = Caption(page, "Label5", QPoint(208, kRowTop));
    p.depthBox = Selector(page, "ComboBox2", QRect(208, kFieldTop, 96, 24), kMaxDepth);
    p.monthCountCaption = Caption(page, "Label6", QPoint(316, kRowTop));
    p.monthCountBox = Selector(page, "ComboBox3", QRect(316, kFieldTop, 104, 24), kMaxMonths);
    p.motivationCaption = Caption(page, "Label12", QPoint(432, kRowTop));
    p.motivationEdit = Make<QLineEdit>(page, "Edit4", QRect(432, kFieldTop, 88, 24));
    p.motivationEdit->setText(QString::fromUtf8(kDefaultMotivation));

    // This picture is only the starting one: RetranslateCalcPage, called below, chooses the banner
    // for the current language.
    p.firstBanner = new PictureLabel(QStringLiteral(":/pictures/banner1.pixels"), QSize(180, 40),
                                     Qt::PointingHandCursor, &page);
    p.firstBanner->setObjectName(QStringLiteral("Image1"));
    p.firstBanner->move(560, 12);
    p.secondBanner = new PictureLabel(QStringLiteral(":/pictures/banner2.pixels"), QSize(140, 42),
                                      Qt::PointingHandCursor, &page);
    p.secondBanner->setObjectName(QStringLiteral("Image3"));
    p.secondBanner->move(756, 11);

    p.exportButton = Make<QPushButton>(page, "BitBtn2", QRect(936, 16, 112, 34));
    p.exportButton->setIcon(
        QIcon(QPixmap::fromImage(ReadBuiltInPicture(QStringLiteral(":/pictures/export.pixels")))));
    p.exportButton->setIconSize(QSize(24, 24));

    // Between the export button and the information icon.
    p.reportButton = Make<QPushButton>(page, "ReportButton", QRect(1052, 16, 82, 34));

    p.infoPicture = new PictureLabel(QStringLiteral(":/pictures/info.pixels"), QSize(33, 33),
                                     Qt::WhatsThisCursor, &page);
    p.infoPicture->setObjectName(QStringLiteral("Image2"));
    // Lines the icon's right edge up with the plan box's: 8 + 1161 - 33 = 1136, and 1136 + 33 =
    // 1169 = 8 + 1161.
    p.infoPicture->move(8 + kPlanBoxWidth - 33, 16);

    p.planBox = Make<QGroupBox>(page, "GroupBox4", QRect(8, kPlanBoxTop, kPlanBoxWidth, 494));
    p.planBox->setFont(Bold(*p.planBox));
    GridOptions options;
    options.verticalOnly = true;
    p.planGrid = new StringGrid(planTable, options, p.planBox);
    p.planGrid->setObjectName(QStringLiteral("StringGrid4"));
    p.planGrid->Model().SetColumnsAreMonths(true);
    // Coordinates are inside planBox, the grid's parent. Of the box's 1161 by 494 this leaves 15
    // pixels at the right and 14 at the bottom, so a change of the box's size needs one here too.
    p.planGrid->setGeometry(kPlanGridInset, kPlanGridInset, 1130, 464);

    // With a buddy set, the underlined letter of a caption moves the focus to its field.
    p.depthCaption->setBuddy(p.depthBox);
    p.monthCountCaption->setBuddy(p.monthCountBox);
    p.motivationCaption->setBuddy(p.motivationEdit);

    // Not the order on screen: the grid follows the calculate button directly, and the New box
    // comes after the report button though it stands second in the row.
    SetTabChain({p.calculateButton, p.planGrid, p.depthBox, p.monthCountBox, p.motivationEdit,
                 p.exportButton, p.reportButton, p.newModeBox, p.firstBanner, p.secondBanner,
                 p.infoPicture});
    // Must come after every field is set, since it dereferences all of them without a check.
    RetranslateCalcPage(p);
    return p;
}

// Changes words and banner pictures only; the chosen depth and months, the typed motivation and
// the table's cells stay as they are. The new language must be in force before the call, as both
// tr and CurrentLanguage() are read here.
void RetranslateCalcPage(const CalcPage& p) {
    // The letter after each & is an Alt shortcut. Keep these letters different from one another
    // and from the N of "&New", in translations too: Qt only moves the focus between controls that
    // share one.
    p.calculateButton->setText(Texts::tr("&Расчитать МП"));
    p.depthCaption->setText(Texts::tr("&Глубина (лв.)"));
    p.monthCountCaption->setText(Texts::tr("&Кол-во месяцев"));
    p.motivationCaption->setText(Texts::tr("Мо&тивация"));
    p.exportButton->setText(Texts::tr("&Экспорт"));
    p.reportButton->setText(Texts::tr("&Отчёт PDF…"));
    p.infoPicture->setToolTip(Texts::tr("О программе"));
    p.planBox->setTitle(Texts::tr("МП"));
    // What a screen reader says for the controls whose caption is beside them, or a picture.
    p.newModeBox->setAccessibleDescription(Texts::tr("Режим роста New"));
    // Taken from the caption set above, so the captions must be translated first.
    p.depthBox->setAccessibleName(WithoutMnemonic(p.depthCaption->text()));
    p.depthBox->setAccessibleDescription(Texts::tr("Глубина структуры, от 3 до 12 линий"));
    p.monthCountBox->setAccessibleName(WithoutMnemonic(p.monthCountCaption->text()));
    p.monthCountBox->setAccessibleDescription(Texts::tr("Сколько месяцев рассчитать"));
    p.motivationEdit->setAccessibleName(WithoutMnemonic(p.motivationCaption->text()));
    p.motivationEdit->setAccessibleDescription(
        Texts::tr("Процент мотивации, с десятичной запятой"));
    p.calculateButton->setAccessibleDescription(Texts::tr("Рассчитать план с этими данными"));
    p.exportButton->setAccessibleDescription(Texts::tr("Сохранить таблицу плана в книгу Excel"));
    p.reportButton->setAccessibleDescription(Texts::tr("Сохранить отчёт о плане в PDF"));
    // The banners' own words are drawn in each language (tools/draw_pictures.cpp).
    const bool english = CurrentLanguage() == Language::English;
    p.firstBanner->SetPicture(english ? QStringLiteral(":/pictures/banner1_en.pixels")
                                      : QStringLiteral(":/pictures/banner1.pixels"));
    p.secondBanner->SetPicture(english ? QStringLiteral(":/pictures/banner2_en.pixels")
                                       : QStringLiteral(":/pictures/banner2.pixels"));
    p.firstBanner->setAccessibleName(Texts::tr("Официальный сайт"));
    p.secondBanner->setAccessibleName(Texts::tr("Магазин"));
    // Reads back the tooltip set at the top of this function, so it has to follow it.
    p.infoPicture->setAccessibleName(p.infoPicture->toolTip());
    p.planGrid->setAccessibleName(Texts::tr("Таблица плана"));
}

}  // namespace miretan
