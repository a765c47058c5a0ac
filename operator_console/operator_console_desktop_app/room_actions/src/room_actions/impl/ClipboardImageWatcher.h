#pragma once

#include <QList>
#include <QObject>

class QTimer;

namespace room_actions_impl {

// Tells the send-image actions of all windows whether the clipboard holds
// an image. After every clipboard change it checks the clipboard's formats
// 0, 100 and 1000 ms later (some programs fill the clipboard in steps) and
// reports each check; a further change restarts the checks. It never reads
// the image itself. One per process, a child of the application.
class ClipboardImageWatcher : public QObject
{
    Q_OBJECT

public:
    static ClipboardImageWatcher* instance();

    // Whether the clipboard now offers an image, from its formats alone.
    static bool clipboardHasImage();

    // The three pending checks, in the order of their delays.
    const QList<QTimer*>& checkTimers() const { return m_checkTimers; }

signals:
    void checked(bool hasImage);

private:
    explicit ClipboardImageWatcher(QObject* parent);

    void onClipboardChanged();
    void check();

    QList<QTimer*> m_checkTimers;
};

} // namespace room_actions_impl
