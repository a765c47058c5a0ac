/*
 * Builds one collapsible section of the pane: a header switch above a scrolled list of the rooms
 * of one relation type. Model events refresh the room count in the header, and a room that arrives
 * as Talker, or turns from Monitor to Talker, switches the section on. The on/off state is read
 * from the profile's preferences at the end of construction and written back in the destructor.
 */
#include "room_tab_pane/impl/RoomTabPaneImpl.h"

#include "room_tab_pane/impl/RoomTabListWidget.h"
#include "room_tab_pane/impl/RoomTabPanePhrases.h"
#include "room_tab_pane/impl/RoomTabsSectionHeaderSwitch.h"

#include "view_context/ViewContext.h"

#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/model_events/RoomModelEvents.h"

#include "application_config_core/Profile.h"
#include "qtaux_widgets_base/ui_prefs/UiPrefs.h"

#include "qtaux_gui/DpiInfo.h"

#include <QVBoxLayout>

namespace room_tab_pane_impl {

namespace room_tabs_section_widget_cpp {

    // Both sections share this name within a profile; uiPrefsName() keeps their keys apart.
    UiPrefs sectionPrefs(ViewContext* viewContext)
    {
        return UiPrefs(viewContext->profile()->profileName(), QStringLiteral("RoomTabsSectionHeaderSwitch"));
    }

} // namespace room_tabs_section_widget_cpp

RoomTabsSectionWidget::RoomTabsSectionWidget(ViewContext* viewContext, const RoomRelationType& relationType,
                                             RoomTabsSplitter* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_relationType(relationType)
    , m_headerSwitch(new RoomTabsSectionHeaderSwitch(this))
    , m_roomTabListWidget(new RoomTabListWidget(viewContext, relationType, this))
{
    auto* scrollArea = new RoomTabPaneScrollArea(m_roomTabListWidget, this);
    // Set before the target is attached, so that the scroll area starts out visible; loadState()
    // below may still switch it off.
    m_headerSwitch->setChecked(true);
    m_headerSwitch->setMargins(QMargins(8, 8, 8, 8));
    m_headerSwitch->setTarget(scrollArea);
    m_headerSwitch->setFixedHeight(DpiInfo(this).scaledY(40));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setAlignment(Qt::AlignTop);
    layout->setSpacing(0);
    layout->addWidget(m_headerSwitch, 0);
    layout->addWidget(scrollArea, 0);
    connect(viewContext->model(), &Model::modelEvent, this, &RoomTabsSectionWidget::onModelEvent);
    // The splitter connects to stateChanged only after this constructor has returned, so it does
    // not hear the change that loadState() may cause and has to load its own state once itself.
    connect(m_headerSwitch, &MCheckBox::toggled, this, &RoomTabsSectionWidget::stateChanged);
    updateHeaderText();
    loadState();
}

RoomTabsSectionWidget::~RoomTabsSectionWidget()
{
    // The header switch is a child widget, deleted only by the base class destructor, so it can
    // still be read here. The view context and its profile must outlive the section.
    saveState();
}

bool RoomTabsSectionWidget::isExpanded() const
{
    return m_headerSwitch->isChecked();
}

void RoomTabsSectionWidget::updateHeaderText()
{
    const int count = m_viewContext->model()->roomPool()->roomCount(m_relationType);
    QString text = m_relationType == RoomRelationType::Talker ? RoomTabPanePhrases::myChats()
                                                              : RoomTabPanePhrases::monitoredChats();
    // Three rooms add " (3)" to the title; with no rooms the title stands alone.
    if (count != 0)
        text += QStringLiteral(" (%1)").arg(count);
    m_headerSwitch->setText(text);
}

void RoomTabsSectionWidget::onModelEvent(const ModelEvent& event)
{
    switch (event.type().value()) {
    case ModelEventType::RoomDeletedModelEvent:
        updateHeaderText();
        break;
    case ModelEventType::RoomCreatedModelEvent:
        onRoomCreatedModelEvent(static_cast<const RoomCreatedModelEvent&>(event));
        break;
    case ModelEventType::RoomRelationTypeChangedModelEvent:
        onRoomRelationTypeChangedModelEvent(static_cast<const RoomRelationTypeChangedModelEvent&>(event));
        break;
    default:
        break;
    }
}

void RoomTabsSectionWidget::expand()
{
    if (!m_headerSwitch->isChecked())
        m_headerSwitch->setChecked(true);
}

void RoomTabsSectionWidget::onRoomCreatedModelEvent(const RoomCreatedModelEvent& event)
{
    // The lookup can give null, in which case the section is not switched on but the count is
    // still refreshed.
    const Room* room = m_viewContext->model()->roomPool()->roomByRoomId(event.roomId());
    if (room != nullptr && room->relationType() == RoomRelationType::Talker)
        expand();
    updateHeaderText();
}

void RoomTabsSectionWidget::onRoomRelationTypeChangedModelEvent(const RoomRelationTypeChangedModelEvent& event)
{
    // Only a move from Monitor to Talker opens the section; other changes of relation just alter
    // the count.
    if (event.oldRelationType() == RoomRelationType::Monitor && event.newRelationType() == RoomRelationType::Talker)
        expand();
    updateHeaderText();
}

QString RoomTabsSectionWidget::uiPrefsName() const
{
    // The key is built from the name of the relation type, so a changed name would lose the stored
    // state.
    return m_relationType.name() + QStringLiteral("-IsChecked");
}

void RoomTabsSectionWidget::loadState()
{
    using namespace room_tabs_section_widget_cpp;
    // The section is on when nothing is stored. A stored off state reaches the scroll area through
    // the switch's toggled signal.
    m_headerSwitch->setChecked(sectionPrefs(m_viewContext).loadBool(uiPrefsName(), true));
}

void RoomTabsSectionWidget::saveState()
{
    using namespace room_tabs_section_widget_cpp;
    sectionPrefs(m_viewContext).saveBool(uiPrefsName(), m_headerSwitch->isChecked());
}

} // namespace room_tab_pane_impl
