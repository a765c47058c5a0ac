#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QObject>
#include <QTimer>

#include <functional>

// Answers the file dialog that the next modal step opens, once it is the
// active window (with its file name field focused, as a user finds it:
// before that, the dialog's own focus handling could still change what it
// holds). answer runs once, from the dialog's event loop.
inline void answerFileDialog(const std::function<void(QFileDialog*)>& answer)
{
    auto* timer = new QTimer;
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr && dialog->isActiveWindow()) {
            timer->stop();
            timer->deleteLater();
            answer(dialog);
        }
    });
    timer->start(10);
}
