/*
 * Finds the folder that holds the dictionaries and turns each of its subfolders into one
 * DictionaryInfo. The search takes the override first, then the folder beside the program, then
 * the one in a development tree. Nothing is cached except the override, so a changed folder shows
 * at the next call.
 */
#include "spell_checker/impl/DictionariesFolder.h"

#include "qtaux_core/prime/DevEnvironment.h"
#include "qtaux_core/prime/StandardDirs.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace spell_checker_impl {

namespace dictionaries_folder_cpp {

    QString g_dirPathOverride;

    bool isDir(const QString& path)
    {
        return QFileInfo(path).isDir();
    }

} // namespace dictionaries_folder_cpp

void DictionariesFolder::setDictionariesDirPathOverride(const QString& path)
{
    dictionaries_folder_cpp::g_dirPathOverride = path;
}

QString DictionariesFolder::dictionariesDirPath()
{
    using namespace dictionaries_folder_cpp;
    // The override is returned without a look at the disk; availableDictionaries does that test
    // and logs a missing folder.
    if (!g_dirPathOverride.isEmpty())
        return g_dirPathOverride;
    const QString besideProgram = StandardDirs::resourcesDir().absolutePath() + QStringLiteral("/lex");
    if (isDir(besideProgram))
        return besideProgram;
    const QString reposRoot = DevEnvironment::findReposRootDir();
    if (!reposRoot.isEmpty()) {
        const QString development = reposRoot + QStringLiteral("/third_party/lex");
        if (isDir(development))
            return development;
    }
    // An empty path means that neither place has the folder.
    return QString();
}

QList<DictionaryInfo> DictionariesFolder::availableDictionaries()
{
    QList<DictionaryInfo> dictionaries;
    const QString path = dictionariesDirPath();
    if (path.isEmpty() || !dictionaries_folder_cpp::isDir(path)) {
        qWarning() << "Dictionary directory not exsists: dir path: " << path;
        return dictionaries;
    }
    const QFileInfoList folders = QDir(path).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& folder : folders) {
        if (!dictionaries_folder_cpp::isDir(folder.absoluteFilePath())) {
            qCritical() << "Directory does not exist:" << folder.absoluteFilePath();
            // A subfolder that is gone since the listing ends the scan, and the caller gets what
            // was gathered so far.
            return dictionaries;
        }
        QString mainFile;
        QString companionFile;
        const QFileInfoList files = QDir(folder.absoluteFilePath()).entryInfoList(QDir::Files, QDir::Unsorted);
        for (const QFileInfo& file : files) {
            // Only the lower-cased copy of the name is matched, so "EN.DIC" counts as a main file
            // while its path keeps the case on disk.
            const QString name = file.fileName().toLower();
            if (name.endsWith(QLatin1String(".clx")) || name.endsWith(QLatin1String(".dic")))
                mainFile = file.absoluteFilePath();
            else if (name.endsWith(QLatin1String(".tlx")) || name.endsWith(QLatin1String(".aff")))
                companionFile = file.absoluteFilePath();
        }
        // The main file alone decides the engine: ".clx" means SSCE, anything else Hunspell.
        const DictionaryInfo::Type type = mainFile.toLower().endsWith(QLatin1String(".clx"))
            ? DictionaryInfo::TypeSsce
            : DictionaryInfo::TypeHunspell;
        dictionaries.append(DictionaryInfo(folder.fileName(), mainFile, companionFile, type));
    }
    return dictionaries;
}

} // namespace spell_checker_impl
