#include "qtaux_widgets_top/notification_manager/NotificationManager.h"

#include "OcTest.h"
#include "OffscreenScreens.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMainWindow>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

namespace tst_notification_manager_instance_cpp {

// Set by endsWithTheApplication, read by the main after the application has gone.
bool g_leftWithTheManager = false;
bool g_deletedWhileTheApplicationLived = false;

QWidget* makeNotification()
{
    auto* widget = new QWidget(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    widget->setFixedSize(240, 60);
    return widget;
}

} // namespace tst_notification_manager_instance_cpp

// The process's manager on a desktop of two screens, the primary one on the
// left and a taller one on its right, and its end with the application.
class TestNotificationManagerInstance : public QObject
{
    Q_OBJECT

private slots:
    void cornersAreThePrimaryScreensWhereverTheWindowIs();
    void endsWithTheApplication();
};

void TestNotificationManagerInstance::cornersAreThePrimaryScreensWhereverTheWindowIs()
{
    using namespace tst_notification_manager_instance_cpp;
    QCOMPARE(QGuiApplication::screens().size(), 2);
    QScreen* primary = QGuiApplication::primaryScreen();
    QScreen* other = QGuiApplication::screens().at(QGuiApplication::screens().indexOf(primary) == 0 ? 1 : 0);
    const QRect area = primary->availableGeometry();

    // The operator's window on the other screen from the start, then moving
    // between the two while the notifications stand.
    QMainWindow window;
    window.setGeometry(QRect(other->geometry().topLeft() + QPoint(50, 50), QSize(300, 200)));
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTRY_COMPARE(window.screen(), other);
    NotificationManager* manager = NotificationManager::instance();
    QWidget* first = makeNotification();
    manager->putNotification(first, 60000, 3);
    manager->settleForTest();
    QVERIFY(area.contains(first->frameGeometry()));
    QCOMPARE(first->frameGeometry().bottom(), area.bottom());

    window.move(primary->geometry().topLeft() + QPoint(50, 50));
    QTRY_COMPARE(window.screen(), primary);
    QWidget* second = makeNotification();
    manager->putNotification(second, 60000, 3);
    window.move(other->geometry().topLeft() + QPoint(50, 50));
    QTRY_COMPARE(window.screen(), other);
    manager->settleForTest();
    QCOMPARE(first->frameGeometry().bottom(), area.bottom());
    QCOMPARE(second->frameGeometry().bottom(), first->frameGeometry().top() - 1);
    QVERIFY(area.contains(second->frameGeometry()));
    manager->clear();
}

void TestNotificationManagerInstance::endsWithTheApplication()
{
    using namespace tst_notification_manager_instance_cpp;
    QWidget* held = makeNotification();
    connect(held, &QObject::destroyed, [] {
        g_deletedWhileTheApplicationLived = QCoreApplication::instance() != nullptr;
    });
    NotificationManager::instance()->putNotification(held, 60000, 0);
    g_leftWithTheManager = true;
}

namespace tst_notification_manager_instance_cpp {

// The offscreen platform with two screens; after the test, the window left
// with the manager must have gone with the application.
int runOnTwoScreens(int argc, char** argv)
{
    QTemporaryDir folder;
    const bool screensSet = useOffscreenScreens(folder, R"([
        {"name": "Primary", "x": 0, "y": 0, "width": 1000, "height": 700, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1},
        {"name": "Taller", "x": 1000, "y": 0, "width": 800, "height": 900, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}])");
    if (!screensSet)
        return 1;
    const int result = oc_test::runTest<QApplication, TestNotificationManagerInstance>(argc, argv, __FILE__);
    if (g_leftWithTheManager && !g_deletedWhileTheApplicationLived) {
        std::fprintf(stderr, "FAIL!  : the notification held by the manager outlived the application\n");
        return result == 0 ? 1 : result;
    }
    return result;
}

} // namespace tst_notification_manager_instance_cpp

OC_TEST_CUSTOM_MAIN(tst_notification_manager_instance_cpp::runOnTwoScreens)

#include "tst_NotificationManagerInstance.moc"
