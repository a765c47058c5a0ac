#pragma once

#include <QString>

#include <memory>

class QSettings;

// One write of the settings store, all or nothing, readable by its owner
// only. The changes go to a copy of the store beside its file; the commit
// writes the copy out, reads it back, and only when it holds every value
// puts it in the file's place. A write that fails (a full disk, a file-size
// limit, a folder that cannot be written) leaves the file as it was and is
// logged at critical level with the file's name. The folder is made (0700)
// when missing and the file is kept 0600, so no other user ever sees it.
class OwnerOnlySettingsWrite
{
public:
    OwnerOnlySettingsWrite();
    // Commits when commit() was not called.
    ~OwnerOnlySettingsWrite();

    OwnerOnlySettingsWrite(const OwnerOnlySettingsWrite&) = delete;
    OwnerOnlySettingsWrite& operator=(const OwnerOnlySettingsWrite&) = delete;

    // The copy to change; it starts as the store holds it now.
    QSettings& settings() { return *m_settings; }

    // True when the store's file now holds the copy. Once only.
    bool commit();

    // Writes of this process that failed: a caller that saves for the
    // operator compares the count before and after to tell of a failure once.
    static int failedWriteCount();

private:
    bool writeCopy(QString* problem);

    QString m_storeFile;
    QString m_copyFile;
    QString m_problem;
    std::unique_ptr<QSettings> m_settings;
    bool m_committed = false;
};
