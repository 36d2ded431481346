// SPDX-License-Identifier: GPL-3.0-or-later
// The window in both languages, switched as a user does it: clicks on «Язык / Language» on the
// settings page. Every page, the chart and the About window follow at once; no Russian is left
// in English but the plan's numbers and the language's own caption, switching back gives every
// text it had, the core's messages, the explanations and the undo steps follow too, the plan's data
// never changes, a screen reader finds a name on every control and a grid cell read with its row
// and month, no text is cut in either language, and the banners show their words in it.

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "calc/plan_layout.h"
#include "read_back.h"
#include "report/interface_translation.h"
#include "settings/settings_tables.h"
#include "test_support.h"
#include "ui/about_window.h"
#include "ui/chart_view.h"
#include "ui/explanation_panel.h"
#include "ui/grid_view.h"
#include "ui/interface_language.h"
#include "ui/look.h"
#include "ui/main_window.h"
#include "ui/picture_label.h"
#include "ui/widget_helpers.h"

using miretan::Language;
using miretan::testing::ModalCatcher;
using miretan::testing::WindowFixture;

namespace {

bool HasCyrillic(const QString& text) {
    static const QRegularExpression cyrillic(QStringLiteral("[\\x{0400}-\\x{04FF}]"));
    return text.contains(cyrillic);
}

// Every text a reader sees on a window's widgets, by object name and kind (captions as shown,
// without their mnemonics' markers).
std::map<QString, QString> ShownTexts(const QWidget& window) {
    std::map<QString, QString> texts;
    int unnamed = 0;
    auto add = [&](const QObject& widget, const char* kind, const QString& text) {
        // A combo box's list is made when it is first opened: its parts are no text of ours.
        for (const QObject* up = widget.parent(); up; up = up->parent())
            if (qobject_cast<const QComboBox*>(up)) return;
        QString name = widget.objectName();
        if (name.isEmpty()) name = QStringLiteral("#%1").arg(++unnamed);
        if (!text.isEmpty()) texts[name + QLatin1Char('.') + QLatin1String(kind)] = text;
    };
    add(window, "title", window.windowTitle());
    for (const QLabel* label : window.findChildren<QLabel*>())
        add(*label, "text", miretan::WithoutMnemonic(label->text()));
    for (const QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        add(*button, "text", miretan::WithoutMnemonic(button->text()));
        add(*button, "tip", button->toolTip());
    }
    for (const QGroupBox* box : window.findChildren<QGroupBox*>()) add(*box, "title", box->title());
    for (const QTabWidget* tabs : window.findChildren<QTabWidget*>())
        for (int i = 0; i < tabs->count(); ++i)
            texts[tabs->objectName() + QStringLiteral(".tab%1").arg(i)] =
                miretan::WithoutMnemonic(tabs->tabText(i));
    for (const QTextEdit* edit : window.findChildren<QTextEdit*>())
        add(*edit, "text", edit->toPlainText());
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        add(*widget, "accessibleName", widget->accessibleName());
        add(*widget, "accessibleDescription", widget->accessibleDescription());
    }
    for (const auto* grid : window.findChildren<miretan::StringGrid*>()) {
        const QAbstractItemModel& model = grid->Model();
        for (int r = 0; r < model.rowCount(); ++r)
            for (int c = 0; c < model.columnCount(); ++c)
                texts[grid->objectName() + QStringLiteral(".%1:%2").arg(c).arg(r)] =
                    model.index(r, c).data().toString();
    }
    for (const auto* view : window.findChildren<miretan::ChartView*>()) {
        const miretan::ChartModel& chart = view->Model();
        texts[QStringLiteral("chart.caption")] = chart.caption;
        texts[QStringLiteral("chart.amountTitle")] = chart.amountTitle;
        texts[QStringLiteral("chart.monthTitle")] = chart.monthTitle;
        int n = 0;
        for (const auto& entry : chart.legend)
            texts[QStringLiteral("chart.legend%1").arg(++n)] = entry.name;
        for (const auto& segment : chart.segments)
            texts[QStringLiteral("chart.tip%1").arg(++n)] = segment.tooltip;
    }
    return texts;
}

// The language's own caption and the names of the languages are the same in both.
bool Bilingual(const QString& key) {
    return key.startsWith(QStringLiteral("LanguageCaption.")) ||
           key.startsWith(QStringLiteral("LanguageBox."));
}

// The size a wrapped header's text takes: broken at words to `width`, line under line, each as
// high as its glyphs need (a fallback font's may need more than the grid's font).
QSize WrappedSize(const QFont& font, int width, const QString& text) {
    QTextLayout layout(text, font);
    QTextOption option(Qt::AlignHCenter);
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QSizeF size;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        size =
            QSizeF(std::max(size.width(), line.naturalTextWidth()), size.height() + line.height());
    }
    layout.endLayout();
    return {static_cast<int>(std::ceil(size.width())), static_cast<int>(std::ceil(size.height()))};
}

// The header cells of a grid whose text does not show whole, measured with the grid's font in
// the cell inside the grid lines: a wrapped one as above, another one line beside the delegate's
// margin.
QStringList CutHeaders(const miretan::StringGrid& grid) {
    static const std::map<QString, miretan::SettingsTableId> drawn{
        {QStringLiteral("StringGrid2"), miretan::SettingsTableId::VolumeDiscount},
        {QStringLiteral("StringGrid3"), miretan::SettingsTableId::Premium},
        {QStringLiteral("StringGrid5"), miretan::SettingsTableId::LeaderBonus}};
    const auto table = drawn.find(grid.objectName());
    const QFontMetrics metrics(grid.font());
    const QAbstractItemModel& model = grid.Model();
    QStringList cut;
    for (int row = 0; row < model.rowCount(); ++row)
        for (int column = 0; column < model.columnCount(); ++column) {
            const QModelIndex cell = model.index(row, column);
            const QString text = cell.data().toString();
            if (!cell.data(miretan::CellTableModel::FixedCellRole).toBool() || text.isEmpty())
                continue;
            const QSize room = grid.visualRect(cell).size();  // inside the grid lines
            const bool wrapped =
                table != drawn.end() &&
                miretan::DrawingOf(table->second, column, row) == miretan::CellDrawing::Wrapped;
            const QSize needed = wrapped
                                     ? WrappedSize(grid.font(), room.width(), text)
                                     : QSize(metrics.horizontalAdvance(text) + 2, metrics.height());
            if (needed.width() > room.width() || needed.height() > room.height())
                cut << QStringLiteral("%1 %2:%3 «%4» needs %5×%6 in %7×%8")
                           .arg(grid.objectName())
                           .arg(column)
                           .arg(row)
                           .arg(text)
                           .arg(needed.width())
                           .arg(needed.height())
                           .arg(room.width())
                           .arg(room.height());
        }
    return cut;
}

// The window with the workbook's file dialog and its done box answered.
class TestWindow final : public miretan::MainWindow {
public:
    using MainWindow::MainWindow;
    QString exportName;
    QString planName;
    QString openName;
    std::function<void(QDialog&)> onDialog;  // drives a dialog instead of its modal loop

protected:
    QString AskExportFileName() override { return exportName; }
    QString AskOpenScenarioName() override { return openName; }
    QString AskSaveScenarioName() override { return planName; }
    void ShowExportDone() override {}
    void RunDialog(QDialog& dialog) override {
        if (onDialog) onDialog(dialog);
    }
};

// The texts of a dialog, with its tables' headers and cells and its lists' lines.
QStringList DialogTexts(const QWidget& dialog) {
    QStringList texts;
    for (const auto& [key, text] : ShownTexts(dialog)) texts << key + QStringLiteral(": ") + text;
    for (const QTableWidget* table : dialog.findChildren<QTableWidget*>()) {
        for (int c = 0; c < table->columnCount(); ++c)
            if (const QTableWidgetItem* header = table->horizontalHeaderItem(c))
                texts << table->objectName() + QStringLiteral(" header: ") + header->text();
        for (int r = 0; r < table->rowCount(); ++r)
            for (int c = 0; c < table->columnCount(); ++c)
                if (const QTableWidgetItem* item = table->item(r, c))
                    texts << table->objectName() + QStringLiteral(": ") + item->text();
    }
    for (const QComboBox* box : dialog.findChildren<QComboBox*>())
        for (int i = 0; i < box->count(); ++i)
            texts << box->objectName() + QStringLiteral(": ") + box->itemText(i);
    return texts;
}

// The workbook's sheet names, then each sheet's first column, one line each.
QString WorkbookLabels(const QString& path) {
    return miretan::testing::ReadBack(QStringLiteral("read_first_columns.py"), path);
}

}  // namespace

class LanguageTest : public QObject, WindowFixture<TestWindow> {
    Q_OBJECT

    void ShowTab(int index) {
        auto* tabs = Find<QTabWidget>("PageControl1");
        QTabBar* bar = tabs->tabBar();
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(index).center());
        QCOMPARE(tabs->currentIndex(), index);
    }

    // Opens the list of «Язык / Language» with a click and clicks the language's line in it.
    void ChooseByClicks(const QString& shown) {
        ShowTab(1);
        auto* box = Find<QComboBox>("LanguageBox");
        QTest::mouseClick(box, Qt::LeftButton);
        QAbstractItemView* list = box->view();
        QTRY_VERIFY(list->isVisible());
        // The list takes no release of the opening click: a real second click comes later.
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        const int row = box->findText(shown);
        QVERIFY(row >= 0);
        const QRect line = list->visualRect(list->model()->index(row, 0));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, line.center());
        QTRY_VERIFY(!list->isVisible());
        QCOMPARE(box->currentText(), shown);
        QApplication::processEvents();  // the language change is posted
    }

    // The text of the error box a click on `control` brings up, closed with a click on OK.
    QString ErrorBoxAfterClicking(const char* control) {
        QString shown;
        ModalCatcher catcher([&](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            if (!box) return false;
            shown = box->text();
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            return true;
        });
        Click(control);
        return catcher.Caught() ? shown : QStringLiteral("(no error box)");
    }

    // Opens the start sum's editor with a key, types the text and closes it with Return.
    void TypeStartSum(const QString& text) {
        ShowTab(1);
        auto* grid = Find<miretan::StringGrid>("StringGrid1");
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(miretan::kStartSumRow, miretan::kValueColumn));
        QTest::keyClicks(grid, text.left(1));
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        QVERIFY(editor && grid->isAncestorOf(editor));
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Return);
    }

    // Every text the explanation panel shows: the formula, the rule and the operand links.
    QStringList PanelTexts() {
        auto* panel = Find<miretan::ExplanationPanel>("ExplanationPanel");
        QStringList texts{panel->Formula()->text(), Find<QLabel>("ExplanationRule")->text()};
        for (const QPushButton* operand : panel->Operands()) texts << operand->text();
        return texts;
    }

    // The plan, the settings page, the chart with its summary, and the About window.
    std::map<QString, QString> EverythingShown() {
        ShowTab(2);
        std::map<QString, QString> texts = ShownTexts(*window_);
        about_->BuildContents();
        for (auto& [key, text] : ShownTexts(*about_)) texts[QStringLiteral("about.") + key] = text;
        return texts;
    }

private slots:
    void initTestCase() { miretan::ApplyLook(*qApp); }
    void init() {
        miretan::UseRussian(*qApp);
        OpenWindow();
        ShowWindow();
        Click("BitBtn3");  // a plan in the grid and on the chart
        ShowTab(1);        // every page built
        ShowTab(2);
        ShowTab(0);
    }
    void cleanup() {
        CloseWindow();
        miretan::UseRussian(*qApp);
    }

    void switchingToEnglishAndBackRetranslatesEveryPageAtOnce() {
        ShowTab(1);
        Click("PinPlanButton");  // the line that says so is retranslated too
        const std::map<QString, QString> russian = EverythingShown();
        QVERIFY(!russian.at(QStringLiteral("chart.caption")).isEmpty());
        const std::string planBefore = window_->PlanTable().GetCell(0, 10);

        ChooseByClicks(QStringLiteral("English"));
        QCOMPARE(miretan::CurrentLanguage(), Language::English);
        const std::map<QString, QString> english = EverythingShown();
        QCOMPARE(english.size(), russian.size());
        for (const auto& [key, text] : english) {
            if (Bilingual(key)) continue;
            QVERIFY2(!HasCyrillic(text), qPrintable(key + QStringLiteral(": ") + text));
            QVERIFY2(russian.contains(key), qPrintable(key));
            // Everything with words in Russian reads differently in English.
            if (HasCyrillic(russian.at(key))) QVERIFY2(text != russian.at(key), qPrintable(key));
        }
        QCOMPARE(english.at(QStringLiteral("BitBtn3.text")), QStringLiteral("Calculate plan"));
        // The plan's data stays the plan's own; only its showing changed.
        QCOMPARE(window_->PlanTable().GetCell(0, 10), planBefore);

        // Back by the keyboard on the same control.
        ShowTab(1);
        auto* box = Find<QComboBox>("LanguageBox");
        box->setFocus();
        QTest::keyClick(box, Qt::Key_Up);
        QApplication::processEvents();
        QCOMPARE(miretan::CurrentLanguage(), Language::Russian);
        const std::map<QString, QString> again = EverythingShown();  // no English left
        for (const auto& [key, text] : russian) {
            QVERIFY2(again.contains(key), qPrintable(key));
            QCOMPARE(again.at(key), text);
        }
        QCOMPARE(again.size(), russian.size());
    }

    // The banners carry words: each is drawn in the interface's language.
    void bannersAreShownInTheInterfacesLanguage() {
        std::vector<std::pair<miretan::PictureLabel*, QImage>> russian;
        for (const char* name : {"Image1", "Image3"}) {
            auto* banner = Find<miretan::PictureLabel>(name);
            russian.emplace_back(banner, banner->pixmap().toImage());
        }
        ChooseByClicks(QStringLiteral("English"));
        for (const auto& [banner, picture] : russian) {
            QVERIFY2(banner->Picture().endsWith(QStringLiteral("_en.pixels")),
                     qPrintable(banner->Picture()));
            QVERIFY2(banner->pixmap().toImage() != picture, qPrintable(banner->objectName()));
        }
        ChooseByClicks(QStringLiteral("Русский"));
        for (const auto& [banner, picture] : russian) QCOMPARE(banner->pixmap().toImage(), picture);
    }

    // The messages of plan files and of the workbook come from the core in Russian and are
    // shown in the window's language: each in full, its file name as it is.
    void fileMessagesAreShownInTheWindowsLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("notAPlan");
        QTest::addColumn<QString>("notSaved");
        QTest::newRow("ru") << QStringLiteral("Русский")
                            << QStringLiteral(
                                   "Файл \"%1\" не является планом: формат \"x\", а не "
                                   "\"miretan-plan\"")
                            << QStringLiteral("Файл \"%1\" не сохранён: папка не существует.");
        QTest::newRow("en") << QStringLiteral("English")
                            << QStringLiteral(
                                   "The file \"%1\" is not a plan: the format is \"x\", not "
                                   "\"miretan-plan\"")
                            << QStringLiteral(
                                   "The file \"%1\" was not saved: the folder does not exist.");
    }
    void fileMessagesAreShownInTheWindowsLanguage() {
        QFETCH(QString, language);
        QFETCH(QString, notAPlan);
        QFETCH(QString, notSaved);
        QTemporaryDir folder;
        window_->openName = folder.filePath(QStringLiteral("other.mpplan"));
        QFile other(window_->openName);
        QVERIFY(other.open(QIODevice::WriteOnly));
        other.write(R"({"format": "x", "version": 1})");
        other.close();
        ChooseByClicks(language);
        // Files are named as the system writes paths (backslashes on Windows).
        QCOMPARE(ErrorBoxAfterClicking("OpenPlanButton"),
                 notAPlan.arg(QDir::toNativeSeparators(window_->openName)));

        window_->exportName = folder.filePath(QStringLiteral("missing/plan.xlsx"));
        ShowTab(0);
        QCOMPARE(ErrorBoxAfterClicking("BitBtn2"),
                 notSaved.arg(QDir::toNativeSeparators(window_->exportName)));
    }

    // The panel «Как посчитано?» speaks the window's language, and a switch while it is open
    // words the same explanation anew: the same links, no new run.
    void theExplanationFollowsTheLanguageWhileShown() {
        const QString russian = QStringLiteral(
            "Стартовая премия, 2-й месяц = 2 структуры 1-й линии в 1-м месяце × 2 % × 60,00 ÷ "
            "100 = 2,40");
        const QString english = QStringLiteral(
            "Start premium, month 2 = 2 structures of line 1 in month 1 × 2 % × 60,00 ÷ 100 = "
            "2,40");
        ChooseByClicks(QStringLiteral("English"));
        ShowTab(0);
        auto* grid = Find<miretan::StringGrid>("StringGrid4");
        const QModelIndex cell = grid->model()->index(miretan::StartPremiumRow(3), 2);
        grid->scrollTo(cell);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
        auto* panel = Find<miretan::ExplanationPanel>("ExplanationPanel");
        QTRY_VERIFY(panel->isVisible());
        const QStringList shownInEnglish = PanelTexts();
        QCOMPARE(shownInEnglish.value(0), english);
        QVERIFY(shownInEnglish.size() > 3);  // the formula, the rule and its operands
        for (const QString& text : shownInEnglish) QVERIFY2(!HasCyrillic(text), qPrintable(text));
        const QList<QPushButton*> links = panel->Operands();

        ChooseByClicks(QStringLiteral("Русский"));
        ShowTab(0);
        QVERIFY(panel->isVisible());
        const QStringList shownInRussian = PanelTexts();
        QCOMPARE(shownInRussian.value(0), russian);
        QCOMPARE(shownInRussian.size(), shownInEnglish.size());
        for (qsizetype i = 1; i < shownInRussian.size(); ++i)
            QVERIFY2(HasCyrillic(shownInRussian[i]), qPrintable(shownInRussian[i]));
        QCOMPARE(panel->Operands(), links);

        ChooseByClicks(QStringLiteral("English"));
        ShowTab(0);
        QVERIFY(panel->isVisible());
        QCOMPARE(PanelTexts(), shownInEnglish);
    }

    // The comparison and the goal seek show the core's tables in the window's language.
    void theComparisonAndTheGoalSeekSpeakEnglish() {
        ChooseByClicks(QStringLiteral("English"));
        Click("PinPlanButton");
        QStringList compared;
        window_->onDialog = [&](QDialog& dialog) {
            Show(dialog);
            compared = DialogTexts(dialog);
        };
        Click("ComparePlansButton");
        QVERIFY(compared.contains(QStringLiteral("ComparisonTable header: Figure")));
        QVERIFY(compared.contains(QStringLiteral("ComparisonTable: Leader's total income")));
        QVERIFY(compared.contains(QStringLiteral("BreakEvenTable header: Plan")));
        for (const QString& text : compared) QVERIFY2(!HasCyrillic(text), qPrintable(text));

        QStringList sought;
        window_->onDialog = [&](QDialog& dialog) {
            Show(dialog);
            auto* amount = dialog.findChild<QLineEdit*>(QStringLiteral("GoalAmountEdit"));
            QVERIFY(amount);
            amount->setFocus();
            QTest::keyClick(amount, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(amount, QStringLiteral("50000"));
            QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("GoalSeekRunButton")),
                              Qt::LeftButton);
            sought = DialogTexts(dialog);
        };
        Click("GoalSeekButton");
        QVERIFY(sought.contains(QStringLiteral("GoalPlanTable: Leader's total income")));
        QVERIFY(sought.contains(QStringLiteral("GoalLeverBox: Registrations (a month)")));
        for (const QString& text : sought)
            if (!text.startsWith(QStringLiteral("GoalAmountEdit")))
                QVERIFY2(!HasCyrillic(text), qPrintable(text));
    }

    // The report dialog's appendix «Как посчитано» is written in the window's language.
    void theReportsAppendixIsInEnglish() {
        ChooseByClicks(QStringLiteral("English"));
        ShowTab(0);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("explained.pdf"));
        ModalCatcher chooser([&](QWidget& modal) {
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            if (!dialog) return false;
            auto* option = dialog->findChild<QCheckBox*>(QStringLiteral("SaveDialogOption"));
            if (option)
                QTest::mouseClick(option, Qt::LeftButton, {}, QPoint(6, option->height() / 2));
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept", Qt::QueuedConnection);
            return true;
        });
        ModalCatcher done([&](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            if (!box) return false;
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
            return true;
        });
        Click("ReportButton");
        QVERIFY(chooser.Caught());
        QVERIFY(window_->ReportExplained());
        const QString words = miretan::testing::ReadBack(QStringLiteral("read_pdf.py"), path,
                                                         {QStringLiteral("pdftotext")});
        const qsizetype appendix = words.indexOf(QStringLiteral("How it was calculated\n"));
        QVERIFY2(appendix >= 0, qPrintable(words));
        const QString explained = words.mid(appendix);
        QVERIFY(explained.contains(
            QStringLiteral("Motivation, month 12 = 2 × 24,00 × 28,6 % ÷ 100 = 13,73")));
        QVERIFY2(!HasCyrillic(explained), qPrintable(explained));
    }

    // The undo and redo buttons name their steps in the language shown, also the steps made
    // before a switch.
    void undoStepsAreNamedInTheLanguageShown() {
        ShowTab(0);
        auto* motivation = Find<QLineEdit>("Edit4");
        motivation->setFocus();
        QTest::keyClick(motivation, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(motivation, QStringLiteral("12,5"));
        TypeStartSum(QStringLiteral("55"));
        auto* undo = Find<QPushButton>("UndoButton");
        auto* redo = Find<QPushButton>("RedoButton");
        QCOMPARE(undo->toolTip(), QStringLiteral("Отменить: ячейка «Сумма старта»"));

        ChooseByClicks(QStringLiteral("English"));
        QCOMPARE(undo->toolTip(), QStringLiteral("Undo: cell “Start sum”"));
        QTest::mouseClick(undo, Qt::LeftButton);
        QCOMPARE(undo->toolTip(), QStringLiteral("Undo: motivation"));
        QCOMPARE(redo->toolTip(), QStringLiteral("Redo: cell “Start sum”"));

        ChooseByClicks(QStringLiteral("Русский"));
        QCOMPARE(undo->toolTip(), QStringLiteral("Отменить: мотивация"));
        QCOMPARE(redo->toolTip(), QStringLiteral("Повторить: ячейка «Сумма старта»"));
    }

    void theChoiceIsRememberedForTheNextStart() {
        ChooseByClicks(QStringLiteral("English"));
        QCOMPARE(miretan::StartLanguage(), Language::English);
        ChooseByClicks(QStringLiteral("Русский"));
        QCOMPARE(miretan::StartLanguage(), Language::Russian);
    }

    void numbersKeepTheDecimalCommaInEnglish() {
        const QString russianMotivation = Find<QLineEdit>("Edit4")->text();
        const auto& model = Find<miretan::StringGrid>("StringGrid4")->Model();
        QStringList before;
        for (int c = 1; c < model.columnCount(); ++c)
            before << model.index(model.rowCount() - 1, c).data().toString();
        ChooseByClicks(QStringLiteral("English"));
        QStringList after;
        for (int c = 1; c < model.columnCount(); ++c)
            after << model.index(model.rowCount() - 1, c).data().toString();
        QCOMPARE(after, before);
        QVERIFY(after.join(QString()).contains(QLatin1Char(',')));
        QCOMPARE(Find<QLineEdit>("Edit4")->text(), russianMotivation);
    }

    void aScreenReaderNamesEveryControlAndReadsACellWithItsRowAndMonth_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("cell");
        QTest::newRow("ru") << QStringLiteral("Русский")
                            << QStringLiteral("Групповая премия, 5-й месяц: ");
        QTest::newRow("en") << QStringLiteral("English")
                            << QStringLiteral("Group premium, month 5: ");
    }
    void aScreenReaderNamesEveryControlAndReadsACellWithItsRowAndMonth() {
        QFETCH(QString, language);
        QFETCH(QString, cell);
        ChooseByClicks(language);
        for (int tab = 0; tab < 3; ++tab) {
            ShowTab(tab);
            for (QWidget* widget : window_->findChildren<QWidget*>()) {
                if (!widget->isVisible() || widget->focusPolicy() == Qt::NoFocus) continue;
                // The tab bar's tabs carry the names of the pages it holds.
                if (qobject_cast<QTabBar*>(widget) || qobject_cast<QTabWidget*>(widget)) continue;
                QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget);
                QVERIFY(reader);
                QVERIFY2(
                    !reader->text(QAccessible::Name).isEmpty(),
                    qPrintable(widget->objectName() + QLatin1Char(' ') +
                               QLatin1String(widget->metaObject()->className()) + QLatin1Char(' ') +
                               widget->parentWidget()->objectName() + QLatin1Char(' ') +
                               QLatin1String(widget->parentWidget()->metaObject()->className())));
            }
        }
        ShowTab(0);
        auto* grid = Find<miretan::StringGrid>("StringGrid4");
        QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(grid);
        QAccessibleTableInterface* table = reader->tableInterface();
        QVERIFY(table);
        const miretan::CellTable& plan = window_->PlanTable();
        int premiumRow = -1;
        for (int r = 0; r < plan.RowCount(); ++r)
            if (plan.GetCell(0, r) == "Групповая премия") premiumRow = r;
        QVERIFY(premiumRow > 0);
        QAccessibleInterface* five = table->cellAt(premiumRow, 5);
        QVERIFY(five);
        QCOMPARE(five->text(QAccessible::Name),
                 cell + QString::fromStdString(plan.GetCell(5, premiumRow)));
    }

    // Ctrl+Tab goes from page to page, and Tab from the page's tab reaches every button, box
    // and grid of the page, as the keyboard of a user without a mouse does.
    void everyPageAndControlIsReachedFromTheKeyboard_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("ru") << QStringLiteral("Русский");
        QTest::newRow("en") << QStringLiteral("English");
    }
    void everyPageAndControlIsReachedFromTheKeyboard() {
        QFETCH(QString, language);
        ChooseByClicks(language);
        ShowTab(0);
        auto* tabs = Find<QTabWidget>("PageControl1");
        for (int tab = 0; tab < tabs->count(); ++tab) {
            QCOMPARE(tabs->currentIndex(), tab);
            tabs->tabBar()->setFocus(Qt::TabFocusReason);
            QTRY_VERIFY(tabs->tabBar()->hasFocus());
            std::set<const QWidget*> reached;
            for (int step = 0; step < 200; ++step) {
                QWidget* focused = QApplication::focusWidget();
                QVERIFY(focused);
                reached.insert(focused);
                QTest::keyClick(focused, Qt::Key_Tab);
            }
            for (QWidget* widget : tabs->currentWidget()->findChildren<QWidget*>()) {
                if (!widget->isVisible() || !widget->isEnabled() ||
                    !(widget->focusPolicy() & Qt::TabFocus) || widget->focusProxy())
                    continue;
                QVERIFY2(reached.contains(widget),
                         qPrintable(widget->objectName() + QLatin1Char(' ') +
                                    QLatin1String(widget->metaObject()->className())));
            }
            QWidget* last = QApplication::focusWidget();
            QTest::keyClick(last, Qt::Key_Tab, Qt::ControlModifier);
            QVERIFY2(tabs->currentIndex() == (tab + 1) % tabs->count(),
                     qPrintable(last->objectName() + QLatin1Char(' ') +
                                QLatin1String(last->metaObject()->className())));
        }
        QCOMPARE(tabs->currentIndex(), 0);  // round again to the first page
    }

    // The months chosen and the plan run with the keys alone: Tab to the box, an arrow key, Tab
    // on to «Расчитать МП» and the space bar.
    void aPlanIsRunFromTheKeyboard() {
        auto* tabs = Find<QTabWidget>("PageControl1");
        tabs->tabBar()->setFocus(Qt::TabFocusReason);
        auto tabTo = [](const QWidget* target) {
            for (int step = 0; step < 50 && QApplication::focusWidget() != target; ++step)
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            return QApplication::focusWidget() == target;
        };
        auto* months = Find<QComboBox>("ComboBox3");
        QVERIFY(tabTo(months));
        QCOMPARE(months->currentText(), QStringLiteral("12"));
        QTest::keyClick(months, Qt::Key_Up);
        QCOMPARE(months->currentText(), QStringLiteral("11"));
        const int columnsBefore = window_->PlanTable().ColCount();
        QVERIFY(tabTo(Find<QPushButton>("BitBtn3")));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTRY_COMPARE(window_->PlanTable().ColCount(), columnsBefore - 1);
    }

#ifdef MIRETAN_WITH_EXPORT
    // «Данные» speaks the interface's language; «МП» keeps the plan's texts as the plan writes
    // them.
    void theWorkbooksDataSheetFollowsTheLanguage() {
        QTemporaryDir folder;
        window_->exportName = folder.filePath(QStringLiteral("plan.xlsx"));
        ChooseByClicks(QStringLiteral("English"));
        ShowTab(0);
        Click("BitBtn2");
        const QStringList lines = WorkbookLabels(window_->exportName).split(QLatin1Char('\n'));
        QCOMPARE(lines.value(0), QStringLiteral("МП|Data"));
        QVERIFY2(lines.value(1).contains(QStringLiteral("Общий доход лидера")),
                 qPrintable(lines.value(1)));
        QVERIFY2(lines.value(2).contains(QStringLiteral("Leader's total income")),
                 qPrintable(lines.value(2)));
        QVERIFY2(!HasCyrillic(lines.value(2)), qPrintable(lines.value(2)));
    }
#endif

    // A plan file holds the plan's texts, whatever language the window speaks.
    void aPlanFileIsTheSameInBothLanguages() {
        QTemporaryDir folder;
        auto read = [](const QString& path) {
            QFile file(path);
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        window_->planName = folder.filePath(QStringLiteral("ru.mpplan"));
        ShowTab(1);
        Click("SavePlanAsButton");
        ChooseByClicks(QStringLiteral("English"));
        window_->planName = folder.filePath(QStringLiteral("en.mpplan"));
        Click("SavePlanAsButton");
        const QByteArray russian = read(folder.filePath(QStringLiteral("ru.mpplan")));
        QVERIFY(!russian.isEmpty());
        QCOMPARE(read(folder.filePath(QStringLiteral("en.mpplan"))), russian);
    }

    void nothingIsCutInEitherLanguage_data() {
        QTest::addColumn<QString>("language");
        QTest::newRow("ru") << QStringLiteral("Русский");
        QTest::newRow("en") << QStringLiteral("English");
    }
    void nothingIsCutInEitherLanguage() {
        QFETCH(QString, language);
        ChooseByClicks(language);
        about_->BuildContents();
        for (int tab = 0; tab < 3; ++tab) {
            ShowTab(tab);
            for (const QWidget* top :
                 {static_cast<QWidget*>(window_.get()), static_cast<QWidget*>(about_.get())}) {
                for (const QAbstractButton* button : top->findChildren<QAbstractButton*>()) {
                    if (!button->isVisibleTo(top) || button->text().isEmpty()) continue;
                    QVERIFY2(
                        button->sizeHint().width() <= button->width(),
                        qPrintable(button->objectName() + QStringLiteral(": ") + button->text() +
                                   QStringLiteral(" %1 > %2")
                                       .arg(button->sizeHint().width())
                                       .arg(button->width())));
                }
                for (const QLabel* label : top->findChildren<QLabel*>()) {
                    if (!label->isVisibleTo(top) || label->text().isEmpty() || label->wordWrap())
                        continue;
                    const int needed = label->fontMetrics().horizontalAdvance(
                        miretan::WithoutMnemonic(label->text()));
                    QVERIFY2(
                        needed <= label->contentsRect().width(),
                        qPrintable(label->objectName() + QStringLiteral(": ") + label->text()));
                }
                for (const QGroupBox* box : top->findChildren<QGroupBox*>()) {
                    const int needed = box->fontMetrics().horizontalAdvance(box->title()) + 16;
                    QVERIFY2(needed <= box->width(), qPrintable(box->title()));
                }
            }
        }
        QStringList cut;
        for (const auto* grid : window_->findChildren<miretan::StringGrid*>())
            cut << CutHeaders(*grid);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QStringLiteral(" | "))));
        // The premiums' grid, grown to its header row, shows every row; its box stays above the
        // row of buttons, which stays on the page.
        ShowTab(1);
        const auto* premiums = Find<miretan::StringGrid>("StringGrid3");
        QVERIFY(!premiums->verticalScrollBar()->isVisible());
        QVERIFY(!premiums->horizontalScrollBar()->isVisible());
        const QRect apply = Find<QWidget>("BitBtn1")->geometry();
        QVERIFY(Find<QWidget>("GroupBox3")->geometry().bottom() < apply.top());
        for (const char* name : {"OpenPlanButton", "SavePlanButton", "SavePlanAsButton",
                                 "PinPlanButton", "ComparePlansButton", "GoalSeekButton"})
            QVERIFY2(Find<QWidget>(name)->y() == apply.y(), name);  // one row
        QVERIFY(apply.bottom() < Find<QWidget>("TabSheet2")->height());
        const QTabBar* bar = Find<QTabWidget>("PageControl1")->tabBar();
        for (int i = 0; i < bar->count(); ++i)
            QVERIFY2(bar->fontMetrics().horizontalAdvance(
                         miretan::WithoutMnemonic(bar->tabText(i))) <= bar->tabRect(i).width(),
                     qPrintable(bar->tabText(i)));
    }
};

MIRETAN_WINDOW_TEST_MAIN(LanguageTest)
#include "language_test.moc"
