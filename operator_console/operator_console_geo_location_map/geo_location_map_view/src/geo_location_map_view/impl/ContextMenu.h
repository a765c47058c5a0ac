#pragma once

#include "qtaux_widgets_middle/mmenu/ContextMenuBase.h"

#include <QPointer>

class QAction;

namespace geo_location_map_view_impl {

class GeoLocationMapViewImpl;

// The map's context menu: one entry that opens the profile's options at the
// map's page. A window of its own; it closes when its view goes.
class ContextMenu : public ContextMenuBase
{
public:
    explicit ContextMenu(GeoLocationMapViewImpl* view);

    QAction* optionsAction() const { return m_optionsAction; }

private:
    void onActionTriggered();

    QPointer<GeoLocationMapViewImpl> m_view;
    QAction* m_optionsAction;
};

} // namespace geo_location_map_view_impl
