#include "qtaux_widgets_base/common/WindowShowHideRepeater.h"

#include "MessageCapture.h"
#include "OcTest.h"

#include <QPointer>
#include <QTest>

class TestWindowShowHideRepeater : public QObject
{
    Q_OBJECT

private slots:
    void oneRepeaterPerMaster();
    void hideAndShowFollowMaster();
    void minimisedMasterLeavesWindows();
    void addingTwiceRefused();
    void deletedWindowDropsOut();
};

void TestWindowShowHideRepeater::oneRepeaterPerMaster()
{
    QWidget master;
    QCOMPARE(WindowShowHideRepeater::forMasterWidget(&master), WindowShowHideRepeater::forMasterWidget(&master));
}

void TestWindowShowHideRepeater::hideAndShowFollowMaster()
{
    QWidget master;
    QWidget first;
    QWidget second;
    master.show();
    first.show();
    second.show();
    auto* repeater = WindowShowHideRepeater::forMasterWidget(&master);
    repeater->addSlaveWindow(&first);
    repeater->addSlaveWindow(&second);
    // The user activates the first one last.
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(&first, &activate);
    QCOMPARE(repeater->windows(), (QList<QWidget*>{&master, &second, &first}));
    master.hide();
    QVERIFY(!first.isVisible());
    QVERIFY(!second.isVisible());
    master.show();
    // Activations while the deferred show is pending do not reorder.
    QApplication::sendEvent(&second, &activate);
    QTRY_VERIFY(first.isVisible() && second.isVisible());
    QCOMPARE(repeater->windows(), (QList<QWidget*>{&master, &second, &first}));
}

void TestWindowShowHideRepeater::minimisedMasterLeavesWindows()
{
    QWidget master;
    QWidget tool;
    master.show();
    tool.show();
    WindowShowHideRepeater::forMasterWidget(&master)->addSlaveWindow(&tool);
    master.setWindowState(Qt::WindowMinimized);
    QHideEvent hide;
    QApplication::sendEvent(&master, &hide);
    QVERIFY(tool.isVisible());
}

void TestWindowShowHideRepeater::addingTwiceRefused()
{
    QWidget master;
    QWidget tool;
    auto* repeater = WindowShowHideRepeater::forMasterWidget(&master);
    repeater->addSlaveWindow(&tool);
    MessageCapture capture;
    repeater->addSlaveWindow(&tool);
    QCOMPARE(capture.texts(), QStringList() << QStringLiteral("This slaveWindow already added"));
    QCOMPARE(repeater->windows().size(), 2);
}

void TestWindowShowHideRepeater::deletedWindowDropsOut()
{
    QWidget master;
    auto* tool = new QWidget;
    auto* repeater = WindowShowHideRepeater::forMasterWidget(&master);
    repeater->addSlaveWindow(tool);
    delete tool;
    QCOMPARE(repeater->windows(), QList<QWidget*>{&master});
    master.show();
    QTest::qWait(10);
}

OC_TEST_MAIN(TestWindowShowHideRepeater)

#include "tst_WindowShowHideRepeater.moc"
