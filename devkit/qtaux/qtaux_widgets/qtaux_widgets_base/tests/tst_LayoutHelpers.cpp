/*
 * Checks helpers whose result depends on their neighbours or on the room at hand. Sizes are set
 * directly and most results are read back at once, while the fitter's answer to a later resize is
 * awaited. The expected numbers follow from fixed hints and minimum sizes, so fonts and styles
 * have no part in them.
 */
#include "qtaux_widgets_base/layout/AdaptiveLayoutWidgetList.h"
#include "qtaux_widgets_base/layout/HSpacerItem.h"
#include "qtaux_widgets_base/layout/LayoutFitter.h"

#include "MessageCapture.h"
#include "OcTest.h"

#include <QBoxLayout>
#include <QLabel>
#include <QTest>

namespace tst_layout_helpers_cpp {

class FixedHint : public QWidget
{
public:
    explicit FixedHint(QSize hint)
        : m_hint(hint)
    {
    }
    QSize sizeHint() const override { return m_hint; }

private:
    QSize m_hint;
};

} // namespace tst_layout_helpers_cpp

using tst_layout_helpers_cpp::FixedHint;

// The small layout helpers: the vanishing spacer, the adaptive list and the fitter.
class TestLayoutHelpers : public QObject
{
    Q_OBJECT

private slots:
    void spacerFollowsNextWidget();
    void spacerAtEndAndBeforeLayout();
    void adaptiveColumns();
    void adaptiveMinimumOneColumn();
    void fitterPicksFirstThatFits();
};

void TestLayoutHelpers::spacerFollowsNextWidget()
{
    QWidget host;
    auto* layout = new QHBoxLayout(&host);
    auto* spacer = new HSpacerItem(30, layout);
    // The spacer gets the layout in its constructor to look up what follows it, but it must still
    // be added like other items.
    layout->addItem(spacer);
    auto* label = new QLabel(QStringLiteral("after"), &host);
    layout->addWidget(label);
    host.show();
    QCOMPARE(spacer->sizeHint(), QSize(30, 1));
    label->hide();
    QCOMPARE(spacer->sizeHint(), QSize(0, 0));
    label->show();
    QCOMPARE(spacer->sizeHint(), QSize(30, 1));
}

void TestLayoutHelpers::spacerAtEndAndBeforeLayout()
{
    QWidget host;
    auto* layout = new QHBoxLayout(&host);
    auto* last = new HSpacerItem(12, layout);
    layout->addItem(last);
    // With nothing after it the spacer keeps its width. Only a hidden widget that follows makes it
    // vanish.
    QVERIFY(last->isSpacingRequired());
    // Without a layout there is nothing to separate. No layout owns this one, so it can live on
    // the stack.
    HSpacerItem loose(12, nullptr);
    QVERIFY(!loose.isSpacingRequired());
    auto* beforeLayout = new HSpacerItem(12, layout);
    layout->insertItem(0, beforeLayout);
    QVERIFY(beforeLayout->isSpacingRequired());
}

void TestLayoutHelpers::adaptiveColumns()
{
    AdaptiveLayoutWidgetList list(3);
    QList<QWidget*> widgets;
    for (int i = 0; i < 4; ++i)
        widgets << new FixedHint(QSize(100, 30));
    list.addWidgets(widgets);
    list.resize(250, 100);
    list.show();
    // Two columns need 100 + 8 + 100 = 208 and fit into 250, while three need 316 and do not.
    QCOMPARE(list.columnCount(), 2);
    // The hint asks for the full three columns, whatever the current width allows.
    QCOMPARE(list.sizeHint().width(), 3 * 100 + 2 * 8);
    list.resize(400, 100);
    QCOMPARE(list.columnCount(), 3);
    // Narrower than a single widget, yet one column always remains.
    list.resize(50, 100);
    QCOMPARE(list.columnCount(), 1);
}

void TestLayoutHelpers::adaptiveMinimumOneColumn()
{
    // A maximum of 0 is raised to 1, so there is always a column to put widgets in.
    AdaptiveLayoutWidgetList list(0);
    QCOMPARE(list.maximumColumns(), 1);
    list.addWidgets({new FixedHint(QSize(10, 10)), new FixedHint(QSize(10, 10))});
    list.resize(300, 50);
    list.show();
    QCOMPARE(list.columnCount(), 1);
    list.clear();
    QVERIFY(list.widgets().isEmpty());
}

void TestLayoutHelpers::fitterPicksFirstThatFits()
{
    QWidget widget;
    auto* layout = new QHBoxLayout(&widget);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* filler = new QWidget(&widget);
    layout->addWidget(filler);
    // Each variant is a function that gives the filler a minimum width. The pointer is captured by
    // value, so the functions stay usable after this line.
    const auto variant = [filler](int width) { return [filler, width] { filler->setMinimumSize(width, 20); }; };
    // The width must be set before the fitter is built, as it chooses during construction: 600
    // does not fit into 450, 400 does, so index 1 is applied.
    widget.resize(450, 100);
    auto* fitter = new LayoutFitter({variant(600), variant(400), variant(250)}, &widget);
    QCOMPARE(fitter->appliedVariant(), 1);
    // The minimum comes from the narrowest variant and not from the applied one, or the widget
    // could never shrink far enough to reach it.
    QCOMPARE(widget.minimumWidth(), 250);
    QCOMPARE(fitter->preferredSize(), QSize(600, 20));
    widget.resize(700, 100);
    widget.show();
    QTRY_COMPARE(fitter->appliedVariant(), 0);
}

OC_TEST_MAIN(TestLayoutHelpers)

#include "tst_LayoutHelpers.moc"
