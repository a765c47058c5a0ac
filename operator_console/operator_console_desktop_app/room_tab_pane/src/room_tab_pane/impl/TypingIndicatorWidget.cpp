#include "room_tab_pane/impl/TypingIndicatorWidget.h"

#include "view_context/ViewContext.h"

#include "config/RoomTabPaneConfig.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/model_events/RoomModelEvents.h"

#include "application_config_core/Profile.h"
#include "application_config_core/ProfileUpdatedEvent.h"
#include "qtaux_widgets_middle/misc/TypingIndicator.h"

#include "qtaux_core/time/TurnCoalescer.h"
#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/HslFilter.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/common/ShownWork.h"

#include <QHBoxLayout>
#include <QWidgetItem>

namespace room_tab_pane_impl {

namespace typing_indicator_widget_cpp {

    // The dots' place in their row. Without dots it is empty, as a hidden
    // widget's place is (no size, no spacing beside it), and the widget gets
    // no area, so that neither it nor its dots are seen.
    class DotsItem : public QWidgetItem
    {
    public:
        explicit DotsItem(TypingIndicatorWidget* dots)
            : QWidgetItem(dots)
            , m_dots(dots)
        {
        }

        bool isEmpty() const override { return !m_dots->showsDots() || QWidgetItem::isEmpty(); }

        void setGeometry(const QRect& rect) override
        {
            if (m_dots->showsDots())
                QWidgetItem::setGeometry(rect);
            else if (!QWidgetItem::isEmpty())
                m_dots->setGeometry(QRect(rect.topLeft(), QSize(0, 0)));
        }

    private:
        TypingIndicatorWidget* m_dots;
    };

} // namespace typing_indicator_widget_cpp

TypingIndicatorWidget::TypingIndicatorWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_roomId(roomId)
    , m_viewContext(viewContext)
    , m_shownAdjustment(new ShownWork(this, parent, [this] { adjust(); }))
    , m_adjustment(new TurnCoalescer(this, [this] { m_shownAdjustment->request(); }))
{
    connect(viewContext, &ViewContext::currentRoomChanged, this, [this](qint64 currentRoomId, qint64 oldRoomId) {
        if (currentRoomId == m_roomId || oldRoomId == m_roomId)
            scheduleAdjust();
    });
    connect(viewContext->profile(), &Profile::profileUpdated, this, [this](const ProfileUpdatedEvent& event) {
        if (RoomTabPaneConfig::getFrom(event.oldConfigSections()).showPartyTypingIcon()
            != RoomTabPaneConfig::getFrom(event.newConfigSections()).showPartyTypingIcon())
            scheduleAdjust();
    });
    viewContext->model()->connectRoomEvents(m_roomId, this, [this](const ModelEvent& event) {
        if (event.type() == ModelEventType::TypingNickNamesUpdatedModelEvent
            && static_cast<const TypingNickNamesUpdatedModelEvent&>(event).roomId() == m_roomId)
            scheduleAdjust();
    });
    adjust();
}

void TypingIndicatorWidget::setBackdrop(std::function<QColor()> backdrop)
{
    m_backdrop = std::move(backdrop);
    if (m_typingIndicator != nullptr)
        m_typingIndicator->setBackdrop(m_backdrop);
}

void TypingIndicatorWidget::scheduleAdjust()
{
    m_adjustment->request();
}

QColor TypingIndicatorWidget::dotColor() const
{
    if (m_viewContext->currentRoomId() == m_roomId)
        return QColor(Qt::white);
    const MPalette* palette = MPalette::fromObject(this);
    return palette->isDark() ? HslFilter(0, 0, 50).apply(palette->accent()) : palette->accent();
}

QLayoutItem* TypingIndicatorWidget::makeLayoutItem()
{
    return new typing_indicator_widget_cpp::DotsItem(this);
}

void TypingIndicatorWidget::adjust()
{
    // A left room's tab lives on until its deferred deletion and may still
    // hear that the current room moved away from it: nothing to show.
    const Room* room = m_viewContext->model()->roomPool()->roomByRoomId(m_roomId);
    if (room == nullptr)
        return;
    const bool showsDots = RoomTabPaneConfig::getFrom(m_viewContext->profile()).showPartyTypingIcon()
        && !room->typingNickNames().isEmpty();
    if (showsDots) {
        // The dots are made with the first typing and kept: a typist's start
        // or stop costs the row's layout and no more.
        if (m_typingIndicator == nullptr)
            makeDots();
        if (!m_showsDots)
            m_typingIndicator->setFixedSize(DpiInfo(this).scaled(QSize(21, 6)));
        const QColor color = dotColor();
        if (m_typingIndicator->color() != color)
            m_typingIndicator->setColor(color);
    }
    if (showsDots == m_showsDots)
        return;
    m_showsDots = showsDots;
    // The widget stays shown and its row's item gives it its place or none:
    // a show would ask the window system where the pointer is, for the
    // enter and leave events of the widgets under it.
    updateGeometry();
}

void TypingIndicatorWidget::makeDots()
{
    m_typingIndicator = new TypingIndicator(this);
    if (m_backdrop)
        m_typingIndicator->setBackdrop(m_backdrop);
    auto* box = new QHBoxLayout(this);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(m_typingIndicator, 0);
}

} // namespace room_tab_pane_impl
