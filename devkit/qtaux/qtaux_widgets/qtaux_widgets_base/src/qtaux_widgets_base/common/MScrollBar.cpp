/*
 * Supplies a thin, translucent scroll bar whose colour is worked out each time a style option is
 * filled in. Hover and press changes from the MouseClickWatcher lead to updateSize(), whose
 * closing update() brings the new state to the screen. When the parent is a scroll area, the bar
 * also filters that area's events and sizes its viewport on a resize.
 */
#include "qtaux_widgets_base/common/MScrollBar.h"

#include "qtaux_widgets_base/common/MouseClickWatcher.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"

#include <QAbstractScrollArea>
#include <QDebug>
#include <QEvent>
#include <QHeaderView>
#include <QStyleOptionSlider>
#include <QTableView>

MScrollBar::MScrollBar(QWidget* parent)
    : MScrollBar(Qt::Vertical, parent)
{
}

MScrollBar::MScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent)
    , m_mouseClickWatcher(new MouseClickWatcher(this))
    , m_opacity(0.125)
{
    m_mouseClickWatcher->setQtEventsInterpreterEnabled(true);
    connect(m_mouseClickWatcher, &MouseClickWatcher::mouseOverTargetEnteredOrLeaved, this, &MScrollBar::updateSize);
    connect(m_mouseClickWatcher, &MouseClickWatcher::mouseLeftButtonPressedChanged, this, &MScrollBar::updateSize);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAutoFillBackground(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    updateSize();
    if (auto* area = qobject_cast<QAbstractScrollArea*>(parent))
        area->installEventFilter(this);
}

void MScrollBar::setColor(const QColor& color)
{
    m_color = color;
    update();
}

// The active state adds 0.125 on top of this value, so 0.875 already gives a fully opaque bar
// under the mouse.
void MScrollBar::setOpacity(double opacity)
{
    m_opacity = opacity;
    update();
}

void MScrollBar::updateSize()
{
    const int thickness = DpiInfo(this).scaledX(8);
    if (orientation() == Qt::Vertical)
        setFixedWidth(thickness);
    else
        setFixedHeight(thickness);
    update();
}

bool MScrollBar::isActive() const
{
    // The pressed state counts too, so a drag that leaves the thin bar keeps it highlighted.
    return m_mouseClickWatcher->isMouseOverTarget() || m_mouseClickWatcher->isMouseLeftButtonPressed();
}

void MScrollBar::initStyleOption(QStyleOptionSlider* option) const
{
    QScrollBar::initStyleOption(option);
    const bool active = isActive();
    option->state.setFlag(QStyle::State_MouseOver, active);
    const double opacity = m_opacity + (active ? 0.125 : 0.0);
    QColor color = m_color;
    // Without a colour from setColor() the bar contrasts with the governing palette, looked up
    // anew here so that a switch between light and dark needs no extra handling.
    if (!color.isValid())
        color = MPalette::fromObject(this)->isDark() ? QColor(Qt::white) : QColor(Qt::black);
    // Replaces any alpha the colour had. At the default opacity, 255 * 0.125 rounds to 32 when
    // idle and 255 * 0.25 to 64 when active.
    color.setAlpha(qRound(255 * opacity));
    option->palette.setColor(QPalette::All, QPalette::Button, color);
}

bool MScrollBar::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::Resize)
        return QScrollBar::eventFilter(watched, event);
    auto* area = qobject_cast<QAbstractScrollArea*>(watched);
    if (!area) {
        qCritical() << "QScrollArea expected" << Q_FUNC_INFO << __FILE__ << __LINE__;
        return QScrollBar::eventFilter(watched, event);
    }
    // The frame is taken off both sides, and nothing is taken off for the scroll bars. An area of
    // 300 by 200 with a frame width of 1 wants 298 by 198; a table with a header 24 high wants 298
    // by 174.
    const int frame = 2 * area->frameWidth();
    QSize wanted = area->size() - QSize(frame, frame);
    if (auto* table = qobject_cast<QTableView*>(area))
        wanted.rheight() -= table->horizontalHeader()->height();
    QWidget* viewport = area->viewport();
    if (viewport->size() != wanted)
        viewport->resize(wanted);
    // The base filter does not consume the event, so the area still handles its own resize
    // afterwards.
    return QScrollBar::eventFilter(watched, event);
}
