// SPDX-License-Identifier: GPL-3.0-or-later
// The About window: its text, the version, the link label's look and hover rule, the download
// link, and closing with Escape or "Закрыть".

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>

#include "miretan_version.h"
#include "ui/about_text.h"
#include "ui/about_window.h"
#include "ui/site_addresses.h"

namespace {

// Drives an About window with simulated mouse and key events and reads its controls by object
// name. OpenAddress() is overridden to record the address, so clicking the link opens nothing
// outside the test. One window object serves all the slots, which Qt runs in the order they are
// declared, so the link's hover size carries over from one slot to the next. Open() shows the
// window and waits until it is exposed before positions are measured or events sent.
class TestAboutWindow final : public miretan::AboutWindow {
public:
    // Kept as a list so that the link test can tell one opening from two.
    QStringList opened;

protected:
    void OpenAddress(const QString& address) override { opened << address; }
};

}  // namespace

// A widget needs the application object first. QTEST_MAIN creates it before this object, so the
// window can be a plain member.
class AboutWindowTest : public QObject {
    Q_OBJECT

    TestAboutWindow about_;

    // findChild() returns null for a name that is not there, and callers use the result unchecked,
    // so the window's contents must be built before this is called.
    QLabel* Link() const { return about_.findChild<QLabel*>(QStringLiteral("Label1")); }
    int LinkPoints() const { return Link()->font().pointSize(); }
    QWidget* Control(const char* name) const {
        return about_.findChild<QWidget*>(QLatin1String(name));
    }
    void Open() {
        about_.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about_));
    }
    // A point of the window's own background, under no control.
    QPoint Background() const { return QPoint(4, about_.height() - 4); }

private slots:
    void showsTheNineCentredLinesAndTheBlueLink() {
        // Builds the controls without showing the window: text, font and colour can be read
        // without it being on the screen.
        about_.BuildContents();
        QCOMPARE(about_.windowTitle(), QStringLiteral("О программе"));
        auto* text = about_.findChild<QTextEdit*>(QStringLiteral("RichEdit1"));
        QVERIFY(text->isReadOnly());
        // Each paragraph of the document becomes one line of the plain text, so this compares both
        // the wording and the division into lines.
        QCOMPARE(text->toPlainText().split(u'\n'), miretan::AboutLines());
        QCOMPARE(miretan::AboutLines().size(), 9);
        QCOMPARE(text->document()->firstBlock().blockFormat().alignment(), Qt::AlignHCenter);
        QCOMPARE(Link()->text(), QStringLiteral("Скачать Маркетинг-план"));
        QVERIFY(Link()->font().bold() && Link()->font().italic());
        QCOMPARE(LinkPoints(), 8);
        QCOMPARE(Link()->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    }

    void showsTheLicenceWhollyOnTheOtherSide() {
        Open();
        auto* licence = about_.findChild<QLabel*>(QStringLiteral("LicenceLabel"));
        QVERIFY(licence);
        QCOMPARE(licence->text(), QStringLiteral("GPL-3.0-or-later"));
        QVERIFY(licence->toolTip().contains(QStringLiteral("GNU General Public License")));
        QVERIFY(about_.rect().contains(licence->geometry()));
        QVERIFY(!licence->geometry().intersects(Control("BitBtn1")->geometry()));
        // A label cuts off text that does not fit. A size hint no wider than the label means the
        // licence is shown whole.
        QVERIFY(licence->sizeHint().width() <= licence->width());
        about_.hide();
    }

    void showsTheVersionWhollyBesideTheCloseButton() {
        Open();
        auto* version = about_.findChild<QLabel*>(QStringLiteral("VersionLabel"));
        QVERIFY(version);
        // The expected text is built from kVersion, so a new version number needs no change here.
        QCOMPARE(version->text(), QStringLiteral("Версия ") + QLatin1String(miretan::kVersion));
        QVERIFY(about_.rect().contains(version->geometry()));
        QVERIFY(!version->geometry().intersects(Control("BitBtn1")->geometry()));
        QVERIFY(version->sizeHint().width() <= version->width());
        QVERIFY(version->sizeHint().height() <= version->height());
        about_.hide();
    }

    void outerSizeCountsTheFrame() {
        Open();
        // frameGeometry() includes the title bar and borders, which size() does not, so 314 x 266
        // is the outer size and the contents get what the frame leaves.
        QCOMPARE(about_.frameGeometry().size(), QSize(314, 266));
    }

    void hoverEnlargesTheLinkUntilThePointerIsOverTheBackground() {
        Open();
        // The corner and the width must be read before the pointer reaches the link: they are the
        // small state that the checks below compare with.
        const QPoint corner = Link()->pos();
        const int smallWidth = Link()->width();
        QTest::mouseMove(Link());
        QCOMPARE(LinkPoints(), 9);
        QCOMPARE(Link()->pos(), corner);  // grows right and down
        QVERIFY(Link()->width() > smallWidth);
        QCOMPARE(Link()->palette().color(QPalette::WindowText), QColor(0, 0, 255));

        QTest::mouseMove(Control("RichEdit1"));
        QTest::mouseMove(Control("BitBtn1"));
        QCOMPARE(LinkPoints(), 9);  // controls change nothing

        // Hiding and showing must not reset the link: only a move over the window's own background
        // does.
        about_.hide();
        Open();
        QCOMPARE(LinkPoints(), 9);  // kept between showings

        // This also leaves the link small again for the slots that follow.
        QTest::mouseMove(&about_, Background());
        QCOMPARE(LinkPoints(), 8);
        QCOMPARE(Link()->width(), smallWidth);
        about_.hide();
    }

    void linkOpensTheDownloadAndTheWindowStaysOpen() {
        Open();
        QTest::mouseClick(Link(), Qt::LeftButton);
        // Comparing the whole list checks the address and also that one click opens it exactly
        // once.
        QCOMPARE(about_.opened, QStringList{miretan::PlanDownloadAddress()});
        QVERIFY(
            miretan::PlanDownloadAddress().endsWith(QStringLiteral("/downloads/market_pdf.rar")));
        QVERIFY(about_.isVisible());
        about_.hide();
    }

    void escapeAndTheCloseButtonCloseTheWindow_data() {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Escape") << true;
        QTest::newRow("Закрыть") << false;
    }
    // Runs once for each data row; Open() shows the window again after the previous row has closed
    // it.
    void escapeAndTheCloseButtonCloseTheWindow() {
        QFETCH(bool, escape);
        Open();
        if (escape)
            QTest::keyClick(&about_, Qt::Key_Escape);
        else
            QTest::mouseClick(Control("BitBtn1"), Qt::LeftButton);
        QVERIFY(about_.isHidden());
        // Both ways must end the dialog as rejected, not merely hide it.
        QCOMPARE(about_.result(), int(QDialog::Rejected));
    }
};

QTEST_MAIN(AboutWindowTest)
#include "about_window_test.moc"
