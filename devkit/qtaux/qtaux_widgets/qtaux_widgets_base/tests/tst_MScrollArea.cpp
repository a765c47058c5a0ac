/*
 * Tests a scroll area that passes on the size hints and the window title of its content, brings
 * its own scroll bars and sets the overshoot of kinetic scrolling. The area owns its content, so
 * widgets passed in are created on the heap and are not deleted by the tests. Changes of the
 * content's layout reach the area through the event loop and are waited for, while title changes
 * are expected at once.
 */
#include "qtaux_widgets_base/common/MScrollArea.h"
#include "qtaux_widgets_base/common/MScrollBar.h"

#include "OcTest.h"
#include <QLabel>
#include <QPointer>
#include <QScroller>
#include <QScrollerProperties>
#include <QTest>
#include <QVBoxLayout>

class TestMScrollArea : public QObject
{
    Q_OBJECT

private slots:
    void frameAndBars();
    void sizeHintsForwarded();
    void withoutContent();
    void windowTitleFollowsContent();
    void overshoot();
};

void TestMScrollArea::frameAndBars()
{
    MScrollArea area;
    QCOMPARE(area.frameStyle(), int(QFrame::NoFrame));
    QVERIFY(qobject_cast<MScrollBar*>(area.verticalScrollBar()));
    QVERIFY(qobject_cast<MScrollBar*>(area.horizontalScrollBar()));
    QCOMPARE(area.horizontalScrollBar()->orientation(), Qt::Horizontal);
    QVERIFY(area.widgetResizable());
    // Built without arguments the area makes a content widget itself; an explicit null, as in
    // withoutContent(), leaves it empty.
    QVERIFY(area.widget());
}

void TestMScrollArea::sizeHintsForwarded()
{
    auto* label = new QLabel(QStringLiteral("A long text that wraps at the width it is given, word by word."));
    label->setWordWrap(true);
    MScrollArea area(label, nullptr);
    QCOMPARE(area.sizeHint(), label->sizeHint());
    QCOMPARE(area.minimumSizeHint(), label->minimumSizeHint());
    // A wrapping label gets taller as it gets narrower. The area has to pass this on, or a layout
    // around it would reserve the wrong height.
    QVERIFY(area.hasHeightForWidth());
    QCOMPARE(area.heightForWidth(80), label->heightForWidth(80));

    // The content is never made smaller than its own minimum nor larger than
    // its maximum: the preferred size keeps within them, while the area
    // itself may still be made smaller, to scroll.
    auto* fixed = new QLabel(QStringLiteral("short"));
    // Puts both limits in conflict with the label's own hint. If that were 30x16, the minimum
    // width would be 230 and the maximum height 8, so the area must prefer 230x8.
    fixed->setMinimumWidth(fixed->sizeHint().width() + 200);
    fixed->setMaximumHeight(fixed->sizeHint().height() / 2);
    MScrollArea fixedArea(fixed, nullptr);
    QCOMPARE(fixedArea.sizeHint(), QSize(fixed->minimumWidth(), fixed->maximumHeight()));
    QCOMPARE(fixedArea.minimumSizeHint(), fixed->minimumSizeHint());

    // A layout holding the area reads the hints again when the content changes.
    QWidget window;
    auto* box = new QVBoxLayout(&window);
    auto* content = new QWidget;
    auto* contentBox = new QVBoxLayout(content);
    contentBox->addWidget(new QLabel(QStringLiteral("one")));
    auto* area2 = new MScrollArea(content, &window);
    box->addWidget(area2);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int before = area2->sizeHint().height();
    for (int i = 0; i < 5; ++i)
        contentBox->addWidget(new QLabel(QStringLiteral("more")));
    // Adding labels just posts a layout request, so the new hint is there only after events have
    // been handled. The next wait checks that the outer layout has picked it up as well.
    QTRY_VERIFY(area2->sizeHint().height() > before);
    QTRY_VERIFY(window.sizeHint().height() >= area2->sizeHint().height());
}

void TestMScrollArea::withoutContent()
{
    MScrollArea area(nullptr, nullptr);
    QVERIFY(!area.widget());
    // QSize(-1, -1) is Qt's way of saying that there is no hint, and -1 the same for
    // heightForWidth(), so a layout treats the empty area like a plain widget.
    QCOMPARE(area.minimumSizeHint(), QSize(-1, -1));
    QVERIFY(!area.hasHeightForWidth());
    QCOMPARE(area.heightForWidth(100), -1);
}

void TestMScrollArea::windowTitleFollowsContent()
{
    auto* first = new QWidget;
    first->setWindowTitle(QStringLiteral("First"));
    MScrollArea area(first, nullptr);
    QCOMPARE(area.windowTitle(), QStringLiteral("First"));
    first->setWindowTitle(QStringLiteral("First, renamed"));
    QCOMPARE(area.windowTitle(), QStringLiteral("First, renamed"));

    // Null clears the title and stops the mirroring but keeps the content.
    area.setWidget(nullptr);
    QCOMPARE(area.widget(), first);
    QCOMPARE(area.windowTitle(), QString());
    first->setWindowTitle(QStringLiteral("ignored"));
    QCOMPARE(area.windowTitle(), QString());

    auto* second = new QWidget;
    second->setWindowTitle(QStringLiteral("Second"));
    // Taken while the first content is still alive: setWidget() deletes it when the second one
    // replaces it, and the raw pointer may not be used after that.
    QPointer<QWidget> old = first;
    area.setWidget(second);
    QVERIFY(old.isNull());
    QCOMPARE(area.windowTitle(), QStringLiteral("Second"));
}

void TestMScrollArea::overshoot()
{
    MScrollArea area;
    // The first argument is for the vertical direction, the second for the horizontal one.
    area.setOvershoot(true, false);
    QScrollerProperties properties = QScroller::scroller(area.viewport())->scrollerProperties();
    QCOMPARE(properties.scrollMetric(QScrollerProperties::VerticalOvershootPolicy)
                 .value<QScrollerProperties::OvershootPolicy>(),
             QScrollerProperties::OvershootAlwaysOn);
    QCOMPARE(properties.scrollMetric(QScrollerProperties::HorizontalOvershootPolicy)
                 .value<QScrollerProperties::OvershootPolicy>(),
             QScrollerProperties::OvershootAlwaysOff);
    area.setOvershoot(false, true);
    // scrollerProperties() returns a copy, so it has to be read again to see the second call.
    properties = QScroller::scroller(area.viewport())->scrollerProperties();
    QCOMPARE(properties.scrollMetric(QScrollerProperties::VerticalOvershootPolicy)
                 .value<QScrollerProperties::OvershootPolicy>(),
             QScrollerProperties::OvershootAlwaysOff);
}

OC_TEST_MAIN(TestMScrollArea)
#include "tst_MScrollArea.moc"
