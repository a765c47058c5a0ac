#pragma once

#include <QStringList>
#include <QWidget>

class ViewContext;

// The files transfer window of a main window: it uploads the files sent to
// chat rooms, lists them with their progress and offers terminate, repeat,
// remove and open-location on them. A parent-less top-level window.
class FilesTransferDialog : public QWidget
{
    Q_OBJECT

public:
    // The window takes its palette from paletteSource (the main window), or
    // from the view context without one.
    static FilesTransferDialog* create(ViewContext* viewContext, QWidget* paletteSource = nullptr);

public slots:
    // Queues the files for the room and starts uploading; shows, raises and
    // activates the window. With deleteFilesAfterUpload the files are deleted
    // when their records leave the list.
    virtual void sendFilesToRoom(qint64 roomId, const QStringList& fileList, bool deleteFilesAfterUpload) = 0;

public:
    // A new button with the window's icon and the progress of the running
    // uploads, as a child of parent.
    virtual QWidget* createFilesTransferButton(QWidget* parent) = 0;

protected:
    FilesTransferDialog();
};
