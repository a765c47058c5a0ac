#pragma once

#include "qtaux_gui/SvgIcon.h"

#include <QByteArray>

namespace geo_location_map_view_impl {

// The map view's resource files, read once per process: the SVG texts of the
// two marks (recoloured and rendered by the theme builder) and the icon of
// the options page. A file that cannot be read leaves its member empty.
class GeoMapViewResources
{
public:
    static const GeoMapViewResources& instance();

    QByteArray chattingMarkSvg;
    QByteArray newVisitorMarkSvg;
    SvgIcon optionsPageIcon;

private:
    GeoMapViewResources();
};

} // namespace geo_location_map_view_impl
