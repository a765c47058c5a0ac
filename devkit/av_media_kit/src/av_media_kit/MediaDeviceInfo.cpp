/*
 * Gives a device choice its display name and finds a remembered choice again in a list of devices.
 * The default device is shown by a translated phrase instead of its empty name, and findIn() does
 * not search for it.
 */
#include "av_media_kit/MediaDeviceInfo.h"

#include "qtaux_core/internationalization/Tr.h"
#include "qtaux_core/prime/ToStringHelper.h"

#include <algorithm>

namespace media_device_info_cpp {

const QString& useSystemSettingPhrase()
{
    // Built once, on the first call; text() is asked on each call, so the phrase follows a later
    // change of language.
    static const Tr tr({
        {Tr::German, "Systemeinstellung verwenden"},
        {Tr::English, "Use System Setting"},
        {Tr::Spanish, "Usar la configuración del sistema"},
        {Tr::French, "Utiliser le paramètre système"},
        {Tr::Hungarian, "Rendszerbeállítás használata"},
        {Tr::Russian, "Использовать системную настройку"},
        {Tr::Turkish, "Sistem ayarını kullan"},
        {Tr::Ukrainian, "Використовувати системне налаштування"},
        {Tr::Chinese, "使用系统设置"},
    });
    return tr.text();
}

} // namespace media_device_info_cpp

MediaDeviceInfo::MediaDeviceInfo(const QString& id, const QString& name)
    : m_id(id)
    , m_name(name)
{
}

QString MediaDeviceInfo::displayName() const
{
    using namespace media_device_info_cpp;
    return isDefaultDevice() ? useSystemSettingPhrase() : m_name;
}

QString MediaDeviceInfo::toString() const
{
    ToStringHelper helper(QStringLiteral("MediaDeviceInfo"));
    helper.add(QStringLiteral("m_id"), m_id);
    helper.add(QStringLiteral("m_name"), m_name);
    helper.add(QStringLiteral("m_displayName"), displayName());
    return helper.toString();
}

MediaDeviceInfo MediaDeviceInfo::findIn(const QList<MediaDeviceInfo>& list, const MediaDeviceInfo& wanted)
{
    if (list.isEmpty())
        return MediaDeviceInfo();
    if (!wanted.isDefaultDevice()) {
        auto it = std::find(list.cbegin(), list.cend(), wanted);
        if (it != list.cend())
            return *it;
        // Runs only when no entry is equal, so a device of the same name earlier in the list
        // cannot win over the exact one.
        it = std::find_if(list.cbegin(), list.cend(),
                          [&wanted](const MediaDeviceInfo& device) { return device.m_name == wanted.m_name; });
        if (it != list.cend())
            return *it;
    }
    // Also reached when the default device is wanted, even if the list holds it further down.
    return list.first();
}
