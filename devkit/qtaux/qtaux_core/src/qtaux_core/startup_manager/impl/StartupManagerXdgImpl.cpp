/*
 * Writes and removes the desktop entry that starts the program at login. The file path and the
 * Name line both come from entryName, so registering and unregistering meet at the same file.
 * Failures are only logged; callers get no result.
 */
#include "qtaux_core/startup_manager/impl/StartupManagerXdgImpl.h"

#include "qtaux_core/misc/FileUtil.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

void StartupManagerXdgImpl::registerApplication()
{
    // The old entry goes first, so if the folder or the new file cannot be made, no entry for an
    // earlier program path stays behind.
    unregisterApplication();
    const QString path = entryPath();
    if (!QDir().mkpath(QFileInfo(path).path())) {
        qCritical() << "Cannot create autostart folder for" << path;
        return;
    }
    const QString program = FileUtil::toShortPathName(QCoreApplication::applicationFilePath());
    QString error;
    if (!FileUtil::replaceAll(path, entryText(program, entryName()), &error))
        qCritical().noquote() << "Cannot write autostart entry" << path << ";" << error;
}

void StartupManagerXdgImpl::unregisterApplication()
{
    const QString path = entryPath();
    // The existence test keeps unregistering without an entry quiet.
    if (QFileInfo::exists(path) && !FileUtil::removeFile(path))
        qCritical() << "Cannot remove autostart entry" << path;
}

QString StartupManagerXdgImpl::entryPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart/")
        + entryName() + QStringLiteral(".desktop");
}

QString StartupManagerXdgImpl::entryName()
{
    // Kept after the first non-empty result, so a later change of the application name does not
    // move the entry away from the file already written.
    static QString name;
    if (name.isEmpty()) {
        name = entryNameFor(QCoreApplication::applicationName(),
                            QFileInfo(QCoreApplication::applicationFilePath()).fileName());
    }
    return name;
}

QString StartupManagerXdgImpl::entryNameFor(const QString& applicationName, const QString& programFileName)
{
    QString name = applicationName;
    if (name.isEmpty()) {
        // A program file "Editor.EXE" gives the name "Editor".
        name = programFileName;
        if (name.endsWith(QStringLiteral(".exe"), Qt::CaseInsensitive))
            name.chop(4);
    }
    // The name becomes a file name: no folder separators.
    name.replace(QLatin1Char('/'), QLatin1Char('_'));
    return name;
}

QString StartupManagerXdgImpl::quotedExecArgument(const QString& path)
{
    // Inside double quotes an Exec argument escapes " ` $ and \ with a
    // backslash; the value itself then doubles every backslash, and a
    // percent sign is written twice so it is no field code.
    QString quoted;
    for (const QChar c : path) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        quoted += c;
    }
    // Must follow the loop, so that the backslashes added there are doubled too: a$b becomes a\$b
    // and then a\\$b, and a single backslash ends up as four.
    quoted.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    quoted.replace(QLatin1Char('%'), QStringLiteral("%%"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray StartupManagerXdgImpl::entryText(const QString& programPath, const QString& name)
{
    QString text;
    text += QStringLiteral("[Desktop Entry]\n");
    text += QStringLiteral("Type=Application\n");
    // A line break in the name would end this line and let the rest be read as further keys. The
    // copy is needed because replace changes its string in place.
    text += QStringLiteral("Name=") + QString(name).replace(QLatin1Char('\n'), QLatin1Char(' ')) + QLatin1Char('\n');
    // The flag stands outside the quotes, so it arrives as an argument of its own, the one
    // StartupManager::isLaunchedOnStartup looks for.
    text += QStringLiteral("Exec=") + quotedExecArgument(programPath) + QStringLiteral(" --autostart\n");
    text += QStringLiteral("Terminal=false\n");
    return text.toUtf8();
}
