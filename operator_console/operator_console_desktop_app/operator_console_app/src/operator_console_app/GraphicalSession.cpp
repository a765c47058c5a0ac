/*
 * Decides from the command line and the environment, before any application object exists, whether
 * Qt could open a window, and words the message for when it could not.
 */
#include "operator_console_app/GraphicalSession.h"

#include "operator_console_app/AppShellPhrases.h"

namespace operator_console_app_impl {

// The command line beats QT_QPA_PLATFORM, and the last option wins. With "-platform
// wayland;xcb:opt" the result is "wayland", "xcb": the part after the colon is dropped. An option
// at the very end, with no name after it, is ignored.
QStringList GraphicalSession::platformNames(const QStringList& arguments, const QProcessEnvironment& environment)
{
    QString names = environment.value(QStringLiteral("QT_QPA_PLATFORM"));
    // The framework takes "-platform" and "--platform" followed by the name.
    for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
        if (arguments.at(i) == QLatin1String("-platform") || arguments.at(i) == QLatin1String("--platform"))
            names = arguments.at(i + 1);
    }
    QStringList result;
    for (const QString& name : names.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString plugin = name.section(QLatin1Char(':'), 0, 0).trimmed();
        if (!plugin.isEmpty())
            result << plugin;
    }
    return result;
}

// One usable name is enough. With neither display set, "xcb;offscreen" is not missing, since any
// name other than xcb or wayland* counts as needing no display, while "xcb;wayland" is.
bool GraphicalSession::isMissing(const QStringList& arguments, const QProcessEnvironment& environment)
{
    const bool hasX11 = !environment.value(QStringLiteral("DISPLAY")).isEmpty();
    const bool hasWayland = !environment.value(QStringLiteral("WAYLAND_DISPLAY")).isEmpty();
    const QStringList names = platformNames(arguments, environment);
    // Without a platform named, the framework picks X11 or Wayland.
    if (names.isEmpty())
        return !hasX11 && !hasWayland;
    for (const QString& name : names) {
        if (name == QLatin1String("xcb")) {
            if (hasX11)
                return false;
        } else if (name.startsWith(QLatin1String("wayland"))) {
            if (hasWayland)
                return false;
        } else {
            return false;
        }
    }
    return true;
}

QString GraphicalSession::missingMessage(const QString& program)
{
    // The two-argument arg() fills both places in one pass, so a "%1" inside the program path
    // stays as it is.
    return QStringLiteral("%1 needs a graphical session (X11 or Wayland), but neither DISPLAY nor WAYLAND_DISPLAY "
                          "names one; to try it without a display, start it under xvfb-run: xvfb-run -a %2")
        .arg(AppShellPhrases::applicationDisplayName(), program);
}

} // namespace operator_console_app_impl
