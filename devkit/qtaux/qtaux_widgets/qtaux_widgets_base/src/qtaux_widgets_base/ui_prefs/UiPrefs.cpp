/*
 * Saves and loads view state under a group path made from the profile name and the sub key. The
 * typed operations all go through saveValue and loadValue, which open the settings for each call,
 * so no state is shared between calls but the store itself. Saving first compares with what is
 * stored and skips an unchanged value. Loading a window's geometry passes the stored rectangle
 * through WindowPlacement, which fits it to the present screens, before the widget gets it.
 */
#include "qtaux_widgets_base/ui_prefs/UiPrefs.h"

#include "qtaux_widgets_base/ui_prefs/impl/WindowPlacement.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include "qtaux_gui/DpiInfo.h"
#include "application_config_core/OwnerOnlySettingsWrite.h"
#include "qtaux_core/prime/CsvUtil.h"

#include <QDebug>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QSettings>
#include <QWidget>
#include <QWindow>

namespace ui_prefs_cpp {

const QString& geometryName()
{
    static const QString name = QStringLiteral("geometry");
    return name;
}

// Whether a stored value loads as the value: loads convert what the store
// gives back (text, for numbers and flags) to the type asked for.
bool readsBackAs(const QVariant& stored, const QVariant& value)
{
    // An absent entry comes back as an invalid variant and so counts as different, which makes
    // saveValue write it.
    if (!stored.isValid() || !value.isValid())
        return false;
    // The conversion works on a copy and goes to the new value's type: a stored text "42" equals
    // the int 42, while "abc" fails to convert and is overwritten.
    QVariant converted = stored;
    return converted.convert(value.metaType()) && converted == value;
}

} // namespace ui_prefs_cpp

UiPrefs::UiPrefs(const QString& subKey)
    : UiPrefs(QString(), subKey)
{
}

UiPrefs::UiPrefs(const QString& profileName, const QString& subKey)
    : m_profileName(profileName)
    , m_subKey(subKey)
{
}

void UiPrefs::beginGroup(QSettings* settings) const
{
    // The groups opened here are relative to the current one, so a group still open would put the
    // values under a wrong path.
    if (!settings->group().isEmpty())
        qt_assert_x(Q_FUNC_INFO, "settings->group().isEmpty()", __FILE__, __LINE__);
    if (m_profileName.isEmpty()) {
        settings->beginGroup(QStringLiteral("common"));
    } else {
        settings->beginGroup(QStringLiteral("profile"));
        settings->beginGroup(m_profileName);
    }
    settings->beginGroup(QStringLiteral("UiPrefs"));
    if (!m_subKey.isEmpty())
        settings->beginGroup(m_subKey);
}

// Must give the same path as beginGroup: saveValue compares through this key but writes through
// the groups, and a difference would make it compare with another entry.
QString UiPrefs::key(const QString& name) const
{
    QStringList parts;
    if (m_profileName.isEmpty())
        parts << QStringLiteral("common");
    else
        parts << QStringLiteral("profile") << m_profileName;
    parts << QStringLiteral("UiPrefs");
    if (!m_subKey.isEmpty())
        parts << m_subKey;
    parts << name;
    return parts.join(QLatin1Char('/'));
}

bool UiPrefs::isProfileStored() const
{
    if (m_profileName.isEmpty())
        return true;
    QSettings settings;
    settings.beginGroup(QStringLiteral("profile"));
    // A group exists in the settings only through the keys below it, so a profile without a stored
    // value is not listed.
    return settings.childGroups().contains(m_profileName);
}

void UiPrefs::saveValue(const QString& name, const QVariant& value) const
{
    // Writing the store flushes it to the disk twice (its lock file and the
    // file), which on a busy disk holds the caller for up to seconds; views
    // save their state when they go (a room's splitter at every chat's end),
    // mostly unchanged, so a value the store holds already is not written.
    if (ui_prefs_cpp::readsBackAs(QSettings().value(key(name)), value))
        return;
    OwnerOnlySettingsWrite write;
    QSettings& settings = write.settings();
    beginGroup(&settings);
    settings.setValue(name, value);
    settings.endGroup();
}

QVariant UiPrefs::loadValue(const QString& name, const QVariant& defaultValue) const
{
    QSettings settings;
    beginGroup(&settings);
    // The default stands in for an absent entry only; a stored value of an unsuitable type is
    // returned as it is and left to the typed loads to convert.
    return settings.value(name, defaultValue);
}

void UiPrefs::saveBool(const QString& name, bool value) const
{
    saveValue(name, value);
}

bool UiPrefs::loadBool(const QString& name, bool defaultValue) const
{
    return loadValue(name, defaultValue).toBool();
}

void UiPrefs::saveInt(const QString& name, int value) const
{
    saveValue(name, value);
}

int UiPrefs::loadInt(const QString& name, int defaultValue) const
{
    // A stored text that is no number gives 0 here, not the default, since the entry does exist.
    return loadValue(name, defaultValue).toInt();
}

void UiPrefs::saveInt64(const QString& name, qint64 value) const
{
    saveValue(name, value);
}

qint64 UiPrefs::loadInt64(const QString& name, qint64 defaultValue) const
{
    return loadValue(name, defaultValue).toLongLong();
}

void UiPrefs::saveString(const QString& name, const QString& value) const
{
    saveValue(name, value);
}

QString UiPrefs::loadString(const QString& name, const QString& defaultValue) const
{
    return loadValue(name, defaultValue).toString();
}

void UiPrefs::saveByteArray(const QString& name, const QByteArray& value) const
{
    saveValue(name, value);
}

QByteArray UiPrefs::loadByteArray(const QString& name, const QByteArray& defaultValue) const
{
    return loadValue(name, defaultValue).toByteArray();
}

void UiPrefs::saveInt64List(const QString& name, const QList<qint64>& value) const
{
    saveValue(name, CsvUtil::joinInt64List(value, 10));
}

QList<qint64> UiPrefs::loadInt64List(const QString& name, const QList<qint64>& defaultValue) const
{
    const QString text = loadValue(name, QString()).toString();
    QList<qint64> values;
    // Parsing fills a local list, so a text that fails halfway gives the whole default and no
    // partial result.
    if (!CsvUtil::parseInt64List(text, &values, 10))
        return defaultValue;
    return values;
}

void UiPrefs::saveWindowGeometry(const QWidget* widget) const
{
    // A child widget's geometry is relative to its parent and would mean nothing as a place on the
    // screen.
    if (!widget->isWindow()) {
        qCritical() << "Window expected";
        return;
    }
    // This is the rectangle without the window frame; loading allows for the frame through the
    // margins given to place.
    saveValue(ui_prefs_cpp::geometryName(), widget->geometry());
}

void UiPrefs::loadWindowGeometry(QWidget* widget) const
{
    loadWindowGeometry(widget->sizeHint(), widget->minimumSizeHint(), widget);
}

void UiPrefs::loadWindowGeometry(const QSize& defaultSize, const QSize& minimumSize, QWidget* widget) const
{
    if (!widget->isWindow()) {
        qCritical() << "Window expected";
        return;
    }
    const DpiInfo dpi(widget);
    QSize minimum = minimumSize;
    QSize preferred = defaultSize;
    // Invalid sizes are filled in first, the minimum before the preferred size, which falls back
    // to it. The sizes passed in are taken as already scaled; just the fallback is scaled here.
    if (!minimum.isValid())
        minimum = dpi.scaled(QSize(320, 200));
    if (!preferred.isValid())
        preferred = minimum;
    // Raises each side on its own: a default of 300x400 with a minimum of 320x200 becomes 320x400.
    // This keeps the precondition of place that the default is at least the minimum.
    preferred = preferred.expandedTo(minimum);
    if (!(minimum.isValid()))
        qt_assert_x(Q_FUNC_INFO, "minimumSize->isValid()", __FILE__, __LINE__);
    if (!(preferred.isValid()))
        qt_assert_x(Q_FUNC_INFO, "defaultSize->isValid()", __FILE__, __LINE__);
    if (!(minimum.width() <= preferred.width()))
        qt_assert_x(Q_FUNC_INFO, "minimumSize->width() <= defaultSize->width()", __FILE__, __LINE__);
    if (!(minimum.height() <= preferred.height()))
        qt_assert_x(Q_FUNC_INFO, "minimumSize->height() <= defaultSize->height()", __FILE__, __LINE__);

    // With nothing stored, the null rectangle makes place centre the preferred size.
    const QRect stored = loadValue(ui_prefs_cpp::geometryName(), QRect()).toRect();
    const ui_prefs_impl::ScreenSet screens = ui_prefs_impl::ScreenSet::current();
    const ui_prefs_impl::WindowPlacement placement = ui_prefs_impl::WindowPlacement::place(
        stored, preferred, minimum, screens, WidgetUtil::frameMargins(widget));
    // There is no window handle before the native window is created; the geometry alone then
    // decides the screen. The index fits this list because ScreenSet::current reads the screens in
    // the same order, and -1 means that no screen was found.
    if (QWindow* window = widget->windowHandle()) {
        const QList<QScreen*> all = QGuiApplication::screens();
        if (placement.screenIndex >= 0 && placement.screenIndex < all.size())
            window->setScreen(all.at(placement.screenIndex));
    }
    widget->setGeometry(placement.geometry);
}
