#pragma once

#include <QStringList>
#include <QWidget>

class ViewContext;

// Stands in for the profile's file-transfer window until uploads are built: an empty window that uploads nothing.
class FilesTransferDialog : public QWidget
{
public:
    static FilesTransferDialog* create(ViewContext* viewContext);

    // Shows, raises and activates the window; nothing is queued yet.
    void sendFilesToRoom(qint64 roomId, const QStringList& filePaths, bool deleteFilesAfterUpload);

private:
    FilesTransferDialog();
};
