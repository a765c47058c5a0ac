/*
 * Registers the compiled-in resources, then reads the two mark drawings and the options icon from
 * them, all on the first call of instance().
 */
#include "geo_location_map_view/impl/GeoMapViewResources.h"

#include "qtaux_core/misc/FileUtil.h"

#include <QString>

// At global scope: Q_INIT_RESOURCE cannot be used inside a namespace.
static void initGeoLocationMapViewResources()
{
    Q_INIT_RESOURCE(geo_location_map_view);
}

namespace geo_location_map_view_impl {

GeoMapViewResources::GeoMapViewResources()
{
    // Has to come first: the paths below resolve only once the resources are registered.
    initGeoLocationMapViewResources();
    const QString prefix = QStringLiteral(":/geo_location_map_view_impl/");
    FileUtil::readAll(prefix + QStringLiteral("chatting-mark.svg"), &chattingMarkSvg);
    FileUtil::readAll(prefix + QStringLiteral("new-visitor-mark.svg"), &newVisitorMarkSvg);
    optionsPageIcon.load(prefix + QStringLiteral("options-page-icon.svg"));
}

const GeoMapViewResources& GeoMapViewResources::instance()
{
    // C++ runs this initialisation once, even when threads race here.
    static const GeoMapViewResources resources;
    return resources;
}

} // namespace geo_location_map_view_impl
