/*
 * Builds a menu with a single action and, when it is triggered, asks the view's profile to show
 * its options at the map's page.
 */
#include "geo_location_map_view/impl/ContextMenu.h"

#include "geo_location_map_view/impl/GeoLocationMapOptionsPage.h"
#include "geo_location_map_view/impl/GeoLocationMapViewImpl.h"
#include "geo_location_map_view/impl/GeoMapViewPhrases.h"

#include "application_config_core/Profile.h"

#include <QAction>
#include <QDebug>

namespace geo_location_map_view_impl {

ContextMenu::ContextMenu(GeoLocationMapViewImpl* view)
    : ContextMenuBase(nullptr)
    , m_view(view)
{
    m_optionsAction = new QAction(GeoMapViewPhrases::options(), this);
    addAction(m_optionsAction);
    connect(m_optionsAction, &QAction::triggered, this, &ContextMenu::onActionTriggered);
    // The menu has no parent that would take it down with the view, so it listens for the view's
    // end.
    connect(view, &QObject::destroyed, this, &QWidget::close);
}

void ContextMenu::onActionTriggered()
{
    if (sender() != m_optionsAction) {
        qCritical() << "Unhandled action";
        return;
    }
    if (m_view.isNull()) {
        qCritical() << "m_view == nullptr";
        return;
    }
    // The page is named by its class name, taken from the meta-object so that renaming the class
    // cannot leave a stale string.
    m_view->profile()->showOptionsWidget(
        QString::fromLatin1(GeoLocationMapOptionsPage::staticMetaObject.className()));
}

} // namespace geo_location_map_view_impl
