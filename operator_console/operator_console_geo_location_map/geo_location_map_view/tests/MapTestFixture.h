#pragma once

#include "geo_location_map_view/impl/GeoLocationMapConfig.h"

#include "TemporarySettingsStore.h"

#include "application_config_core/ApplicationConfig.h"
#include "application_config_core/Profile.h"
#include "geo_location_map_view_model/GeoLocationMapViewModel.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QMetaObject>
#include <QObject>

#include <functional>
#include <memory>

namespace geo_map_view_test {

using geo_location_map_view_model::ChatMarkType;
using geo_location_map_view_model::VisitorItem;

inline VisitorItem visitor(qint64 id, double latitude, double longitude, const QString& page = QString(),
                           ChatMarkType mark = geo_location_map_view_model::NoMark, bool onSite = true)
{
    return VisitorItem(id, latitude, longitude, page, mark, onSite);
}

// A settings store and settings root of the test's own, whose one profile
// holds the map's section. Raw values given first are what the store holds
// when the profile is read.
class MapSettings
{
public:
    explicit MapSettings(const QList<std::pair<QString, QString>>& storedValues = {})
    {
        m_store.setValue(QStringLiteral("profile/P/isActive"), QStringLiteral("true"));
        for (const auto& [key, value] : storedValues)
            m_store.setValue(QStringLiteral("profile/P/geolocation/") + key, value);
        m_config = std::make_unique<ApplicationConfig>(nullptr);
        geo_location_map_view_impl::registerGeoLocationMapConfigSection();
    }

    Profile* profile() const { return m_config->profiles().first(); }
    const TemporarySettingsStore& store() const { return m_store; }

    const geo_location_map_view_impl::GeoLocationMapConfig& config() const
    {
        return geo_location_map_view_impl::GeoLocationMapConfig::getFrom(profile());
    }

    void change(const std::function<void(geo_location_map_view_impl::GeoLocationMapConfig*)>& edit) const
    {
        geo_location_map_view_impl::GeoLocationMapConfig config = this->config();
        edit(&config);
        config.saveTo(profile());
        settle();
    }

    // Lets the profile announce its update, which it does from the event loop.
    static void settle() { QCoreApplication::processEvents(QEventLoop::AllEvents); }

private:
    TemporarySettingsStore m_store;
    std::unique_ptr<ApplicationConfig> m_config;
};

// The host's side of the map: a visitor list, the loading flag and updates
// sent on demand.
class FakeViewModel : public geo_location_map_view_model::GeoLocationMapViewModel
{
public:
    FakeViewModel()
        : GeoLocationMapViewModel(nullptr)
    {
    }

    QList<VisitorItem> visitorItems() const override { return m_items; }
    bool isVisitorPoolLoading() const override { return m_loading; }

    void send(const QList<VisitorItem>& created, const QList<VisitorItem>& updated = {},
              const QList<qint64>& deleted = {})
    {
        emit viewModelUpdatedEvent(geo_location_map_view_model::ViewModelUpdatedEvent(created, updated, deleted));
    }

    QList<VisitorItem> m_items;
    bool m_loading = false;
};

// Runs the function on the object's thread and waits for it.
inline void runOnThreadOf(QObject* object, const std::function<void()>& function)
{
    QMetaObject::invokeMethod(object, function, Qt::BlockingQueuedConnection);
}

} // namespace geo_map_view_test
