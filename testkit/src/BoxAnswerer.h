#pragma once

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>

// While it lives, accepts every modal message box once it is up, keeping
// the last one's title, text and icon and counting them, so that tests
// reach the code after a box's exec(). beforeClosing sees each box first and
// may take it away (with its parent, say): a box gone then is left alone.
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
            const QPointer<QMessageBox> alive(box);
            if (m_beforeClosing)
                m_beforeClosing(box);
            if (alive)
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
