/*
 * Puts the Talker and Monitor sections into a vertical splitter and keeps the boundary between
 * them in the profile's preferences. The boundary is restored at construction and whenever the
 * Talker section is switched on or off, and it is saved on destruction.
 */
#include "room_tab_pane/impl/RoomTabPaneImpl.h"

#include "view_context/ViewContext.h"

#include "application_config_core/Profile.h"
#include "qtaux_widgets_base/ui_prefs/UiPrefs.h"

#include "qtaux_gui/DpiInfo.h"

#include <climits>

namespace room_tab_pane_impl {

namespace room_tabs_splitter_cpp {

    UiPrefs splitterPrefs(ViewContext* viewContext)
    {
        return UiPrefs(viewContext->profile()->profileName(), QStringLiteral("RoomTabsSplitter"));
    }

    const QString kPreferableMasterExtent = QStringLiteral("PreferableMasterExtent");

} // namespace room_tabs_splitter_cpp

RoomTabsSplitter::RoomTabsSplitter(ViewContext* viewContext, QWidget* parent)
    : SplitterWidget(parent)
    , m_viewContext(viewContext)
    , m_talkerSectionWidget(new RoomTabsSectionWidget(viewContext, RoomRelationType::Talker, this))
    , m_monitorSectionWidget(new RoomTabsSectionWidget(viewContext, RoomRelationType::Monitor, this))
{
    setOrientation(Qt::Vertical);
    setBoundaryExtentBefore(4.0);
    setBoundaryExtentAfter(4.0);
    setFirstWidget(m_talkerSectionWidget);
    setSecondWidget(m_monitorSectionWidget);
    // Equals the fixed header height set in RoomTabsSectionWidget, so that the minimum extent
    // leaves room for the header; the two numbers must change together.
    const int headerHeight = DpiInfo(this).scaledY(40);
    setFirstWidgetMinimumExtent(headerHeight);
    setSecondWidgetMinimumExtent(headerHeight);
    connect(m_talkerSectionWidget, &RoomTabsSectionWidget::stateChanged, this, &RoomTabsSplitter::loadState);
    loadState();
}

RoomTabsSplitter::~RoomTabsSplitter()
{
    saveState();
}

void RoomTabsSplitter::loadState()
{
    using namespace room_tabs_splitter_cpp;
    // Here -1 stands for nothing stored, and the boundary is then left as it is.
    const int value = splitterPrefs(m_viewContext).loadInt(kPreferableMasterExtent, -1);
    if (value == -1)
        return;
    // With 200 stored, an expanded Talker section gets 200 and a collapsed one 0.
    setBoundaryPosition(m_talkerSectionWidget->isExpanded() ? value : 0);
}

void RoomTabsSplitter::saveState()
{
    using namespace room_tabs_splitter_cpp;
    // Saving while collapsed would overwrite the position that the section should return to when
    // expanded.
    if (m_talkerSectionWidget->isExpanded())
        splitterPrefs(m_viewContext).saveInt(kPreferableMasterExtent, storedBoundaryPosition());
}

} // namespace room_tab_pane_impl
