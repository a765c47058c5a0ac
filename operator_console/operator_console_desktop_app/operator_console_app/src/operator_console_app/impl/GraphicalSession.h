#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace operator_console_app_impl {

// Whether the program has somewhere to open its windows. The framework's X11
// and Wayland platforms need a display server named by $DISPLAY or
// $WAYLAND_DISPLAY and abort the process when there is none; the program
// checks first and says what is missing instead.
class GraphicalSession
{
public:
    // The platforms the framework will try, in order: those of a
    // "-platform" argument, else of $QT_QPA_PLATFORM (";"-separated, plugin
    // options after ":" dropped); empty when neither names one.
    static QStringList platformNames(const QStringList& arguments, const QProcessEnvironment& environment);

    // True when every platform that would be tried needs a display server
    // and none is named, or names only a Wayland compositor while no Wayland
    // platform plugin is installed (the framework then falls back to X11). A
    // platform the check does not know (offscreen, linuxfb, ...) is taken to
    // start.
    static bool isMissing(const QStringList& arguments, const QProcessEnvironment& environment);
    static bool isMissing(const QStringList& arguments, const QProcessEnvironment& environment,
                          const QStringList& installedPlatforms);

    // The platform plugins the framework can load ("xcb", "wayland-egl", ...):
    // its own plugin folder and those of $QT_PLUGIN_PATH and
    // $QT_QPA_PLATFORM_PLUGIN_PATH.
    static QStringList installedPlatforms(const QProcessEnvironment& environment);

    // The one line that tells the user what is missing, with how to try the
    // program headless.
    static QString missingMessage(const QString& program, const QProcessEnvironment& environment);
};

} // namespace operator_console_app_impl
