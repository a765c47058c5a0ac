#pragma once

#include "qtaux_widgets_middle/system_theme_watcher/impl/SystemThemeSource.h"

#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QObject>
#include <QString>
#include <QVariant>

// The light/dark setting of a freedesktop desktop, read from the desktop
// portal's settings interface on the session bus ("color-scheme" in the
// "org.freedesktop.appearance" namespace) at start and followed through its
// change signal. Without a session bus or portal it is not supported and
// never dark. The portal is a process of its own that may be slow to answer:
// the first read does not wait for it. Until it answers the setting counts
// as supported and light (so that a profile that follows the desktop keeps
// doing so); a dark answer is reported as a change, a failed one ends the
// support.
class PortalThemeSource : public QObject, public SystemThemeSource
{
    Q_OBJECT

public:
    PortalThemeSource();
    ~PortalThemeSource() override;

    void start(ChangeCallback onChange) override;
    bool isDarkTheme() const override { return m_dark; }
    bool isSupported() const override { return m_supported; }

    // True when a "color-scheme" value, as the portal sends it (a number,
    // possibly wrapped in one or more D-Bus variants), asks for dark.
    static bool isDarkColorScheme(const QVariant& value);

private slots:
    void onReadFinished(QDBusPendingCallWatcher* call);
    void onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value);

private:
    void takeDarkness(bool dark);

    ChangeCallback m_onChange;
    bool m_following = false;
    bool m_supported = false;
    bool m_dark = false;
};
