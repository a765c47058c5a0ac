/*
 * Asks the desktop portal over D-Bus for the color scheme and then follows its changes, without
 * blocking the caller. start stores the callback and sends the read; the answer either withdraws
 * the support or leads to the subscription to the change signal. The answer and later signals both
 * go through isDarkColorScheme into takeDarkness, which alone updates m_dark and calls the
 * callback.
 */
#include "qtaux_widgets_middle/system_theme_watcher/platforms/desktop_portal/impl/PortalThemeSource.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingReply>
#include <QDebug>

namespace portal_theme_source_cpp {

const QString Service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString Path = QStringLiteral("/org/freedesktop/portal/desktop");
const QString Interface = QStringLiteral("org.freedesktop.portal.Settings");
const QString AppearanceNamespace = QStringLiteral("org.freedesktop.appearance");
const QString ColorSchemeKey = QStringLiteral("color-scheme");
const QString ChangeSignal = QStringLiteral("SettingChanged");
constexpr int CallTimeoutMs = 1000;
// "color-scheme": 0 no preference, 1 prefer dark, 2 prefer light.
constexpr uint PreferDark = 1;

} // namespace portal_theme_source_cpp

PortalThemeSource::PortalThemeSource() = default;

PortalThemeSource::~PortalThemeSource()
{
    using namespace portal_theme_source_cpp;
    // Set from the result of connect, so only a subscription that was really made is undone.
    if (m_following)
        QDBusConnection::sessionBus().disconnect(Service, Path, Interface, ChangeSignal, this,
                                                 SLOT(onSettingChanged(QString, QString, QDBusVariant)));
}

void PortalThemeSource::start(ChangeCallback onChange)
{
    using namespace portal_theme_source_cpp;
    // Stored before the call goes out, because the answer may already have a change to report.
    m_onChange = std::move(onChange);
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        qInfo() << "No session bus: the desktop's light/dark setting is not followed.";
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Read"));
    call << AppearanceNamespace << ColorSchemeKey;
    m_supported = true;
    // As a child of this object the pending call goes with the source, so no answer is delivered
    // after destruction.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, CallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, &PortalThemeSource::onReadFinished);
}

void PortalThemeSource::onReadFinished(QDBusPendingCallWatcher* call)
{
    using namespace portal_theme_source_cpp;
    call->deleteLater();
    const QDBusMessage reply = call->reply();
    // An error, a timeout and an answer without a value all end here; the change signal is then
    // not subscribed to.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        qInfo() << "The desktop portal does not tell its light/dark setting:" << reply.errorName();
        m_supported = false;
        return;
    }
    m_following = QDBusConnection::sessionBus().connect(Service, Path, Interface, ChangeSignal, this,
                                                        SLOT(onSettingChanged(QString, QString, QDBusVariant)));
    takeDarkness(isDarkColorScheme(reply.arguments().constFirst()));
}

bool PortalThemeSource::isDarkColorScheme(const QVariant& value)
{
    using namespace portal_theme_source_cpp;
    // The portal's Read wraps the value in a variant of its own.
    QVariant inner = value;
    // Unwraps layer by layer: a 1 inside two variants takes two rounds and ends as a plain 1,
    // which means dark. The limit of four bounds the loop for deeply nested input.
    for (int depth = 0; depth < 4 && inner.metaType() == QMetaType::fromType<QDBusVariant>(); ++depth)
        inner = inner.value<QDBusVariant>().variant();
    bool ok = false;
    const uint scheme = inner.toUInt(&ok);
    // A value that does not convert to a number counts as not dark.
    return ok && scheme == PreferDark;
}

void PortalThemeSource::onSettingChanged(const QString& nameSpace, const QString& key, const QDBusVariant& value)
{
    using namespace portal_theme_source_cpp;
    // The portal sends this signal for its other settings too.
    if (nameSpace != AppearanceNamespace || key != ColorSchemeKey)
        return;
    takeDarkness(isDarkColorScheme(value.variant()));
}

void PortalThemeSource::takeDarkness(bool dark)
{
    // Values 0 and 2 both mean not dark, so going from one to the other reports nothing; nor does
    // a first light answer, as m_dark starts false.
    if (dark == m_dark)
        return;
    m_dark = dark;
    if (m_onChange)
        m_onChange(dark);
}
