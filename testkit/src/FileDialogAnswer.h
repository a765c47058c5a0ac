#pragma once

#include <QApplication>
#include <QFileDialog>
#include <QObject>
#include <QTimer>

#include <functional>
#include <utility>

// While it lives, answers the file dialog that the next modal step opens,
// once it is the active window (with its file name field focused, as a user
// finds it: before that, the dialog's own focus handling could still change
// what it holds). answer runs once, from the dialog's event loop; a dialog
// that never comes leaves nothing behind for the tests that follow.
class FileDialogAnswer : public QObject
{
public:
    explicit FileDialogAnswer(std::function<void(QFileDialog*)> answer)
        : m_answer(std::move(answer))
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog != nullptr && dialog->isActiveWindow()) {
                m_timer.stop();
                m_answer(dialog);
            }
        });
        m_timer.start();
    }

private:
    QTimer m_timer;
    std::function<void(QFileDialog*)> m_answer;
};
