/*
 * Turns the profile's map settings and the palette into renderer options and a scene theme, at
 * construction and again whenever either changes. A timer, present only while the night shadow or
 * the clocks are on, compares the renderer's time with the current one and passes on a new minute.
 */
#include "geo_location_map_view/impl/Configurator.h"

#include "geo_location_map_view/impl/GeoLocationMapConfig.h"
#include "geo_location_map_view/impl/GeoLocationMapViewImpl.h"
#include "geo_location_map_view/impl/Scene.h"
#include "geo_location_map_view/impl/ThemeBuilder.h"

#include "geo_map_renderer/GeoMapRenderer.h"
#include "qtaux_gui/MPalette.h"
#include "application_config_core/Profile.h"
#include "application_config_core/ProfileUpdatedEvent.h"

#include <QDateTime>
#include <QTimer>

namespace geo_location_map_view_impl {

Configurator::Configurator(GeoLocationMapViewImpl* view)
    : QObject(view)
    , m_view(view)
    , m_palette(MPalette::fromObject(this))
{
    connect(m_view->profile(), &Profile::profileUpdated, this, &Configurator::onProfileUpdated);
    connect(m_palette, &MPalette::changed, this, &Configurator::configure);
    // The view's renderer and scene must already exist here, and the config section must be
    // registered.
    configure();
}

void Configurator::onProfileUpdated(const ProfileUpdatedEvent& event)
{
    // A profile update may concern other sections only; comparing old and new avoids a needless
    // rebuild.
    if (GeoLocationMapConfig::getFrom(event.oldConfigSections())
        != GeoLocationMapConfig::getFrom(event.newConfigSections()))
        configure();
}

void Configurator::configure()
{
    const GeoLocationMapConfig& config = GeoLocationMapConfig::getFrom(m_view->profile());
    GeoMapRendererOptions options;
    options.m_colors = GeoMapRendererColors(*m_palette);
    options.m_showGrid = config.m_showGrid;
    options.m_showDayNightShadow = config.m_showDayNightShadow;
    options.m_colorizeTimeZones = config.m_colorizeTimeZones;
    options.m_showClocksTimeZones = config.m_showClocksTimeZones;
    m_view->renderer()->setOptions(options);
    m_view->scene()->setTheme(ThemeBuilder(m_palette).build());
    // Comes after setOptions(), because it decides from the options the renderer now holds.
    updateClockTimer();
}

void Configurator::updateClockTimer()
{
    const GeoMapRendererOptions& options = m_view->renderer()->options();
    const bool needed = options.m_showDayNightShadow || options.m_showClocksTimeZones;
    if (needed && m_clockTimer == nullptr) {
        m_clockTimer = new QTimer(this);
        m_clockTimer->setInterval(kClockIntervalMs);
        connect(m_clockTimer, &QTimer::timeout, this, &Configurator::onClockTimer);
        m_clockTimer->start();
    } else if (!needed && m_clockTimer != nullptr) {
        // The pointer is cleared at once, so a later call can create a new timer before this one
        // is really deleted.
        m_clockTimer->deleteLater();
        m_clockTimer = nullptr;
    }
}

void Configurator::onClockTimer()
{
    GeoMapRendererOptions options = m_view->renderer()->options();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // Whole minutes since the epoch are compared: 119999 and 120000 are one millisecond apart but
    // fall in minutes 1 and 2. The timer fires each second, so a new minute is noticed within
    // about a second.
    if (options.m_timeMSecsSinceEpoch / 60000 == now / 60000)
        return;
    options.m_timeMSecsSinceEpoch = now;
    m_view->renderer()->setOptions(options);
}

} // namespace geo_location_map_view_impl
