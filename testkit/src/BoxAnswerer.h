#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <functional>

// Answers the next modal message box with its default button, keeping its
// title and text, so that tests reach the code after a box's exec().
class BoxAnswerer : public QObject
{
public:
    explicit BoxAnswerer(std::function<void(QMessageBox*)> beforeClosing = {})
        : m_beforeClosing(beforeClosing)
    {
        m_timer.setInterval(10);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible())
                return;
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            ++count;
            if (m_beforeClosing)
                m_beforeClosing(box);
            box->accept();
        });
        m_timer.start();
    }

    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int count = 0;

private:
    QTimer m_timer;
    std::function<void(QMessageBox*)> m_beforeClosing;
};
