// SPDX-License-Identifier: GPL-3.0-or-later
// The window and its dialogs by the keyboard alone. On each page the mnemonics in sight (the
// tabs' with them) are all different and each one presses, ticks or focuses its control, in
// Russian and in English; every button with a caption has one. The pictures are reached by Tab
// and opened by Enter. The comparison, goal seek and report dialogs, the About window, the
// unsaved-changes and the recovery questions are opened, used and closed with keys alone.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "report/core_path.h"
#include "report/interface_translation.h"
#include "scenario/scenario_file.h"
#include "test_support.h"
#include "ui/about_window.h"
#include "ui/interface_language.h"
#include "ui/look.h"
#include "ui/main_window.h"
#include "ui/picture_label.h"
#include "ui/site_addresses.h"
#include "ui/widget_helpers.h"

using miretan::Language;
using miretan::WithoutMnemonic;
using miretan::testing::ModalCatcher;
using miretan::testing::WindowFixture;

namespace {

// The window with its file names answered and what it asks for written down; the dialogs and
// questions are the real ones where `realDialogs` says so.
class KeyWindow final : public miretan::MainWindow {
public:
    using MainWindow::AskRestoreRecovery;
    using MainWindow::MainWindow;

    bool realDialogs = false;
    QStringList asked;
    QString openName;
    QString saveName;
    QStringList errors;

protected:
    QString AskOpenScenarioName() override {
        asked << QStringLiteral("open");
        return openName;
    }
    QString AskSaveScenarioName() override {
        asked << QStringLiteral("save");
        return saveName;
    }
    QString AskExportFileName() override {
        asked << QStringLiteral("export");
        return {};
    }
    QString AskChartFileName() override {
        asked << QStringLiteral("chart");
        return {};
    }
    QString AskReportFileName() override {
        asked << QStringLiteral("report");
        return realDialogs ? MainWindow::AskReportFileName() : QString();
    }
    void ShowReportDone(const QString& /*path*/) override {
        asked << QStringLiteral("report done");
    }
    SaveChangesAnswer AskSaveChanges() override {
        asked << QStringLiteral("save changes");
        return realDialogs ? MainWindow::AskSaveChanges() : SaveChangesAnswer::Discard;
    }
    void RunDialog(QDialog& dialog) override {
        asked << dialog.objectName();
        if (realDialogs) MainWindow::RunDialog(dialog);
    }
    void OpenAddress(const QString& address) override { asked << address; }
    void ShowNotice(const QString& text) override { asked << text; }
    void ShowError(const std::exception& error) override {
        errors << QString::fromStdString(error.what());
    }
};

class KeyAbout final : public miretan::AboutWindow {
public:
    QStringList opened;

protected:
    void OpenAddress(const QString& address) override { opened << address; }
};

// A control's mnemonic and what it leads to.
struct Mnemonic {
    QKeySequence keys;
    QString caption;
    QWidget* control;  // the button, the label's buddy or the tab bar
    int tab;           // the tab's index on a tab bar
};

QKeySequence MnemonicOf(const QString& caption) { return QKeySequence::mnemonic(caption); }

// The mnemonics a window offers as it shows now: its buttons, labels with a buddy and tabs.
std::vector<Mnemonic> Mnemonics(const QWidget& top) {
    std::vector<Mnemonic> found;
    auto add = [&](const QString& caption, QWidget* control, int tab) {
        const QKeySequence keys = MnemonicOf(caption);
        if (!keys.isEmpty()) found.push_back({keys, caption, control, tab});
    };
    for (QAbstractButton* button : top.findChildren<QAbstractButton*>())
        if (button->isVisibleTo(&top)) add(button->text(), button, -1);
    for (QLabel* label : top.findChildren<QLabel*>())
        if (label->isVisibleTo(&top) && label->buddy()) add(label->text(), label->buddy(), -1);
    for (QTabBar* bar : top.findChildren<QTabBar*>())
        if (bar->isVisibleTo(&top))
            for (int i = 0; i < bar->count(); ++i) add(bar->tabText(i), bar, i);
    return found;
}

// Mnemonics shared by controls in sight at once, where the key would only move between them.
QString Collisions(const std::vector<Mnemonic>& mnemonics) {
    std::map<QString, QStringList> byKeys;
    for (const Mnemonic& m : mnemonics) byKeys[m.keys.toString()] << WithoutMnemonic(m.caption);
    QStringList clashes;
    for (const auto& [keys, captions] : byKeys)
        if (captions.size() > 1) clashes << keys + QStringLiteral(": ") + captions.join(u'|');
    return clashes.join(QStringLiteral("; "));
}

// Keys as a keyboard sends them to the focused control.
void Press(const QKeySequence& keys) {
    const QKeyCombination key = keys[0];
    QWidget* to = QApplication::focusWidget();
    if (!to) to = QApplication::activeWindow();
    // A letter outside ASCII (a Cyrillic mnemonic) comes with its text, as a keyboard sends it.
    if (key.key() > 0x7f && key.key() < 0x10000)
        QTest::sendKeyEvent(QTest::Click, to, key.key(),
                            QString(QChar(static_cast<char16_t>(key.key()))).toLower(),
                            key.keyboardModifiers());
    else
        QTest::keyClick(to, key.key(), key.keyboardModifiers());
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Press(QKeySequence(QKeyCombination(modifiers, key)));
}

void Type(const QString& text) {
    QWidget* to = QApplication::focusWidget();
    QTest::keyClick(to, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(to, text);
}

// The mnemonic of the control of `top` whose caption reads `shown` (without its marker).
QKeySequence MnemonicShown(const QWidget& top, const QString& shown) {
    for (const Mnemonic& m : Mnemonics(top))
        if (WithoutMnemonic(m.caption) == shown) return m.keys;
    qFatal("no mnemonic for %s", qPrintable(shown));
}

// A window shown is the active one, as a window manager makes it (the offscreen platform leaves
// a dialog opened over the window inactive).
bool WaitActive(QWidget& window) {
    // Again while the platform's own activations of a window closed since come in.
    return QTest::qWaitForWindowExposed(&window) && QTest::qWaitFor([&] {
               if (QApplication::activeWindow() != &window) QApplication::setActiveWindow(&window);
               return QApplication::activeWindow() == &window;
           });
}

// Whether the mnemonic did its control's work: a button clicked (or its menu shown), a tab
// shown, a label's buddy given the focus.
bool Triggers(const Mnemonic& m) {
    if (auto* bar = qobject_cast<QTabBar*>(m.control)) {
        Press(m.keys);
        return QTest::qWaitFor([&] { return bar->currentIndex() == m.tab; }, 1000);
    }
    if (auto* button = qobject_cast<QPushButton*>(m.control); button && button->menu()) {
        QSignalSpy shown(button->menu(), &QMenu::aboutToShow);
        Press(m.keys);
        // Shown, and closed again before the next key.
        return QTest::qWaitFor(
                   [&] { return shown.count() == 1 && !QApplication::activePopupWidget(); },
                   1000) &&
               WaitActive(*button->window());
    }
    if (auto* button = qobject_cast<QAbstractButton*>(m.control)) {
        QSignalSpy clicked(button, &QAbstractButton::clicked);
        Press(m.keys);
        return QTest::qWaitFor([&] { return clicked.count() == 1; }, 1000);
    }
    Press(m.keys);
    QWidget* expected = m.control->focusProxy() ? m.control->focusProxy() : m.control;
    return QTest::qWaitFor([&] { return QApplication::focusWidget() == expected; }, 1000);
}

// Closes each menu that opens with Escape, as the user would.
class MenuCloser : public QObject {
public:
    MenuCloser() {
        connect(&timer_, &QTimer::timeout, this, [] {
            if (QWidget* popup = QApplication::activePopupWidget())
                QTest::keyClick(popup, Qt::Key_Escape);
        });
        timer_.start(10);
    }

private:
    QTimer timer_;
};

// Runs `use` on a modal window (its checks may end it early) and closes the window should it
// still be open, so that a failure ends the test instead of leaving the modal loop running.
bool Use(QWidget& modal, const std::function<void()>& use) {
    use();
    // A button pressed by its mnemonic clicks a moment later.
    if (!QTest::qWaitFor([&] { return !modal.isVisible(); }, 2000))
        QMetaObject::invokeMethod(&modal, "reject", Qt::QueuedConnection);
    return true;
}

// The controls reached by Tab from `first`, in the order of `order` (others left out).
QStringList TabRound(QWidget& first, const QStringList& order) {
    QStringList seen;
    first.setFocus(Qt::TabFocusReason);
    for (int step = 0; step < 40 && seen.size() < order.size(); ++step) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused) break;
        if (order.contains(focused->objectName()) && !seen.contains(focused->objectName()))
            seen << focused->objectName();
        if (seen.size() == order.size()) break;
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    return seen;
}

}  // namespace

class KeyboardTest : public QObject, WindowFixture<KeyWindow> {
    Q_OBJECT

    KeyAbout* keyAbout_ = nullptr;

    QTabWidget* Tabs() const { return Find<QTabWidget>("PageControl1"); }

    // A page by its tab's mnemonic.
    void ShowPage(int page) {
        Press(MnemonicOf(Tabs()->tabText(page)));
        QTRY_COMPARE(Tabs()->currentIndex(), page);
    }

    // The language chosen on the settings page by keys: its caption's mnemonic, then the list.
    void ChooseLanguage(Language language) {
        if (miretan::CurrentLanguage() == language) return;
        ShowPage(1);
        Press(MnemonicShown(*window_, QStringLiteral("Язык / Language")));
        QTRY_COMPARE(QApplication::focusWidget(), FindSetting<QWidget>("LanguageBox"));
        Press(language == Language::English ? Qt::Key_Down : Qt::Key_Up);
        QTRY_COMPARE(miretan::CurrentLanguage(), language);
    }

    void Calculate() {
        ShowPage(0);
        Press(MnemonicOf(Find<QPushButton>("BitBtn3")->text()));
        QTRY_VERIFY(Find<QWidget>("ReportButton")->isEnabled());
    }

    // A change of the plan's inputs typed into the motivation field.
    void ChangeMotivation() {
        ShowPage(0);
        Press(MnemonicOf(Find<QLabel>("Label12")->text()));
        QTRY_COMPARE(QApplication::focusWidget(), Find<QWidget>("Edit4"));
        Press(Qt::Key_End);
        Press(Qt::Key_5);
        QCOMPARE(Find<QLineEdit>("Edit4")->text(), QStringLiteral("28,65"));
    }

    // The focus on the information icon: the check box by its mnemonic, then Tab past the
    // banners.
    void FocusInformationIcon() {
        ShowPage(0);
        Press(MnemonicOf(Find<QAbstractButton>("CheckBox1")->text()));
        QTRY_VERIFY(Find<QWidget>("CheckBox1")->hasFocus());
        for (int banner = 0; banner < 3; ++banner) Press(Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), Find<QWidget>("Image2"));
    }

    // Presses a settings page button by its mnemonic.
    void PressSetting(const char* name) {
        ShowPage(1);
        Press(MnemonicOf(FindSetting<QAbstractButton>(name)->text()));
    }

private slots:
    void initTestCase() { miretan::ApplyLook(*qApp); }
    void init() {
        miretan::UseRussian(*qApp);
        auto about = std::make_unique<KeyAbout>();
        keyAbout_ = about.get();
        about_ = std::move(about);
        window_ = std::make_unique<KeyWindow>(*about_);
        ShowWindow();
        QVERIFY(WaitActive(*window_));
        window_->SettingsControls();
    }
    void cleanup() {
        CloseWindow();
        miretan::ChooseLanguage(Language::Russian);
    }

    // The window opens with the focus on the first control of its tab order: Space runs the plan.
    void firstControlHasTheFocusAtStart() {
        QTRY_COMPARE(QApplication::focusWidget(), Find<QWidget>("BitBtn3"));
        Press(Qt::Key_Space);
        QTRY_VERIFY(Find<QWidget>("ReportButton")->isEnabled());
    }

    // Tab on the chart page goes round its button and the tabs alone, before a run and after
    // one: the page and its chart have no use for the keyboard and no focus mark.
    void chartPageTabsRoundItsButtons_data() {
        QTest::addColumn<bool>("run");
        QTest::newRow("before a run") << false;
        QTest::newRow("after a run") << true;
    }
    void chartPageTabsRoundItsButtons() {
        QFETCH(bool, run);
        if (run) Calculate();
        Find<QWidget>("BitBtn3")->setFocus(Qt::TabFocusReason);
        QTest::mouseClick(Tabs()->tabBar(), Qt::LeftButton, {},
                          Tabs()->tabBar()->tabRect(2).center());
        QTRY_COMPARE(Tabs()->currentIndex(), 2);
        QStringList stops;
        for (int step = 0; step < 6; ++step) {
            QWidget* focused = QApplication::focusWidget();
            stops << (!focused ? QStringLiteral("nothing")
                      : focused->objectName().isEmpty()
                          ? QString::fromLatin1(focused->metaObject()->className())
                          : focused->objectName());
            Press(Qt::Key_Tab);
        }
        // Switched to by the mouse from the calculation page's focused button, the focus lands on
        // the page's button, or on the tabs while the button is disabled.
        const QStringList round = run ? QStringList{QStringLiteral("SaveChartButton"),
                                                    QStringLiteral("qt_tabwidget_tabbar")}
                                      : QStringList{QStringLiteral("qt_tabwidget_tabbar")};
        QCOMPARE(stops, (round + round + round + round + round + round).mid(0, 6));
    }

    void mnemonicsAreOwnPerPageAndEachDoesItsWork_data() {
        QTest::addColumn<Language>("language");
        QTest::newRow("ru") << Language::Russian;
        QTest::newRow("en") << Language::English;
    }
    void mnemonicsAreOwnPerPageAndEachDoesItsWork() {
        QFETCH(Language, language);
        ChooseLanguage(language);
        Calculate();         // the report and the chart's picture have a plan
        ChangeMotivation();  // and the undo button a step
        // The explanation panel with its button, opened on a cell.
        Find<QWidget>("StringGrid4")->setFocus(Qt::TabFocusReason);
        Press(Qt::Key_Down);
        Press(Qt::Key_Right);
        Press(Qt::Key_F1);
        QTRY_VERIFY(window_->findChild<QWidget*>(QStringLiteral("ExplanationPanel"))->isVisible());
        const MenuCloser closer;
        for (int page = 0; page < Tabs()->count(); ++page) {
            ShowPage(page);
            const std::vector<Mnemonic> shown = Mnemonics(*window_);
            QVERIFY2(Collisions(shown).isEmpty(), qPrintable(Collisions(shown)));
            for (int tab = 0; tab < Tabs()->count(); ++tab)
                QVERIFY2(!MnemonicOf(Tabs()->tabText(tab)).isEmpty(),
                         qPrintable(Tabs()->tabText(tab)));
            for (QAbstractButton* button :
                 Tabs()->currentWidget()->findChildren<QAbstractButton*>())
                // The explanation's operands are links named by their values.
                if (button->isVisible() && !button->text().isEmpty() &&
                    button->objectName() != QStringLiteral("ExplanationOperand"))
                    QVERIFY2(!MnemonicOf(button->text()).isEmpty(), qPrintable(button->text()));
            for (const Mnemonic& m : shown) {
                ShowPage(page);  // a button may have shown another page
                if (!m.control->isVisible() || !m.control->isEnabled()) continue;
                QVERIFY2(Triggers(m), qPrintable(m.caption));
            }
        }
        QVERIFY2(window_->errors.isEmpty(), qPrintable(window_->errors.join(u'\n')));
        // The buttons that open a file's dialog or a tool's asked for them.
        for (const char* asked :
             {"export", "report", "open", "save", "CompareDialog", "GoalSeekDialog", "chart"})
            QVERIFY2(window_->asked.contains(QLatin1String(asked)), asked);
    }

    // The pictures after the check box: Enter opens each, with the focus drawn round it.
    void picturesAreReachedByTabAndOpenedByEnter() {
        ShowPage(0);
        Press(MnemonicOf(Find<QAbstractButton>("CheckBox1")->text()));
        QTRY_VERIFY(Find<QWidget>("CheckBox1")->hasFocus());
        for (const char* name : {"Image1", "Image3", "Image2"}) {
            auto* picture = Find<QWidget>(name);
            const QImage unfocused = picture->grab().toImage();
            Press(Qt::Key_Tab);
            QTRY_COMPARE(QApplication::focusWidget(), picture);
            QVERIFY2(picture->grab().toImage() != unfocused, name);  // the focus shows
        }
        // Back to each banner and Enter on it opens its web site.
        for (const auto& [name, opens] : {std::pair{"Image3", miretan::SiteAddress2()},
                                          std::pair{"Image1", miretan::SiteAddress1()}}) {
            Press(Qt::Key_Backtab, Qt::ShiftModifier);
            QTRY_COMPARE(QApplication::focusWidget(), Find<QWidget>(name));
            Press(Qt::Key_Return);
            QCOMPARE(window_->asked.value(window_->asked.size() - 1), opens);
        }
        // Space on the information icon opens the About window.
        Press(Qt::Key_Tab);
        Press(Qt::Key_Tab);
        QTRY_COMPARE(QApplication::focusWidget(), Find<QWidget>("Image2"));
        ModalCatcher catcher([&](QWidget& modal) {
            if (&modal != about_.get() || !WaitActive(modal)) return false;
            return Use(modal, [] { Press(Qt::Key_Escape); });
        });
        Press(Qt::Key_Space);
        QVERIFY(catcher.Caught());
        QVERIFY(!about_->isVisible());
    }

    void aboutWindowByKeys_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("close");  // the button's caption, or "" for Escape
        QTest::newRow("Escape") << Language::Russian << QString();
        QTest::newRow("Закрыть") << Language::Russian << QStringLiteral("Закрыть");
        QTest::newRow("Close") << Language::English << QStringLiteral("Close");
    }
    // The About window: Tab goes round its text, its button and its link, with the link's focus
    // shown; Enter on the link opens it and leaves the window open; Escape or the button's
    // mnemonic closes it.
    void aboutWindowByKeys() {
        QFETCH(Language, language);
        QFETCH(QString, close);
        ChooseLanguage(language);
        ModalCatcher catcher([&](QWidget& modal) {
            if (&modal != about_.get() || !WaitActive(modal)) return false;
            return Use(modal, [&] {
                const std::vector<Mnemonic> shown = Mnemonics(modal);
                QVERIFY2(Collisions(shown).isEmpty(), qPrintable(Collisions(shown)));
                const QStringList order{QStringLiteral("RichEdit1"), QStringLiteral("BitBtn1"),
                                        QStringLiteral("Label1")};
                QCOMPARE(TabRound(*modal.findChild<QWidget*>(order[0]), order), order);
                auto* link = modal.findChild<QLabel*>(QStringLiteral("Label1"));
                QCOMPARE(QApplication::focusWidget(), link);
                QVERIFY(link->font().underline());
                Press(Qt::Key_Return);
                QCOMPARE(keyAbout_->opened.size(), 1);
                QVERIFY(modal.isVisible());
                Press(Qt::Key_Tab);  // on to the text: the link's look is its own again
                QVERIFY(!link->font().underline());
                if (close.isEmpty())
                    Press(Qt::Key_Escape);
                else
                    Press(MnemonicShown(modal, close));
            });
        });
        FocusInformationIcon();
        Press(Qt::Key_Return);
        QVERIFY(catcher.Caught());
        QTRY_VERIFY(!about_->isVisible());
        QCOMPARE(keyAbout_->opened, QStringList{miretan::PlanDownloadAddress()});
    }

    void dialogMnemonicsDoTheirWork_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("button");
        for (const auto& [language, code] :
             {std::pair{Language::Russian, "ru"}, std::pair{Language::English, "en"}})
            for (const char* button : {"ComparePlansButton", "GoalSeekButton"})
                QTest::addRow("%s %s", code, button) << language << QString::fromLatin1(button);
    }
    // Every mnemonic of the comparison and goal seek dialogs in either language is its own and
    // does its control's work.
    void dialogMnemonicsDoTheirWork() {
        QFETCH(Language, language);
        QFETCH(QString, button);
        ChooseLanguage(language);
        window_->realDialogs = true;
        PressSetting("PinPlanButton");  // the comparison's button for the pinned plan works
        QTRY_VERIFY(window_->PinnedScenario().has_value());
        int pressed = 0;
        ModalCatcher catcher([&](QWidget& modal) {
            if (!qobject_cast<QDialog*>(&modal) || !WaitActive(modal)) return false;
            return Use(modal, [&] {
                const std::vector<Mnemonic> shown = Mnemonics(modal);
                QVERIFY2(Collisions(shown).isEmpty(), qPrintable(Collisions(shown)));
                for (const Mnemonic& m : shown) {
                    // «Применить» of the goal seek takes the answer and closes the dialog.
                    if (!m.control->isEnabled() ||
                        m.control->objectName() == QStringLiteral("GoalApplyButton"))
                        continue;
                    QVERIFY2(Triggers(m), qPrintable(m.caption));
                    ++pressed;
                }
                Press(Qt::Key_Escape);
            });
        });
        PressSetting(qPrintable(button));
        QTRY_VERIFY(catcher.Caught());
        QVERIFY(pressed >= 2);
        QVERIFY2(window_->errors.isEmpty(), qPrintable(window_->errors.join(u'\n')));
    }

    // «Сравнить…» from the keyboard with the pinned plan, then a plan file by its mnemonic.
    void comparisonDialogByKeys() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("other.mpplan"));
        miretan::Scenario other = window_->CurrentScenario();
        other.motivation = "30";
        miretan::SaveScenarioFile(other, miretan::CorePath(path));
        window_->openName = path;
        window_->realDialogs = true;
        PressSetting("PinPlanButton");
        QTRY_VERIFY(window_->PinnedScenario().has_value());
        QString caption;
        ModalCatcher catcher([&](QWidget& modal) {
            if (modal.objectName() != QStringLiteral("CompareDialog") || !WaitActive(modal))
                return false;
            return Use(modal, [&] {
                const std::vector<Mnemonic> shown = Mnemonics(modal);
                QVERIFY2(Collisions(shown).isEmpty(), qPrintable(Collisions(shown)));
                auto* plans = modal.findChild<QLabel*>(QStringLiteral("ComparedPlansCaption"));
                Press(MnemonicShown(modal, QStringLiteral("План из файла…")));
                QTRY_VERIFY(plans->text().contains(QStringLiteral("other.mpplan")));
                Press(MnemonicShown(modal, QStringLiteral("Закреплённый план")));
                QTRY_VERIFY(!plans->text().contains(QStringLiteral("other.mpplan")));
                caption = plans->text();
                Press(Qt::Key_Escape);
            });
        });
        PressSetting("ComparePlansButton");
        QTRY_VERIFY(catcher.Caught());
        QVERIFY(caption.contains(QStringLiteral("Закреплённый план")));
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(window_->errors.isEmpty());
    }

    // «Подбор…»: fields by their captions' mnemonics and by Tab, Enter seeks, the answer applied
    // by its mnemonic.
    void goalSeekDialogByKeys() {
        window_->realDialogs = true;
        QString answer;
        ModalCatcher catcher([&](QWidget& modal) {
            if (modal.objectName() != QStringLiteral("GoalSeekDialog") || !WaitActive(modal))
                return false;
            return Use(modal, [&] {
                const std::vector<Mnemonic> shown = Mnemonics(modal);
                QVERIFY2(Collisions(shown).isEmpty(), qPrintable(Collisions(shown)));
                const QStringList order{
                    QStringLiteral("GoalTargetBox"),    QStringLiteral("GoalMonthBox"),
                    QStringLiteral("GoalAmountEdit"),   QStringLiteral("GoalLeverBox"),
                    QStringLiteral("GoalRangeLowEdit"), QStringLiteral("GoalRangeHighEdit"),
                    QStringLiteral("GoalSeekRunButton")};
                QCOMPARE(TabRound(*modal.findChild<QWidget*>(order[0]), order), order);
                Press(MnemonicShown(modal, QStringLiteral("Цель:")));
                QTRY_COMPARE(QApplication::focusWidget()->objectName(), order[0]);
                Press(MnemonicShown(modal, QStringLiteral("не меньше")));
                QTRY_COMPARE(QApplication::focusWidget()->objectName(), order[2]);
                Type(QStringLiteral("20000"));
                Press(MnemonicShown(modal, QStringLiteral("Диапазон:")));
                QTRY_COMPARE(QApplication::focusWidget()->objectName(), order[4]);
                Type(QStringLiteral("1"));
                Press(MnemonicShown(modal, QStringLiteral("до")));
                QTRY_COMPARE(QApplication::focusWidget()->objectName(), order[5]);
                Type(QStringLiteral("40"));
                Press(Qt::Key_Return);  // the default button seeks
                auto* apply = modal.findChild<QPushButton*>(QStringLiteral("GoalApplyButton"));
                QTRY_VERIFY(apply->isEnabled());
                answer = modal.findChild<QLabel*>(QStringLiteral("GoalAnswerCaption"))->text();
                Press(MnemonicShown(modal, QStringLiteral("Применить")));
            });
        });
        PressSetting("GoalSeekButton");
        QTRY_VERIFY(catcher.Caught());
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY2(window_->errors.isEmpty(), qPrintable(window_->errors.join(u'\n')));
        // Applied as one step of the history, with the value the dialog found.
        QCOMPARE(window_->History().undoText(), QStringLiteral("подбор"));
        const QString value = answer.section(QStringLiteral(": "), 1);
        QVERIFY2(!value.isEmpty(), qPrintable(answer));
        QCOMPARE(QString::fromStdString(window_->CurrentScenario().tables.BaseValuesTable.GetCell(
                     miretan::kValueColumn, miretan::kRegistrationsPerMonthRow)),
                 value);
    }

    void reportDialogByKeys_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("option");
        QTest::newRow("ru") << Language::Russian << QStringLiteral("Приложение «Как посчитано»");
        QTest::newRow("en") << Language::English
                            << QStringLiteral("Appendix “How it was calculated”");
    }
    // «Отчёт PDF…»: the name typed, the appendix ticked by its mnemonic, Enter saves.
    void reportDialogByKeys() {
        QFETCH(Language, language);
        QFETCH(QString, option);
        ChooseLanguage(language);
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("keys.pdf"));
        window_->realDialogs = true;
        Calculate();
        bool ticked = false;
        ModalCatcher catcher([&](QWidget& modal) {
            auto* dialog = qobject_cast<QFileDialog*>(&modal);
            if (!dialog || !WaitActive(modal)) return false;
            return Use(modal, [&] {
                const std::vector<Mnemonic> shown = Mnemonics(modal);
                QVERIFY2(Collisions(shown).isEmpty(), qPrintable(Collisions(shown)));
                // A save dialog starts in its name field.
                QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("fileNameEdit"));
                Type(path);
                auto* box = dialog->findChild<QCheckBox*>(QStringLiteral("SaveDialogOption"));
                Press(MnemonicShown(modal, option));
                QTRY_VERIFY(box->isChecked());
                ticked = true;
                Press(Qt::Key_Return);
            });
        });
        Press(MnemonicOf(Find<QAbstractButton>("ReportButton")->text()));
        QTRY_VERIFY(catcher.Caught());
        QVERIFY(ticked);
        QTRY_VERIFY(window_->asked.contains(QStringLiteral("report done")));
        QVERIFY(QFile::exists(path));
        QVERIFY(window_->ReportExplained());
    }

    void unsavedChangesQuestionByKeys_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("answer");  // a button's caption, or "" for Escape
        QTest::addColumn<QStringList>("asked");
        const QString question = QStringLiteral("save changes");
        QTest::newRow("save") << Language::Russian << QStringLiteral("Сохранить")
                              << QStringList{question, QStringLiteral("save")};
        QTest::newRow("do not save") << Language::Russian << QStringLiteral("Не сохранять")
                                     << QStringList{question, QStringLiteral("open")};
        QTest::newRow("Escape") << Language::Russian << QString() << QStringList{question};
        QTest::newRow("en save") << Language::English << QStringLiteral("Save")
                                 << QStringList{question, QStringLiteral("save")};
        QTest::newRow("en do not save") << Language::English << QStringLiteral("Don’t save")
                                        << QStringList{question, QStringLiteral("open")};
    }
    // «Открыть…» with unsaved changes asks first; each answer by its key.
    void unsavedChangesQuestionByKeys() {
        QFETCH(Language, language);
        QFETCH(QString, answer);
        QFETCH(QStringList, asked);
        ChooseLanguage(language);
        ChangeMotivation();
        window_->realDialogs = true;
        window_->asked.clear();
        ModalCatcher catcher([&](QWidget& modal) {
            auto* box = qobject_cast<QMessageBox*>(&modal);
            if (!box || !WaitActive(modal)) return false;
            return Use(modal, [&] {
                const std::vector<Mnemonic> shown = Mnemonics(modal);
                QVERIFY2(Collisions(shown).isEmpty(), qPrintable(Collisions(shown)));
                if (answer.isEmpty())
                    Press(Qt::Key_Escape);
                else
                    Press(MnemonicShown(modal, answer));
            });
        });
        PressSetting("OpenPlanButton");
        QTRY_VERIFY(catcher.Caught());
        QTRY_COMPARE(window_->asked, asked);
    }

    void recoveryQuestionByKeys_data() {
        QTest::addColumn<Language>("language");
        QTest::addColumn<int>("key");  // 0: the answer's mnemonic
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("restored");
        QTest::newRow("restore") << Language::Russian << 0 << QStringLiteral("Восстановить")
                                 << true;
        QTest::newRow("do not restore")
            << Language::Russian << 0 << QStringLiteral("Не восстанавливать") << false;
        QTest::newRow("Enter") << Language::Russian << int(Qt::Key_Return) << QString() << true;
        QTest::newRow("Escape") << Language::Russian << int(Qt::Key_Escape) << QString() << false;
        QTest::newRow("en restore") << Language::English << 0 << QStringLiteral("Recover") << true;
        QTest::newRow("en do not restore")
            << Language::English << 0 << QStringLiteral("Do not recover") << false;
    }
    void recoveryQuestionByKeys() {
        QFETCH(Language, language);
        QFETCH(int, key);
        QFETCH(QString, answer);
        QFETCH(bool, restored);
        ChooseLanguage(language);
        ModalCatcher catcher([&](QWidget& modal) {
            if (!qobject_cast<QMessageBox*>(&modal) || !WaitActive(modal)) return false;
            return Use(modal, [&] {
                const std::vector<Mnemonic> shown = Mnemonics(modal);
                QVERIFY2(Collisions(shown).isEmpty(), qPrintable(Collisions(shown)));
                if (key)
                    Press(static_cast<Qt::Key>(key));
                else
                    Press(MnemonicShown(modal, answer));
            });
        });
        QCOMPARE(window_->AskRestoreRecovery(QDateTime::currentDateTime(), QString()), restored);
        QVERIFY(catcher.Caught());
    }
};

MIRETAN_WINDOW_TEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
