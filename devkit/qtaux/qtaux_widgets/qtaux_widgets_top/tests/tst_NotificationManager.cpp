#include "qtaux_widgets_top/notification_manager/NotificationManager.h"
#include "qtaux_widgets_top/notification_manager/impl/NotificationHandler.h"
#include "qtaux_widgets_top/notification_manager/impl/NotificationManagerImpl.h"

#include "qtaux_widgets_base/common/MLabel.h"

#include "qtaux_gui/MPalette.h"
#include "Screenshots.h"

#include "OcTest.h"
#include "RenderingHost.h"

#include <QFrame>
#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

namespace tst_notification_manager_cpp {

QWidget* makeNotification(const QString& text = QStringLiteral("New visitor"), QSize size = QSize(240, 60))
{
    // Framed, so that the stacked windows can be told apart in the picture.
    auto* widget = new QFrame(nullptr, Qt::Tool | Qt::FramelessWindowHint);
    widget->setFrameShape(QFrame::Box);
    widget->setFixedSize(size);
    auto* layout = new QVBoxLayout(widget);
    layout->addWidget(new MLabel(text, widget));
    return widget;
}

QRect area()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace tst_notification_manager_cpp

class TestNotificationManager : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void defaultCorner_data();
    void defaultCorner();
    void stackingBottomRight();
    void fullManagerDropsNew();
    void withdrawMiddleInTopCorner();
    void zeroLifetimeFades();
    void settlingRunsTheStepsAtOnce();
    void deletedWindowLeavesAtOnce();
    void unknownWidgetIgnored();
    void screenshot_data();
    void screenshot();

private:
    NotificationManager m_manager;
};

void TestNotificationManager::cleanup()
{
    m_manager.clear();
}

void TestNotificationManager::defaultCorner_data()
{
    QTest::addColumn<QRect>("available");
    QTest::addColumn<int>("corner");
    const QRect screen(0, 0, 1000, 800);
    QTest::newRow("task bar at the bottom") << QRect(0, 0, 1000, 760) << 3;
    QTest::newRow("task bar at the top") << QRect(0, 40, 1000, 760) << 1;
    QTest::newRow("task bar on the left") << QRect(50, 0, 950, 800) << 2;
}

void TestNotificationManager::defaultCorner()
{
    using namespace tst_notification_manager_cpp;
    QFETCH(QRect, available);
    QTEST(NotificationManager::defaultCorner(QRect(0, 0, 1000, 800), available), "corner");
    // An invalid corner lands in the default one of the screen.
    m_manager.putNotification(makeNotification(), 10000, 7);
    const int expected = NotificationManager::defaultCorner(QGuiApplication::primaryScreen()->geometry(), area());
    QCOMPARE(m_manager.impl()->stack(expected)->count(), 1);
}

void TestNotificationManager::stackingBottomRight()
{
    using namespace tst_notification_manager_cpp;
    QList<QWidget*> widgets;
    for (int i = 0; i < 3; ++i) {
        widgets << makeNotification();
        m_manager.putNotification(widgets.last(), 60000, 3);
    }
    // Newest highest, one above the other; the first one pixel above the bottom.
    QCOMPARE(widgets.at(0)->frameGeometry().right(), area().right() - 1);
    QCOMPARE(widgets.at(0)->frameGeometry().bottom(), area().bottom() - 1);
    QCOMPARE(widgets.at(1)->frameGeometry().bottom(), widgets.at(0)->frameGeometry().top() - 1);
    QCOMPARE(widgets.at(2)->frameGeometry().bottom(), widgets.at(1)->frameGeometry().top() - 1);
    // The first tick closes the one-pixel gap for all of them.
    QTRY_COMPARE(widgets.at(0)->frameGeometry().bottom(), area().bottom());
    QTRY_COMPARE(widgets.at(2)->frameGeometry().bottom(), widgets.at(1)->frameGeometry().top() - 1);
    QCOMPARE(widgets.at(1)->frameGeometry().bottom(), widgets.at(0)->frameGeometry().top() - 1);
    QVERIFY(widgets.at(0)->testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(widgets.at(0)->windowOpacity(), 1.0);
}

void TestNotificationManager::fullManagerDropsNew()
{
    using namespace tst_notification_manager_cpp;
    QList<QPointer<QWidget>> held;
    for (int i = 0; i < 8; ++i) {
        held << makeNotification();
        m_manager.putNotification(held.last(), i == 0 ? 0 : 60000, i % 4);
    }
    QVERIFY(m_manager.isFull());
    QPointer<QWidget> ninth = makeNotification();
    m_manager.putNotification(ninth, 60000, 1);
    QTRY_VERIFY(!ninth);
    QCOMPARE(m_manager.count(), 8);
    // Once the first one has faded and gone, a put succeeds again.
    QTRY_VERIFY(!held.first());
    QCOMPARE(m_manager.count(), 7);
    QPointer<QWidget> tenth = makeNotification();
    m_manager.putNotification(tenth, 60000, 1);
    QCOMPARE(m_manager.count(), 8);
    QVERIFY(tenth);
}

void TestNotificationManager::withdrawMiddleInTopCorner()
{
    using namespace tst_notification_manager_cpp;
    QList<QPointer<QWidget>> widgets;
    for (int i = 0; i < 3; ++i) {
        widgets << makeNotification();
        m_manager.putNotification(widgets.last(), 60000, 0);
    }
    QCOMPARE(widgets.at(0)->frameGeometry().topLeft(), area().topLeft());
    m_manager.removeNotification(widgets.at(1));
    QTRY_VERIFY(widgets.at(1)->windowOpacity() < 1.0);
    QTRY_VERIFY_WITH_TIMEOUT(!widgets.at(1), 3000);
    // The lower one slides up until it touches the first.
    QTRY_COMPARE(widgets.at(2)->frameGeometry().top(), widgets.at(0)->frameGeometry().bottom() + 1);
    QCOMPARE(m_manager.count(), 2);
}

void TestNotificationManager::zeroLifetimeFades()
{
    using namespace tst_notification_manager_cpp;
    QPointer<QWidget> widget = makeNotification();
    m_manager.putNotification(widget, 0, 2);
    QTRY_VERIFY(widget && widget->windowOpacity() < 1.0);
    QTRY_VERIFY(!widget);
    QTRY_COMPARE(m_manager.count(), 0);
}

void TestNotificationManager::settlingRunsTheStepsAtOnce()
{
    using namespace tst_notification_manager_cpp;
    // A withdrawn one fades out and goes at once, the next slides into its
    // place; one whose time is not up stays.
    QList<QPointer<QWidget>> widgets;
    for (int i = 0; i < 2; ++i) {
        widgets << makeNotification();
        m_manager.putNotification(widgets.last(), 60000, 0);
    }
    m_manager.removeNotification(widgets.at(0));
    m_manager.settleForTest();
    QVERIFY(!widgets.at(0));
    QVERIFY(widgets.at(1));
    QCOMPARE(widgets.at(1)->frameGeometry().topLeft(), area().topLeft());
    QCOMPARE(m_manager.count(), 1);
}

void TestNotificationManager::deletedWindowLeavesAtOnce()
{
    using namespace tst_notification_manager_cpp;
    QWidget* first = makeNotification();
    QWidget* second = makeNotification();
    m_manager.putNotification(first, 60000, 3);
    m_manager.putNotification(second, 60000, 3);
    m_manager.removeNotification(first);
    QTRY_VERIFY(first->windowOpacity() < 1.0);
    delete first;
    QCOMPARE(m_manager.count(), 1);
    // The next one is placed next to the visible one, not from coordinate 0.
    QWidget* third = makeNotification();
    m_manager.putNotification(third, 60000, 3);
    QCOMPARE(third->frameGeometry().bottom(), second->frameGeometry().top() - 1);
}

void TestNotificationManager::unknownWidgetIgnored()
{
    QWidget stranger;
    m_manager.removeNotification(&stranger);
    QCOMPARE(m_manager.count(), 0);
}

void TestNotificationManager::screenshot_data()
{
    rendering::addPaletteRows();
}

void TestNotificationManager::screenshot()
{
    using namespace tst_notification_manager_cpp;
    QFETCH(bool, dark);
    MPalette palette;
    if (dark)
        palette.buildDark(QColor(0x80, 0x80, 0x80));
    const QStringList texts = {QStringLiteral("New visitor from Berlin"), QStringLiteral("Anna: Hello, is anyone there?"),
                               QStringLiteral("Incoming call from room 12")};
    QList<QWidget*> widgets;
    for (const QString& text : texts) {
        QWidget* widget = makeNotification(text, QSize(260, 56));
        rendering::fillWithPalette(&palette, widget);
        widgets << widget;
        m_manager.putNotification(widget, 60000, 3);
    }
    QTRY_COMPARE(widgets.at(0)->frameGeometry().bottom(), area().bottom());
    // The corner of the screen as the operator sees it.
    const QRect corner(area().right() - 299, area().bottom() - 239, 300, 240);
    QImage image(corner.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(dark ? QColor(0x30, 0x30, 0x30) : QColor(0xE8, 0xE8, 0xE8));
    QPainter painter(&image);
    for (QWidget* widget : widgets)
        painter.drawImage(widget->frameGeometry().topLeft() - corner.topLeft(), widget->grab().toImage());
    painter.end();
    const QString suffix = dark ? QStringLiteral("_dark") : QStringLiteral("_light");
    QVERIFY(image.save(Screenshots::pngPath(QStringLiteral("qtaux_widgets_top_corner_notifications") + suffix)));
}

OC_TEST_MAIN(TestNotificationManager)

#include "tst_NotificationManager.moc"
