/*
 * Assembles one room's tab from its labels, badge and buttons, and paints the background they lie
 * on. The children follow the room's state themselves; the tab takes care of its fill, its frame,
 * hover and selection. Clicks do not change the look directly: they set the current room in the
 * view context, whose currentRoomChanged signal then repaints the tabs concerned. fillColor()
 * serves both the tab's paint and the typing dots, so the two match.
 */
#include "room_tab_pane/impl/RoomTab.h"

#include "room_tab_pane/impl/AcceptCallButton.h"
#include "room_tab_pane/impl/LeaveRoomButton.h"
#include "room_tab_pane/impl/NewMessagesIndicator.h"
#include "room_tab_pane/impl/RoomTabLabels.h"
#include "room_tab_pane/impl/RoomTabListLayout.h"
#include "room_tab_pane/impl/TypingIndicatorWidget.h"

#include "view_context/ViewContext.h"

#include "model_core/Model.h"
#include "model_core/ModelUtil.h"
#include "model_core/RoomPool.h"

#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/PaintUtil.h"

#include <QBoxLayout>
#include <QMouseEvent>
#include <QPainter>

namespace room_tab_pane_impl {

RoomTab::RoomTab(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
{
    if (viewContext->model()->roomPool()->roomByRoomId(roomId) == nullptr) {
        qCritical().noquote() << ModelUtil::roomNotFoundText(roomId);
        // Without its room the tab stays an empty widget, with no children, layout or connections,
        // so code using the child pointers has to allow for that.
        return;
    }
    // The paint fills the whole tab with an opaque colour: what lies below
    // need not be painted again when only a part of the tab changes (the
    // typing dots, many times a second).
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Created before the rows are laid out, since its height is read for the spacing at the end of
    // the first row.
    m_newMessagesIndicator = new NewMessagesIndicator(roomId, viewContext, this);
    m_roomNameLabel = new RoomNameLabel(roomId, viewContext, this);
    m_lastMessageTimeLabel = new LastMessageTimeLabel(roomId, viewContext, this);
    m_leaveRoomButton = new LeaveRoomButton(roomId, viewContext, this);
    m_typingIndicatorWidget = new TypingIndicatorWidget(roomId, viewContext, this);
    // The dots lie on the tab's plain fill: they paint it themselves, so
    // that their frames do not repaint the tab.
    m_typingIndicatorWidget->setBackdrop([this] { return fillColor(); });
    m_lastMessageTextLabel = new LastMessageTextLabel(roomId, viewContext, this);
    m_acceptCallButton = new AcceptCallButton(roomId, viewContext, this);

    auto* layout = new RoomTabLayout(this);
    auto* firstRow = new QHBoxLayout;
    firstRow->addWidget(m_newMessagesIndicator, 0, Qt::AlignVCenter);
    // Stretch 1 gives the name all spare width and pushes the time and the leave button to the
    // right.
    firstRow->addWidget(m_roomNameLabel, 1, Qt::AlignVCenter);
    firstRow->addWidget(m_lastMessageTimeLabel, 0, Qt::AlignVCenter);
    firstRow->addWidget(m_leaveRoomButton, 0, Qt::AlignVCenter);
    // The height is read once, here; a later resize of the badge does not change the gap.
    firstRow->addSpacing(m_newMessagesIndicator->height());
    layout->addLayout(firstRow, 0);
    auto* secondRow = new QHBoxLayout;
    secondRow->addItem(m_typingIndicatorWidget->makeLayoutItem());
    secondRow->addWidget(m_lastMessageTextLabel, 1);
    layout->addLayout(secondRow, 0);
    layout->addWidget(m_acceptCallButton, 0, Qt::AlignHCenter);

    connect(viewContext, &ViewContext::currentRoomChanged, this, &RoomTab::onCurrentRoomChanged);
    connect(MPalette::fromObject(this), &MPalette::changed, this, qOverload<>(&QWidget::update));
}

// Goes by layout position, so the answer changes when tabs are reordered. False without a parent
// or layout, with an empty layout, or when the first item is no widget.
bool RoomTab::isFirstInLayout() const
{
    const QWidget* parent = parentWidget();
    if (parent == nullptr || parent->layout() == nullptr || parent->layout()->count() == 0)
        return false;
    return parent->layout()->itemAt(0)->widget() == this;
}

QColor RoomTab::fillColor() const
{
    const MPalette* palette = MPalette::fromObject(this);
    // The accent marks the current room; stateColor() then varies either base for the disabled and
    // hovered states.
    const QColor base = m_roomId == m_viewContext->currentRoomId() ? palette->accent() : palette->bg(1);
    return palette->stateColor(base, isEnabled(), underMouse(), false);
}

void RoomTab::onCurrentRoomChanged(qint64 currentRoomId, qint64 oldCurrentRoomId)
{
    // Just the tab losing the selection and the one gaining it repaint, however many rooms there
    // are.
    if (currentRoomId == m_roomId || oldCurrentRoomId == m_roomId)
        update();
}

void RoomTab::mousePressEvent(QMouseEvent* event)
{
    // Other buttons stop here, since the event stays accepted. A left press goes on to QWidget,
    // whose handler ignores it, so the parent gets it too.
    if (event->button() != Qt::LeftButton)
        return;
    m_viewContext->setCurrentRoomId(m_roomId);
    QWidget::mousePressEvent(event);
}

void RoomTab::enterEvent(QEnterEvent* event)
{
    QWidget::enterEvent(event);
    // The fill depends on underMouse(), so entering and leaving each need a repaint.
    update();
}

void RoomTab::leaveEvent(QEvent* event)
{
    QWidget::leaveEvent(event);
    update();
}

void RoomTab::paintEvent(QPaintEvent*)
{
    if (m_viewContext->model()->roomPool()->roomByRoomId(m_roomId) == nullptr) {
        qCritical().noquote() << ModelUtil::roomNotFoundText(m_roomId);
        return;
    }
    QPainter painter(this);
    painter.fillRect(rect(), fillColor());
    // Each tab draws its bottom and right line; the bottom line of the tab above serves as this
    // one's top. Only the first tab has nothing above it and adds its own, so lines between tabs
    // are not doubled.
    Qt::Edges edges = Qt::BottomEdge | Qt::RightEdge;
    if (isFirstInLayout())
        edges |= Qt::TopEdge;
    PaintUtil::drawFrameEdges(MPalette::fromObject(this)->shade2(), edges, &painter);
}

void RoomTab::changeEvent(QEvent* event)
{
    // A new font or style changes the tab's hints before its layout knows.
    RoomTabListLayout::markChanged(this);
    QWidget::changeEvent(event);
}

void RoomTab::contextMenuEvent(QContextMenuEvent*)
{
    // Selects the room first, so that the menu belongs to the chat the operator sees, as with a
    // left click.
    m_viewContext->setCurrentRoomId(m_roomId);
    auto* menu = new RoomTabContextMenu(m_roomId, m_viewContext, this);
    menu->popup();
}

} // namespace room_tab_pane_impl
