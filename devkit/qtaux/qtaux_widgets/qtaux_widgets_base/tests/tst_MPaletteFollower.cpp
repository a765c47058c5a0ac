#include "qtaux_widgets_base/common/MPaletteFollower.h"
#include "qtaux_widgets_base/common/MPaletteWatcher.h"
#include "qtaux_widgets_base/widget_util/ProgramMainWindow.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include "qtaux_gui/MPalette.h"

#include "MessageCapture.h"
#include "OcTest.h"
#include <QMainWindow>
#include <QTest>

#include <memory>

namespace tst_mpalette_follower_cpp {

const QColor kBase(0x80, 0x80, 0x80);

// The program's main window, in the colours of a palette of its own.
struct ProgramWindow
{
    ProgramWindow()
    {
        palette.buildDark(kBase);
        new MPaletteWatcher(&palette, &window);
        ProgramMainWindow::mark(&window);
        window.resize(200, 100);
    }
    MPalette palette;
    QMainWindow window;
};

} // namespace tst_mpalette_follower_cpp

// Windows that copy another window's palette: who they follow, and that no
// two follow each other.
class TestMPaletteFollower : public QObject
{
    Q_OBJECT

private slots:
    void cyclesAreRefused_data();
    void cyclesAreRefused();
    void followMainWindowTakesTheProgramsOwn_data();
    void followMainWindowTakesTheProgramsOwn();
};

void TestMPaletteFollower::cyclesAreRefused_data()
{
    // Each link "a>b": follower a is told to follow follower b's palette
    // ("s": the source palette). Then the source turns dark.
    QTest::addColumn<QStringList>("links");
    QTest::addColumn<bool>("isLastRefused");
    QTest::addColumn<QList<bool>>("darkAfter");

    QTest::newRow("a chain") << QStringList{"2>1", "1>0", "0>s"} << false << QList<bool>{true, true, true};
    QTest::newRow("its own palette") << QStringList{"0>s", "0>0"} << false << QList<bool>{true, false, false};
    QTest::newRow("two following each other") << QStringList{"0>s", "1>0", "0>1"} << true
                                              << QList<bool>{true, true, false};
    QTest::newRow("a cycle through a third") << QStringList{"0>s", "1>0", "2>1", "0>2"} << true
                                             << QList<bool>{true, true, true};
    QTest::newRow("a cycle without a source") << QStringList{"1>0", "2>1", "0>2"} << true
                                              << QList<bool>{false, false, false};
}

void TestMPaletteFollower::cyclesAreRefused()
{
    QFETCH(QStringList, links);
    QFETCH(bool, isLastRefused);
    QFETCH(QList<bool>, darkAfter);
    MPalette source;
    source.buildLight(tst_mpalette_follower_cpp::kBase);
    QWidget windows[3];
    QList<MPaletteFollower*> followers;
    for (QWidget& window : windows)
        followers << new MPaletteFollower(&window);
    MessageCapture capture;
    for (const QString& link : std::as_const(links)) {
        const QChar followed = link.at(2);
        followers.at(link.at(0).digitValue())
            ->follow(followed == 's' ? &source : followers.at(followed.digitValue())->palette());
    }
    QCOMPARE(capture.contains(QtWarningMsg, "A palette that follows this one is not followed"), isLastRefused);
    source.buildDark(tst_mpalette_follower_cpp::kBase);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(MPalette::fromObject(&windows[i])->isDark(), darkAfter.at(i));
}

void TestMPaletteFollower::followMainWindowTakesTheProgramsOwn_data()
{
    QTest::addColumn<bool>("isToolWindowActive");
    QTest::addColumn<bool>("hasProgramMainWindow");
    QTest::newRow("the program's window active") << false << true;
    QTest::newRow("a tool main window active") << true << true;
    QTest::newRow("only a tool main window") << true << false;
}

// A tool window of a main window class (a log viewer, which follows the
// window that opened it) is not the program's main window: a box opened
// over it follows the program's window, or the default palette.
void TestMPaletteFollower::followMainWindowTakesTheProgramsOwn()
{
    QFETCH(bool, isToolWindowActive);
    QFETCH(bool, hasProgramMainWindow);
    std::unique_ptr<tst_mpalette_follower_cpp::ProgramWindow> program;
    if (hasProgramMainWindow) {
        program = std::make_unique<tst_mpalette_follower_cpp::ProgramWindow>();
        program->window.show();
        program->window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&program->window));
    }
    QMainWindow tool;
    tool.resize(200, 100);
    if (isToolWindowActive) {
        tool.show();
        tool.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&tool));
    }
    QCOMPARE(WidgetUtil::findMainWindow(), hasProgramMainWindow ? &program->window : nullptr);
    const bool isDark = hasProgramMainWindow || MPalette::defaultPalette()->isDark();
    QWidget box;
    MPaletteFollower::followMainWindow(&box);
    QCOMPARE(MPalette::fromObject(&box)->isDark(), isDark);
    // The tool window follows the box over it: no two follow each other.
    auto* toolFollower = new MPaletteFollower(&tool, MPalette::fromObject(&box));
    QCOMPARE(MPalette::fromObject(&tool)->isDark(), isDark);
    if (program) {
        program->palette.buildLight(tst_mpalette_follower_cpp::kBase);
        QVERIFY(!MPalette::fromObject(&box)->isDark());
        QVERIFY(!toolFollower->palette()->isDark());
    }
}

OC_TEST_MAIN(TestMPaletteFollower)
#include "tst_MPaletteFollower.moc"
