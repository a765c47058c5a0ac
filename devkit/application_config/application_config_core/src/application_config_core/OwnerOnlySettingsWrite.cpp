#include "application_config_core/OwnerOnlySettingsWrite.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryFile>
#include <QVariant>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>

namespace owner_only_settings_write_cpp {

constexpr QFileDevice::Permissions kFileMode = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions kFolderMode = kFileMode | QFileDevice::ExeOwner;

// Where the changes of a write go when no copy could be made beside the
// store: a path below a device that no one can create, so that they stay
// in memory and nothing is ever written for them.
const char* const kNowhere = "/dev/null/settings-copy";

std::atomic<int> s_failedWriteCount{0};

// Numbers and flags come back from the file as text.
bool sameStoredValue(const QVariant& written, const QVariant& readBack)
{
    if (written.metaType() == readBack.metaType())
        return written == readBack;
    return written.toString() == readBack.toString();
}

// Whether the file holds every value of the copy and no other.
// Qt's own write reports success for a file it wrote only in part (a short
// write when its buffer is flushed at the close goes unseen), so only
// reading it back shows that it is whole.
bool holdsAll(const QSettings& written, const QString& fileName)
{
    const QSettings readBack(fileName, QSettings::IniFormat);
    if (readBack.status() != QSettings::NoError)
        return false;
    const QStringList keys = written.allKeys();
    if (readBack.allKeys() != keys)
        return false;
    for (const QString& key : keys) {
        if (!sameStoredValue(written.value(key), readBack.value(key)))
            return false;
    }
    return true;
}

// The store's readers in this process keep what they read for as long as
// the file keeps its size and modification time: a new file alike in both
// is given a later time, so that they read it.
void keepApart(const QString& fresh, const QString& replaced)
{
    const QFileInfo before(replaced);
    const QFileInfo after(fresh);
    if (!before.exists() || before.size() != after.size() || before.lastModified() != after.lastModified())
        return;
    QFile file(fresh);
    if (!file.open(QIODevice::ReadOnly)
        || !file.setFileTime(before.lastModified().addSecs(1), QFileDevice::FileModificationTime))
        qWarning() << "Cannot change the modification time of" << fresh << file.errorString();
}

// Replaces to by from in one step; an empty text, or why not.
QString renameOver(const QString& from, const QString& to)
{
    if (std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return QString();
    return QString::fromLocal8Bit(std::strerror(errno));
}

} // namespace owner_only_settings_write_cpp

OwnerOnlySettingsWrite::OwnerOnlySettingsWrite()
{
    using namespace owner_only_settings_write_cpp;
    m_storeFile = QFileInfo(QSettings().fileName()).absoluteFilePath();
    const QString folder = QFileInfo(m_storeFile).absolutePath();
    if (!QFileInfo::exists(folder) && QDir().mkpath(folder))
        QFile::setPermissions(folder, kFolderMode);
    QTemporaryFile copy(m_storeFile + QStringLiteral(".XXXXXX"));
    copy.setAutoRemove(false);
    if (copy.open()) {
        m_copyFile = copy.fileName();
        copy.close();
    } else {
        m_problem = QStringLiteral("cannot create a file beside it: ") + copy.errorString();
    }
    m_settings = std::make_unique<QSettings>(m_copyFile.isEmpty() ? QString::fromLatin1(kNowhere) : m_copyFile,
                                             QSettings::IniFormat);
    const QSettings store(m_storeFile, QSettings::IniFormat);
    for (const QString& key : store.allKeys())
        m_settings->setValue(key, store.value(key));
}

OwnerOnlySettingsWrite::~OwnerOnlySettingsWrite()
{
    if (!m_committed)
        commit();
}

bool OwnerOnlySettingsWrite::commit()
{
    using namespace owner_only_settings_write_cpp;
    if (m_committed)
        return m_problem.isEmpty();
    m_committed = true;
    while (!m_settings->group().isEmpty())
        m_settings->endGroup();
    // A copy that holds what the store holds already changes nothing: the
    // file is not written again.
    if (holdsAll(*m_settings, m_storeFile)) {
        if (!m_copyFile.isEmpty())
            QFile::remove(m_copyFile);
        m_copyFile.clear();
        m_problem.clear();
        return true;
    }
    if (m_problem.isEmpty() && writeCopy(&m_problem))
        return true;
    if (!m_copyFile.isEmpty())
        QFile::remove(m_copyFile);
    ++s_failedWriteCount;
    qCritical().noquote() << QStringLiteral("The settings could not be written to %1 (%2); the file stays as it was.")
                                 .arg(QDir::toNativeSeparators(m_storeFile), m_problem);
    return false;
}

bool OwnerOnlySettingsWrite::writeCopy(QString* problem)
{
    using namespace owner_only_settings_write_cpp;
    m_settings->sync();
    if (m_settings->status() != QSettings::NoError) {
        *problem = QStringLiteral("the copy beside it could not be written");
        return false;
    }
    // Read back under a name of its own: Qt keeps what it wrote under the
    // first name and would answer from memory.
    const QString checked = m_copyFile + QStringLiteral(".new");
    *problem = renameOver(m_copyFile, checked);
    if (!problem->isEmpty())
        return false;
    m_copyFile = checked;
    if (!holdsAll(*m_settings, checked)) {
        *problem = QStringLiteral("the copy beside it was cut short");
        return false;
    }
    QFile::setPermissions(checked, kFileMode);
    keepApart(checked, m_storeFile);
    *problem = renameOver(checked, m_storeFile);
    if (!problem->isEmpty())
        return false;
    m_copyFile.clear();
    // The store's readers in this process share what Qt read of the file;
    // one look at the file has them all see the new one.
    const QSettings refreshed(m_storeFile, QSettings::IniFormat);
    const QString folder = QFileInfo(m_storeFile).absolutePath();
    if (!QFile::setPermissions(folder, kFolderMode))
        qWarning() << "Cannot make the settings folder owner-only:" << folder;
    return true;
}

int OwnerOnlySettingsWrite::failedWriteCount()
{
    return owner_only_settings_write_cpp::s_failedWriteCount;
}
