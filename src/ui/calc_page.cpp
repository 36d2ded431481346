#include "calc_page.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "picture_label.h"
#include "widget_helpers.h"

namespace miretan {

namespace {

QLabel* Caption(QWidget& parent, const char* name, const QString& text, QPoint at) {
    auto* label = Make<QLabel>(parent, name, QRect(at, QSize(110, 16)));
    label->setText(text);
    label->setFont(Bold(*label));
    return label;
}

QComboBox* Selector(QWidget& parent, const char* name, QRect geometry) {
    auto* box = Make<QComboBox>(parent, name, geometry);
    for (int n = 1; n <= 12; ++n) box->addItem(QString::number(n));
    box->setMaxVisibleItems(12);
    return box;
}

}  // namespace

CalcPage BuildCalcPage(QWidget& page, CellTable& planTable) {
    CalcPage p{};
    constexpr int kRowTop = 12;
    constexpr int kFieldTop = 30;

    p.BitBtn3 = Make<QPushButton>(page, "BitBtn3", QRect(8, 16, 124, 34));
    p.BitBtn3->setText(QStringLiteral("Расчитать МП"));

    p.CheckBox1 = Make<QCheckBox>(page, "CheckBox1", QRect(144, kFieldTop + 2, 56, 20));
    p.CheckBox1->setText(QStringLiteral("New"));

    p.Label5 = Caption(page, "Label5", QStringLiteral("Глубина (лв.)"), QPoint(208, kRowTop));
    p.ComboBox2 = Selector(page, "ComboBox2", QRect(208, kFieldTop, 96, 24));
    p.Label6 = Caption(page, "Label6", QStringLiteral("Кол-во месяцев"), QPoint(316, kRowTop));
    p.ComboBox3 = Selector(page, "ComboBox3", QRect(316, kFieldTop, 104, 24));
    p.Label12 = Caption(page, "Label12", QStringLiteral("Мотивация"), QPoint(432, kRowTop));
    p.Edit4 = Make<QLineEdit>(page, "Edit4", QRect(432, kFieldTop, 88, 24));
    p.Edit4->setText(QStringLiteral("28,6"));

    p.Image1 = new PictureLabel(QStringLiteral(":/pictures/banner1.png"), QSize(180, 40),
                                Qt::PointingHandCursor, &page);
    p.Image1->setObjectName(QStringLiteral("Image1"));
    p.Image1->move(560, 12);
    p.Image3 = new PictureLabel(QStringLiteral(":/pictures/banner2.png"), QSize(140, 42),
                                Qt::PointingHandCursor, &page);
    p.Image3->setObjectName(QStringLiteral("Image3"));
    p.Image3->move(756, 11);

    p.BitBtn2 = Make<QPushButton>(page, "BitBtn2", QRect(936, 16, 112, 34));
    p.BitBtn2->setText(QStringLiteral("Экспорт"));
    p.BitBtn2->setIcon(QIcon(QStringLiteral(":/pictures/export.png")));
    p.BitBtn2->setIconSize(QSize(24, 24));

    p.Image2 = new PictureLabel(QStringLiteral(":/pictures/info.png"), QSize(33, 33),
                                Qt::WhatsThisCursor, &page);
    p.Image2->setObjectName(QStringLiteral("Image2"));
    p.Image2->move(8 + kPlanBoxWidth - 33, 16);
    p.Image2->setToolTip(QStringLiteral("О программе"));

    p.GroupBox4 = Make<QGroupBox>(page, "GroupBox4", QRect(8, kPlanBoxTop, kPlanBoxWidth, 494));
    p.GroupBox4->setTitle(QStringLiteral("МП"));
    p.GroupBox4->setFont(Bold(*p.GroupBox4));
    GridOptions options;
    options.verticalOnly = true;
    p.StringGrid4 = new StringGrid(planTable, options, p.GroupBox4);
    p.StringGrid4->setObjectName(QStringLiteral("StringGrid4"));
    p.StringGrid4->setGeometry(kPlanGridInset, kPlanGridInset, 1130, 464);

    SetTabChain(
        {p.BitBtn3, p.StringGrid4, p.ComboBox2, p.ComboBox3, p.Edit4, p.BitBtn2, p.CheckBox1});
    return p;
}

}  // namespace miretan
