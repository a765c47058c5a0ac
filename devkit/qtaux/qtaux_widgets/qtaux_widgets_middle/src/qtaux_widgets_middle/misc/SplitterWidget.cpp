/*
 * Keeps up to two panes and, while both are present, a grip lying over their boundary. Every
 * change of a pane, an extent or the position ends in adjustWidgetsGeometry(), which works out the
 * clamped boundary afresh and places everything from it. A drag travels from the mouse watcher to
 * the grip, which emits a shift request; the splitter turns that into a new stored position, lays
 * out again and emits boundaryMoved. Setting, taking or destroying a pane creates or removes the
 * grip as needed.
 */
#include "qtaux_widgets_middle/misc/SplitterWidget.h"

#include "qtaux_widgets_base/common/MouseClickWatcher.h"

#include "qtaux_gui/DpiInfo.h"

#include <QDebug>
#include <QPainter>

SplitterWidget::SplitterWidget(QWidget* parent)
    : QWidget(parent)
{
    const DpiInfo dpi(this);
    m_boundaryExtentBefore = dpi.scaledX(8);
    m_boundaryExtentAfter = dpi.scaledX(8);
    m_firstWidgetMinimumExtent = dpi.scaledX(32);
    m_secondWidgetMinimumExtent = dpi.scaledX(32);
}

SplitterWidget::~SplitterWidget()
{
    // The panes are children and are deleted later, by the QWidget destructor. Without the
    // disconnect, their destroyed signals would call a slot of a splitter that is already torn
    // down.
    for (QWidget* widget : {m_firstWidget, m_secondWidget}) {
        if (widget)
            widget->disconnect(this);
    }
    m_firstWidget = nullptr;
    m_secondWidget = nullptr;
    m_boundaryWidget = nullptr;
}

void SplitterWidget::setOrientation(Qt::Orientation orientation)
{
    m_orientation = orientation;
    adjustWidgetsGeometry();
}

void SplitterWidget::setBoundaryExtentBefore(int extent)
{
    m_boundaryExtentBefore = extent;
    adjustWidgetsGeometry();
}

void SplitterWidget::setBoundaryExtentAfter(int extent)
{
    m_boundaryExtentAfter = extent;
    adjustWidgetsGeometry();
}

void SplitterWidget::setBoundaryExtentBefore(double extentDip)
{
    setBoundaryExtentBefore(int(DpiInfo(this).scaledX(extentDip)));
}

void SplitterWidget::setBoundaryExtentAfter(double extentDip)
{
    setBoundaryExtentAfter(int(DpiInfo(this).scaledX(extentDip)));
}

void SplitterWidget::setFirstWidgetMinimumExtent(int extent)
{
    m_firstWidgetMinimumExtent = extent;
    adjustWidgetsGeometry();
}

void SplitterWidget::setSecondWidgetMinimumExtent(int extent)
{
    m_secondWidgetMinimumExtent = extent;
    adjustWidgetsGeometry();
}

void SplitterWidget::setBoundaryPositionFromStart(bool fromStart)
{
    // The stored number is kept and read from the other end: 100 in a length of 300 moves the
    // boundary from 100 to 200.
    m_boundaryPositionFromStart = fromStart;
    adjustWidgetsGeometry();
}

void SplitterWidget::setBoundaryPosition(int position)
{
    m_boundaryPosition = position;
    adjustWidgetsGeometry();
    // Emitted on each call, even when clamping leaves the boundary where it was.
    emit boundaryMoved();
}

void SplitterWidget::setFirstWidget(QWidget* firstWidget)
{
    Q_ASSERT_X(firstWidget != nullptr, "SplitterWidget::setFirstWidget", "firstWidget != nullptr");
    // The slot must be empty: an earlier pane has to be taken out first. The splitter becomes the
    // new pane's parent and so its owner.
    Q_ASSERT_X(m_firstWidget == nullptr, "SplitterWidget::setFirstWidget", "m_firstWidget == nullptr");
    m_firstWidget = firstWidget;
    onWidgetSet(firstWidget);
}

void SplitterWidget::setSecondWidget(QWidget* secondWidget)
{
    Q_ASSERT_X(secondWidget != nullptr, "SplitterWidget::setSecondWidget", "secondWidget != nullptr");
    Q_ASSERT_X(m_secondWidget == nullptr, "SplitterWidget::setSecondWidget", "m_secondWidget == nullptr");
    m_secondWidget = secondWidget;
    onWidgetSet(secondWidget);
}

QWidget* SplitterWidget::takeFirstWidget(QWidget* newParent)
{
    QWidget* widget = m_firstWidget;
    if (!widget)
        return nullptr;
    // Cleared before the updates below, so that they remove the grip and give the other pane the
    // whole area.
    m_firstWidget = nullptr;
    disconnect(widget, &QObject::destroyed, this, &SplitterWidget::onWidgetDestroyed);
    // Ownership passes to the new parent, or to the caller if that is null. Qt hides a widget when
    // its parent changes, so it must be shown again.
    widget->setParent(newParent);
    updateBaseBoundaryWidgetIfRequired();
    adjustWidgetsGeometry();
    return widget;
}

QWidget* SplitterWidget::takeSecondWidget(QWidget* newParent)
{
    QWidget* widget = m_secondWidget;
    if (!widget)
        return nullptr;
    m_secondWidget = nullptr;
    disconnect(widget, &QObject::destroyed, this, &SplitterWidget::onWidgetDestroyed);
    widget->setParent(newParent);
    updateBaseBoundaryWidgetIfRequired();
    adjustWidgetsGeometry();
    return widget;
}

bool SplitterWidget::setBoundaryWidget(SplitterBoundaryBaseWidget* boundaryWidget)
{
    // On false the grip is not adopted and stays as the caller made it.
    if (!m_firstWidget || !m_secondWidget)
        return false;
    if (m_boundaryWidget)
        m_boundaryWidget->deleteLater();
    m_boundaryWidget = boundaryWidget;
    connect(boundaryWidget, &SplitterBoundaryBaseWidget::boundaryShiftRequested, this,
            &SplitterWidget::onBoundaryShiftRequested);
    boundaryWidget->show();
    adjustWidgetsGeometry();
    return true;
}

void SplitterWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    adjustWidgetsGeometry();
}

int SplitterWidget::length() const
{
    return m_orientation == Qt::Horizontal ? width() : height();
}

int SplitterWidget::boundaryPosition() const
{
    const int l = length();
    // INT_MIN means no position was ever set: the boundary sits in the middle and follows resizes,
    // without regard to the minimum extents.
    if (m_boundaryPosition == INT_MIN)
        return l / 2;
    // The position may be any stored number: measured from the end it is
    // worked out in 64 bits, and the clamp brings it back into the length.
    const qint64 p = m_boundaryPositionFromStart ? qint64(m_boundaryPosition) : qint64(l) - m_boundaryPosition;
    // With length 300 and minimums of 32, a position of 10 from the end gives 290, which is cut to
    // 268. If the length cannot hold both minimums, the first one wins: length 50 gives 32, not
    // 18.
    return int(std::max<qint64>(m_firstWidgetMinimumExtent, std::min<qint64>(p, l - m_secondWidgetMinimumExtent)));
}

void SplitterWidget::adjustWidgetsGeometry()
{
    const int w = width();
    const int h = height();
    // A lone pane fills the area, and the stored position waits for the second one.
    if (m_firstWidget && !m_secondWidget) {
        m_firstWidget->setGeometry(0, 0, w, h);
    } else if (m_secondWidget && !m_firstWidget) {
        m_secondWidget->setGeometry(0, 0, w, h);
    } else if (m_firstWidget && m_secondWidget) {
        const int c = boundaryPosition();
        if (m_orientation == Qt::Horizontal) {
            m_firstWidget->setGeometry(0, 0, c, h);
            m_secondWidget->setGeometry(c, 0, w - c, h);
        } else {
            m_firstWidget->setGeometry(0, 0, w, c);
            m_secondWidget->setGeometry(0, c, w, h - c);
        }
        if (m_boundaryWidget) {
            // The grip overlaps both panes: with the boundary at 150 and extents of 8 and 8 it
            // covers 142 to 158.
            const int extent = m_boundaryExtentBefore + m_boundaryExtentAfter;
            if (m_orientation == Qt::Horizontal)
                m_boundaryWidget->setGeometry(c - m_boundaryExtentBefore, 0, extent, h);
            else
                m_boundaryWidget->setGeometry(0, c - m_boundaryExtentBefore, w, extent);
        }
    }
}

void SplitterWidget::updateBaseBoundaryWidgetIfRequired()
{
    // The rule kept here is that a grip exists exactly while both panes do.
    const bool both = m_firstWidget && m_secondWidget;
    if (both && !m_boundaryWidget) {
        setBoundaryWidget(new SplitterBoundaryBaseWidget(this));
    } else if (!both && m_boundaryWidget) {
        m_boundaryWidget->deleteLater();
        m_boundaryWidget = nullptr;
    }
}

void SplitterWidget::onBoundaryShiftRequested(QPoint delta)
{
    const int d = m_orientation == Qt::Horizontal ? delta.x() : delta.y();
    // Starts from the clamped position, not the stored one, so a drag responds at once even if the
    // stored number lies far outside. Measured from the end the sign turns: length 300, boundary
    // 200 and a shift of 10 store 90, which puts the boundary at 210.
    if (m_boundaryPositionFromStart)
        setBoundaryPosition(boundaryPosition() + d);
    else
        setBoundaryPosition(length() - boundaryPosition() - d);
}

void SplitterWidget::onWidgetSet(QWidget* widget)
{
    widget->setParent(this);
    // Needed because setParent() hides the widget.
    widget->show();
    updateBaseBoundaryWidgetIfRequired();
    adjustWidgetsGeometry();
    // The unique connection keeps a repeated call from adding a second one.
    connect(widget, &QObject::destroyed, this, &SplitterWidget::onWidgetDestroyed, Qt::UniqueConnection);
}

void SplitterWidget::onWidgetDestroyed(QObject* object)
{
    // The signal comes from the QObject destructor, when the widget part is already gone, so the
    // pointer is compared and never used.
    if (object == m_firstWidget)
        m_firstWidget = nullptr;
    if (object == m_secondWidget)
        m_secondWidget = nullptr;
    updateBaseBoundaryWidgetIfRequired();
    adjustWidgetsGeometry();
}

SplitterBoundaryBaseWidget::SplitterBoundaryBaseWidget(SplitterWidget* splitter)
    : QWidget(splitter)
    , m_splitter(splitter)
{
    auto* watcher = new MouseClickWatcher(this);
    watcher->setHoverCursor(splitter->orientation() == Qt::Horizontal ? Qt::SplitHCursor : Qt::SplitVCursor);
    connect(watcher, &MouseClickWatcher::mouseLeftButtonPressedChanged, this,
            &SplitterBoundaryBaseWidget::onMouseLeftButtonPressedChanged);
    connect(watcher, &MouseClickWatcher::mousePositionChanged, this,
            &SplitterBoundaryBaseWidget::onMousePositionChanged);
}

void SplitterBoundaryBaseWidget::onMouseLeftButtonPressedChanged(const MouseClickWatcherEvent& event)
{
    // Receivers may delete the splitter, and this boundary with it.
    const QPointer<SplitterBoundaryBaseWidget> self(this);
    if (event.mouseButtonsPressed().testFlag(Qt::LeftButton)) {
        // Set before the signal, so receivers already see isDragging() as true; the release below
        // clears it first in the same way.
        m_dragAnchor = event;
        emit m_splitter->boundaryDraggingStarted();
    } else {
        m_dragAnchor = MouseClickWatcherEvent();
        emit m_splitter->boundaryDraggingFinished();
    }
    if (self)
        update();
}

void SplitterBoundaryBaseWidget::onMousePositionChanged(const MouseClickWatcherEvent& event)
{
    if (!event.mouseButtonsPressed().testFlag(Qt::LeftButton) || m_dragAnchor.isNull())
        return;
    // Global positions are needed because the grip itself moves with each shift, which would
    // change local ones under a resting mouse.
    const QPoint delta = event.mouseGlobalPosition() - m_dragAnchor.mouseGlobalPosition();
    // The watcher may report one position twice; only real moves shift.
    if (delta.isNull())
        return;
    qDebug() << "Splitter boundary shift" << delta;
    const QPointer<SplitterBoundaryBaseWidget> self(this);
    emit boundaryShiftRequested(delta);
    if (!self)
        return;
    // The next delta counts from here, so each stretch of movement is applied once.
    m_dragAnchor = event;
    update();
}

void SplitterBoundaryBaseWidget::paintEvent(QPaintEvent*)
{
    // The anchor doubles as the drag flag: the shade shows from press to release.
    if (m_dragAnchor.isNull())
        return;
    QPainter painter(this);
    painter.setOpacity(0.1);
    painter.fillRect(rect(), Qt::black);
}
