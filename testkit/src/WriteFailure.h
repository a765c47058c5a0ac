#pragma once

#include <QMetaType>
#include <QString>

#include <csignal>
#include <sys/resource.h>

// Makes file writes fail for as long as it lives, as a full disk or a folder
// that cannot be written does: a file-size limit for the process (its signal
// ignored, so a write past it fails instead of ending the process), or a
// folder whose files and new entries the calling thread may not write. As
// root the folder's modes alone stop nothing: the calling thread then also
// gives up its right to pass over modes (put back at the end).
class WriteFailure
{
public:
    enum Kind
    {
        FileSizeLimit,
        ReadOnlyFolder,
    };

    // folder: the one made read-only (ReadOnlyFolder); limitBytes: the
    // largest file that can be written (FileSizeLimit).
    WriteFailure(Kind kind, const QString& folder, qint64 limitBytes = 1024);
    ~WriteFailure();

    WriteFailure(const WriteFailure&) = delete;
    WriteFailure& operator=(const WriteFailure&) = delete;

    // Whether a write really fails now: a file larger than the limit, or a
    // new file in the folder, could not be written. A test checks it first.
    bool isEffective() const;

    static QString kindName(Kind kind);

private:
    Kind m_kind;
    QString m_folder;
    rlimit m_previousLimit{};
    void (*m_previousHandler)(int) = nullptr;
    bool m_droppedOverride = false;
};

Q_DECLARE_METATYPE(WriteFailure::Kind)
