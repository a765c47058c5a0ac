#pragma once

#include <QByteArray>
#include <QString>

// Start at login through an XDG autostart entry:
// $XDG_CONFIG_HOME/autostart/<entry name>.desktop.
class StartupManagerXdgImpl
{
public:
    // Replaces the entry with one for the running program.
    static void registerApplication();
    // Removes the entry, if any; entries of other names stay.
    static void unregisterApplication();

    static QString entryPath();

    // The application name, else the program's file name without ".exe"
    // (any case); computed once.
    static QString entryName();
    static QString entryNameFor(const QString& applicationName, const QString& programFileName);

    // The entry's text for a program path and a name.
    static QByteArray entryText(const QString& programPath, const QString& name);

    // The path as one quoted argument of an Exec line.
    static QString quotedExecArgument(const QString& path);
};
