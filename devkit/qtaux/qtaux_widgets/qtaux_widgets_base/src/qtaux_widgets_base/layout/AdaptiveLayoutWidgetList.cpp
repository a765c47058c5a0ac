/*
 * Keeps a list of widgets in a grid that is torn down and rebuilt whenever the list changes or the
 * widget is resized. These paths meet in relayout(), which counts how many widgets fit side by
 * side, limits that to the maximum and fills the grid row by row. The list methods also call
 * updateGeometry(), so that an outer layout asks for sizeHint() again.
 */
#include "qtaux_widgets_base/layout/AdaptiveLayoutWidgetList.h"

#include "qtaux_gui/DpiInfo.h"

#include <QGridLayout>

#include <algorithm>

AdaptiveLayoutWidgetList::AdaptiveLayoutWidgetList(int maximumColumns, QWidget* parent)
    : QWidget(parent)
    , m_maximumColumns(std::max(1, maximumColumns))
{
}

int AdaptiveLayoutWidgetList::spacing() const
{
    return DpiInfo(this).scaledX(8);
}

void AdaptiveLayoutWidgetList::addWidgets(const QList<QWidget*>& widgets)
{
    for (QWidget* widget : widgets) {
        if (!m_widgets.contains(widget))
            m_widgets.append(widget);
    }
    relayout();
    updateGeometry();
}

void AdaptiveLayoutWidgetList::setWidgets(const QList<QWidget*>& widgets)
{
    for (QWidget* widget : std::as_const(m_widgets)) {
        if (!widgets.contains(widget))
            widget->deleteLater();
    }
    m_widgets = widgets;
    relayout();
    updateGeometry();
}

void AdaptiveLayoutWidgetList::clear()
{
    qDeleteAll(m_widgets);
    m_widgets.clear();
    relayout();
    updateGeometry();
}

QSize AdaptiveLayoutWidgetList::sizeHint() const
{
    if (m_widgets.isEmpty())
        return QWidget::sizeHint();
    int widest = 0;
    for (const QWidget* widget : m_widgets)
        widest = std::max(widest, widget->sizeHint().width());
    // Asks for room for the full number of columns, each as wide as the widest widget: three
    // columns of 100 with a spacing of 8 make 316.
    return QSize(widest * m_maximumColumns + (m_maximumColumns - 1) * spacing(), QWidget::sizeHint().height());
}

void AdaptiveLayoutWidgetList::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    relayout();
}

void AdaptiveLayoutWidgetList::relayout()
{
    // A widget takes no second layout while it has one, so the old grid must go first. Deleting it
    // leaves its widgets alive.
    delete layout();
    m_columnCount = 0;
    if (m_widgets.isEmpty())
        return;
    // A trial row finds how many widgets fit side by side: the width a box
    // layout without margins would ask for them.
    int counted = 0;
    int rowWidth = 0;
    for (QWidget* widget : std::as_const(m_widgets)) {
        widget->setParent(this);
        const int hint = widget->sizeHint().expandedTo(widget->minimumSize()).boundedTo(widget->maximumSize()).width();
        const int next = counted == 0 ? hint : rowWidth + spacing() + hint;
        if (next > width())
            break;
        rowWidth = next;
        ++counted;
    }
    // One column remains even if the first widget is too wide, which also keeps the division below
    // away from zero. With two columns, the widget at index 3 lands in row 1, column 1.
    m_columnCount = std::clamp(counted, 1, m_maximumColumns);
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(spacing());
    for (int i = 0; i < m_widgets.size(); ++i) {
        grid->addWidget(m_widgets.at(i), i / m_columnCount, i % m_columnCount);
        m_widgets.at(i)->show();
    }
}
