/*
 * Decides from the arguments, the environment and the plugin folders whether a window could be
 * opened, without starting the framework's platform code. platformNames yields the candidates,
 * installedPlatforms the plugins on disk, and isMissing looks for one candidate that can start.
 * The list of installed plugins can also be passed in, which makes the decision independent of the
 * disk.
 */
#include "operator_console_app/impl/GraphicalSession.h"

#include "operator_console_app/impl/AppShellPhrases.h"

#include <QDir>
#include <QLibraryInfo>

#include <algorithm>

namespace operator_console_app_impl {

QStringList GraphicalSession::platformNames(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QString names = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    // The framework takes "-platform" and "--platform" followed by the name.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        // A later option overwrites an earlier one. The loop skips the program name and stops
        // before the last argument, so an option without a value after it is ignored.
        if (arguments.at(i) == QLatin1String("-platform") || arguments.at(i) == QLatin1String("--platform"))
            names = arguments.at(i + 1);
    }
    QStringList result;
    for (const QString& name : names.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        // From "wayland-egl;xcb:a=1" the loop yields "wayland-egl" and "xcb".
        const QString plugin = name.section(QLatin1Char(':'), 0, 0).trimmed();
        if (!plugin.isEmpty())
            result << plugin;
    }
    return result;
}

QStringList GraphicalSession::installedPlatforms(const QProcessEnvironment& environment)
{
    QStringList folders{QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms")};
    const QChar separator = QDir::listSeparator();
    const QString pluginPath = environment.value(QStringLiteral("QT_PLUGIN_PATH"));
    for (const QString& folder : pluginPath.split(separator, Qt::SkipEmptyParts))
        folders << folder + QStringLiteral("/platforms");
    // These folders are searched as they stand, without "/platforms" appended.
    folders << environment.value(QStringLiteral("QT_QPA_PLATFORM_PLUGIN_PATH")).split(separator, Qt::SkipEmptyParts);
    QStringList names;
    for (const QString& folder : folders) {
        // "libqwayland-egl.so" is the platform "wayland-egl".
        for (QString file : QDir(folder).entryList({QStringLiteral("libq*.so")}, QDir::Files)) {
            // "libqxcb.so" loses its last three characters and becomes "libqxcb"; dropping the
            // first four then leaves "xcb".
            file.chop(3);
            names << file.mid(4);
        }
    }
    return names;
}

bool GraphicalSession::isMissing(const QStringList& arguments, const QProcessEnvironment& environment)
{
    return isMissing(arguments, environment, installedPlatforms(environment));
}

bool GraphicalSession::isMissing(const QStringList& arguments, const QProcessEnvironment& environment,
                                 const QStringList& installedPlatforms)
{
    const bool hasX11 = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    const bool hasWayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    const auto isWayland = [](const QString& name) { return name.startsWith(QLatin1String("wayland")); };
    const QStringList names = platformNames(arguments, environment);
    // Without a platform named, the framework picks X11 or, where its plugin
    // is installed, Wayland.
    if (names.isEmpty()) {
        const bool waylandInstalled = std::any_of(installedPlatforms.cbegin(), installedPlatforms.cend(), isWayland);
        // With only WAYLAND_DISPLAY set and no Wayland plugin found, this is true && !(true &&
        // false), so the session counts as missing.
        return !hasX11 && !(hasWayland && waylandInstalled);
    }
    for (const QString& name : names) {
        // The first candidate that can start settles the answer. For "wayland;xcb" with only
        // DISPLAY set, the first name is passed over and the second returns false.
        if (name == QLatin1String("xcb")) {
            if (hasX11)
                return false;
        } else if (isWayland(name)) {
            // The plugin must be installed under exactly this name; another Wayland plugin does
            // not count here.
            if (hasWayland && installedPlatforms.contains(name))
                return false;
        } else {
            return false;
        }
    }
    return true;
}

QString GraphicalSession::missingMessage(const QString& program, const QProcessEnvironment& environment)
{
    const QString what = environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty()
        ? QStringLiteral("%1 needs a graphical session (X11 or Wayland), but neither DISPLAY nor WAYLAND_DISPLAY "
                         "names one")
        : QStringLiteral("%1 needs an X server (X11, or XWayland on a Wayland desktop), but DISPLAY names none and "
                         "the framework's Wayland platform plugin is not installed");
    // The two-argument arg() fills both places in one pass, so a "%2" inside the display name is
    // not replaced.
    return (what + QStringLiteral("; to try it without a display, start it under xvfb-run: xvfb-run -a %2"))
        .arg(AppShellPhrases::applicationDisplayName(), program);
}

} // namespace operator_console_app_impl
