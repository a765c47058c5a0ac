/*
 * Turns clipboard notifications into delayed looks at the clipboard's formats and broadcasts each
 * result from one shared object, so listeners connect to checked() instead of to the clipboard.
 */
#include "room_actions/impl/ClipboardImageWatcher.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <QTimer>

namespace room_actions_impl {

ClipboardImageWatcher* ClipboardImageWatcher::instance()
{
    // The QPointer becomes null when the application deletes its child, so the next call sees that
    // instead of a dangling pointer.
    static QPointer<ClipboardImageWatcher> watcher;
    if (watcher.isNull())
        watcher = new ClipboardImageWatcher(QCoreApplication::instance());
    return watcher;
}

bool ClipboardImageWatcher::clipboardHasImage()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    return data != nullptr && data->hasImage();
}

ClipboardImageWatcher::ClipboardImageWatcher(QObject* parent)
    : QObject(parent)
{
    for (int delayMillis : {0, 100, 1000}) {
        auto* timer = new QTimer(this);
        timer->setSingleShot(true);
        timer->setInterval(delayMillis);
        connect(timer, &QTimer::timeout, this, &ClipboardImageWatcher::check);
        m_checkTimers.append(timer);
    }
    QClipboard* clipboard = QGuiApplication::clipboard();
    connect(clipboard, &QClipboard::dataChanged, this, &ClipboardImageWatcher::onClipboardChanged);
    connect(clipboard, &QClipboard::changed, this, &ClipboardImageWatcher::onClipboardChanged);
}

void ClipboardImageWatcher::onClipboardChanged()
{
    // start() on a running timer begins its interval again: a second change at 500 ms moves the
    // last check from 1000 ms to 1500 ms.
    for (QTimer* timer : m_checkTimers)
        timer->start();
}

void ClipboardImageWatcher::check()
{
    emit checked(clipboardHasImage());
}

} // namespace room_actions_impl
