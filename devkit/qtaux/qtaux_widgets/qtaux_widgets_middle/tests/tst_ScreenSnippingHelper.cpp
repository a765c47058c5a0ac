#include "qtaux_widgets_middle/screen_snipping/ScreenSnippingHelper.h"
#include "qtaux_widgets_middle/screen_snipping/ScreenSnippingTool.h"
#include "qtaux_widgets_middle/screen_snipping/impl/ScreenSnippingWidget.h"

#include "MiddleTestUtil.h"

#include "OcTest.h"
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

class TestScreenSnippingHelper : public QObject
{
    Q_OBJECT

private slots:
    void imageThenWindowBack();
    void escapeBringsWindowBack();
    void deletedRunBringsWindowBack();
};

void TestScreenSnippingHelper::imageThenWindowBack()
{
    QWidget window;
    auto* field = new QLineEdit(&window);
    window.resize(300, 200);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QPointer<ScreenSnippingHelper> helper = new ScreenSnippingHelper(field, nullptr);
    QVERIFY(!window.isVisible());
    QList<QString> order;
    connect(helper, &ScreenSnippingHelper::screenshotReady, &window,
            [&](const QImage& image) { order.append(QStringLiteral("image %1x%2 window %3")
                                                        .arg(image.width())
                                                        .arg(image.height())
                                                        .arg(window.isVisible())); });
    QTRY_VERIFY(ScreenSnippingTool::activeTool());
    ScreenSnippingWidget* widget = ScreenSnippingTool::activeTool()->widgets().first();
    middle_test_util::sendMouse(widget, QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton, QPoint(5, 5));
    middle_test_util::sendMouse(widget, QEvent::MouseMove, Qt::NoButton, Qt::LeftButton, QPoint(44, 24));
    middle_test_util::sendMouse(widget, QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton, QPoint(44, 24));
    QTRY_VERIFY(window.isVisible());
    QCOMPARE(order, QList<QString>({QStringLiteral("image 40x20 window 0")}));
    QTRY_VERIFY(helper.isNull());
}

void TestScreenSnippingHelper::escapeBringsWindowBack()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QPointer<ScreenSnippingHelper> helper = new ScreenSnippingHelper(&window, nullptr);
    QSignalSpy ready(helper.data(), &ScreenSnippingHelper::screenshotReady);
    QVERIFY(!window.isVisible());
    QTRY_VERIFY(ScreenSnippingTool::activeTool());
    QTest::keyClick(ScreenSnippingTool::activeTool()->widgets().first(), Qt::Key_Escape);
    QVERIFY(!window.isVisible());
    QTRY_VERIFY(window.isVisible());
    QTRY_VERIFY(helper.isNull());
    QCOMPARE(ready.count(), 0);
}

void TestScreenSnippingHelper::deletedRunBringsWindowBack()
{
    QWidget window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    auto* helper = new ScreenSnippingHelper(&window, nullptr);
    QVERIFY(!window.isVisible());
    delete helper;
    QVERIFY(window.isVisible());
    QVERIFY(!ScreenSnippingTool::activeTool());
}

OC_TEST_MAIN(TestScreenSnippingHelper)
#include "tst_ScreenSnippingHelper.moc"
