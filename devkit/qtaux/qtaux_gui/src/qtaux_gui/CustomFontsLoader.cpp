/*
 * Registers the *.ttf files of one folder with Qt's application font database. The folder is
 * sought first under the resources directory and then under the repository root. When neither
 * exists, the empty path still goes on to the loading step, which reports it in its warning.
 */
#include "qtaux_gui/CustomFontsLoader.h"

#include "qtaux_core/prime/DevEnvironment.h"
#include "qtaux_core/prime/StandardDirs.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>

void CustomFontsLoader::loadCustomFontsFromDisk()
{
    loadFontsFromDir(fontsDirPath());
}

QString CustomFontsLoader::fontsDirPath()
{
    const QString installed = StandardDirs::resourcesDir().absolutePath() + QStringLiteral("/fonts");
    if (QFileInfo(installed).isDir())
        return installed;
    const QString root = DevEnvironment::findReposRootDir();
    if (!root.isEmpty()) {
        const QString development = root + QStringLiteral("/third_party/fonts");
        if (QFileInfo(development).isDir())
            return development;
    }
    return QString();
}

void CustomFontsLoader::loadFontsFromDir(const QString& dirPath)
{
    if (dirPath.isEmpty() || !QFileInfo(dirPath).isDir()) {
        qWarning().noquote() << "Font directory not found: " + dirPath;
        return;
    }
    // The folder is listed without subfolders or symbolic links and in no fixed order, so nothing
    // may depend on which font is registered first.
    const QFileInfoList files = QDir(dirPath).entryInfoList({QStringLiteral("*.ttf")},
                                                            QDir::Files | QDir::NoSymLinks | QDir::NoDotAndDotDot,
                                                            QDir::Unsorted);
    if (files.isEmpty()) {
        qWarning().noquote() << "No *.ttf files found in " + dirPath;
        return;
    }
    for (const QFileInfo& info : files) {
        QFile file(info.absoluteFilePath());
        if (!file.open(QIODevice::ReadOnly))
            return;
        // Qt answers -1 for data it cannot use as a font; such a file costs a warning and the loop
        // goes on.
        if (QFontDatabase::addApplicationFontFromData(file.readAll()) == -1)
            qWarning().noquote() << "Failed to load font: " + info.absoluteFilePath();
    }
}
