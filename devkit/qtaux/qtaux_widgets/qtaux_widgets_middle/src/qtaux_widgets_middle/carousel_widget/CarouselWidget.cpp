/*
 * Shows one page of a list at a time below an optional title bar, and switches pages at once or
 * with a slide. Requests to switch end in the two-argument setCurrentWidget(), which sets
 * m_currentIndex, emits currentChanged and then calls layOut(). That pass places the pages, shows
 * only the current one and brings the index back into range after a removal. Signal receivers may
 * delete the carousel, so code that goes on after an emit first checks a QPointer to itself.
 */
#include "qtaux_widgets_middle/carousel_widget/CarouselWidget.h"

#include "qtaux_widgets_middle/carousel_widget/CarouselWidgetTitleBar.h"
#include "qtaux_widgets_middle/carousel_widget/CarouselWidgetTransitionAnimator.h"

#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QApplication>
#include <QDebug>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QPixmap>

CarouselWidget::CarouselWidget(QWidget* parent)
    : QWidget(parent)
{
    // Queued because setCurrentWidget() emits before the layout pass; by the time the slot runs,
    // the new page has been shown and can take the focus.
    connect(this, &CarouselWidget::currentChanged, this, &CarouselWidget::focusCurrentWidget, Qt::QueuedConnection);
}

CarouselWidget::~CarouselWidget()
{
    // The pages are children and die in the QWidget destructor, after m_widgets is gone; the slot
    // must not run then.
    for (QWidget* widget : std::as_const(m_widgets))
        disconnect(widget, &QObject::destroyed, this, &CarouselWidget::onWidgetDestroyed);
}

void CarouselWidget::addWidget(QWidget* widget)
{
    if (m_widgets.contains(widget)) {
        qCritical() << "Already contains this widget.";
        return;
    }
    widget->setParent(this);
    m_widgets.append(widget);
    connect(widget, &QObject::destroyed, this, &CarouselWidget::onWidgetDestroyed);
    // A receiver of currentChanged may delete the carousel.
    const QPointer<CarouselWidget> self(this);
    // The first page becomes current by itself; later ones are only appended.
    if (m_widgets.size() == 1)
        setCurrentWidget(widget);
    if (self)
        emit widgetInserted(m_widgets.size() - 1);
}

void CarouselWidget::removeWidget(QWidget* widget)
{
    const int index = m_widgets.indexOf(widget);
    if (index < 0)
        return;
    // The layout pass no longer reaches a page that is off the list, so it has to be hidden here.
    widget->hide();
    m_widgets.removeAt(index);
    // No longer a page: its end (it stays a child) is none of the carousel's.
    disconnect(widget, &QObject::destroyed, this, &CarouselWidget::onWidgetDestroyed);
    // The layout pass may emit currentChanged, whose receiver may delete the carousel.
    const QPointer<CarouselWidget> self(this);
    layOut();
    if (self)
        emit widgetRemoved(index);
}

void CarouselWidget::onWidgetDestroyed(QObject* object)
{
    // The object is no longer a QWidget here: compare addresses only.
    const int index = m_widgets.indexOf(static_cast<QWidget*>(object));
    if (index < 0)
        return;
    m_widgets.removeAt(index);
    const QPointer<CarouselWidget> self(this);
    layOut();
    if (self)
        emit widgetRemoved(index);
}

CarouselWidgetTitleBar* CarouselWidget::titleBar() const
{
    return m_titleBar;
}

void CarouselWidget::setTitleBar(CarouselWidgetTitleBar* titleBar)
{
    Q_ASSERT_X(titleBar && titleBar->parent() == this, "CarouselWidget::setTitleBar",
               "the title bar must be a child of the carousel");
    // Setting the present bar again must not delete it.
    if (m_titleBar && m_titleBar != titleBar)
        delete m_titleBar;
    m_titleBar = titleBar;
    // A child added to a parent that is already visible stays hidden until it is shown.
    m_titleBar->show();
}

QWidget* CarouselWidget::currentWidget() const
{
    return widgetAt(m_currentIndex);
}

QWidget* CarouselWidget::previousWidget() const
{
    return m_currentIndex < 0 ? nullptr : widgetAt(m_currentIndex - 1);
}

QWidget* CarouselWidget::nextWidget() const
{
    // With no current page the index is -1, and without the test page 0 would count as the next
    // one.
    return m_currentIndex < 0 ? nullptr : widgetAt(m_currentIndex + 1);
}

QWidget* CarouselWidget::widgetAt(int index) const
{
    // Out of range gives null, which is how the callers notice either end of the list.
    return index >= 0 && index < m_widgets.size() ? m_widgets.at(index) : nullptr;
}

int CarouselWidget::indexOf(QWidget* widget) const
{
    return m_widgets.indexOf(widget);
}

int CarouselWidget::titleBarHeight() const
{
    return m_titleBar ? m_titleBar->height() : 0;
}

QRect CarouselWidget::pageRect() const
{
    const int top = titleBarHeight();
    // A carousel 300 high with a bar of 40 gives pages that start at 40 and are 260 high.
    return QRect(0, top, width(), height() - top);
}

void CarouselWidget::layOut()
{
    const int indexBefore = m_currentIndex;
    // With three pages and index 2 current, removing the last leaves two, so the index becomes 1.
    // An empty list gives -1.
    if (m_currentIndex < 0 || m_currentIndex >= m_widgets.size())
        m_currentIndex = m_widgets.size() - 1;
    if (m_titleBar)
        m_titleBar->setGeometry(0, 0, width(), m_titleBar->height());
    const QRect rect = pageRect();
    for (int i = 0; i < m_widgets.size(); ++i) {
        QWidget* page = m_widgets.at(i);
        page->setGeometry(rect);
        page->setVisible(i == m_currentIndex);
    }
    // Emitted last, since a receiver may delete the carousel. A switch by setCurrentWidget() has
    // already set the index, so it is not announced twice.
    if (m_currentIndex != indexBefore)
        emit currentChanged(m_currentIndex);
}

void CarouselWidget::setCurrentWidget(QWidget* widget)
{
    setCurrentWidget(widget, false);
}

void CarouselWidget::slideToWidget(QWidget* widget)
{
    setCurrentWidget(widget, true);
}

void CarouselWidget::setCurrentWidget(QWidget* widget, bool animate)
{
    if (!widget) {
        qCritical() << "Cannot set nullptr as a current widget";
        return;
    }
    const int index = m_widgets.indexOf(widget);
    if (index < 0) {
        qCritical() << "The new current widget must already be contained in this CarouselWidget.";
        return;
    }
    if (index == m_currentIndex)
        return;

    const QPointer<QWidget> previous = currentWidget();
    // The outgoing page is hidden by the layout pass below; take its picture now.
    const QPixmap previousSnapshot = animate && previous && previous->isVisible() ? WidgetUtil::grabWidget(previous) : QPixmap();
    QWidget* focusWidget = QApplication::focusWidget();
    // Focus within the outgoing page is given up before that page is hidden, and the input method
    // is closed if the focused widget was using it.
    if (previous && focusWidget && (focusWidget == previous || previous->isAncestorOf(focusWidget))) {
        if (focusWidget->inputMethodQuery(Qt::ImEnabled).toBool())
            QGuiApplication::inputMethod()->hide();
        focusWidget->clearFocus();
    }
    // Set before the signal, so receivers already get the new page from currentWidget(), though it
    // is not laid out yet.
    m_currentIndex = index;
    const QPointer<CarouselWidget> self(this);
    emit currentChanged(index);
    // A receiver may delete the carousel or its pages.
    if (!self)
        return;
    layOut();

    // Asked for again because a receiver may have switched or deleted pages in the meantime.
    QWidget* current = currentWidget();
    if (current && current != previous) {
        current->setFocus(Qt::OtherFocusReason);
        if (animate)
            CarouselWidgetTransitionAnimator::animate(previous, previousSnapshot, current, this);
    }
}

void CarouselWidget::slideForward()
{
    if (!currentWidget()) {
        qCritical() << "currentWidget() == nullptr";
        return;
    }
    if (!nextWidget()) {
        qCritical() << "nextWidget() == nullptr";
        return;
    }
    // Receivers veto by writing false through the pointer. It points to a local, so they must do
    // so during the emit, not through a queued connection.
    bool allow = true;
    const QPointer<CarouselWidget> self(this);
    emit leaveCurrentEvent(&allow);
    // A receiver may also have removed pages, so the neighbour is looked up again.
    if (!allow || !self || !nextWidget())
        return;
    slideToWidget(nextWidget());
}

void CarouselWidget::slideBackward()
{
    // Having no page to go back to is passed over quietly, whereas slideForward() logs the missing
    // neighbour.
    if (!currentWidget() || !previousWidget())
        return;
    bool allow = true;
    const QPointer<CarouselWidget> self(this);
    emit leaveCurrentEvent(&allow);
    if (!allow || !self || !previousWidget())
        return;
    slideToWidget(previousWidget());
}

void CarouselWidget::focusCurrentWidget()
{
    if (QWidget* current = currentWidget())
        current->setFocus();
}

void CarouselWidget::keyPressEvent(QKeyEvent* event)
{
    QWidget::keyPressEvent(event);
    const int key = event->key();
    if (key != Qt::Key_Back && key != Qt::Key_Forward)
        return;
    // Accepted for the cases handled below and ignored again at the end, so that a parent can
    // still use Back on the first page.
    event->accept();
    QInputMethod* inputMethod = QGuiApplication::inputMethod();
    // While the input method is open, the key only closes it; the page changes at the next press.
    if (inputMethod->isVisible() || inputMethod->isAnimating()) {
        inputMethod->hide();
        return;
    }
    if (key == Qt::Key_Back && previousWidget()) {
        slideBackward();
        return;
    }
    if (key == Qt::Key_Forward && nextWidget()) {
        slideForward();
        return;
    }
    event->ignore();
}

void CarouselWidget::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    // The carousel hands the focus on to its page and keeps the reason, so tabbing in still counts
    // as tabbing.
    if (QWidget* current = currentWidget())
        current->setFocus(event->reason());
}

void CarouselWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // The pages are not in a QLayout, so nothing else would fit them to the new size.
    layOut();
}

void CarouselWidget::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
}

QSize CarouselWidget::minimumSizeHint() const
{
    int width = 0;
    int height = 0;
    // Hidden pages count too, so the hint does not change with the current page. Hints of 200 x
    // 100 and 150 x 180 under a bar of 40 give 200 x 220.
    for (const QWidget* page : m_widgets) {
        const QSize hint = page->minimumSizeHint();
        width = qMax(width, hint.width());
        height = qMax(height, hint.height());
    }
    return QSize(width, titleBarHeight() + height);
}
