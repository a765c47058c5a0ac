#include "qtaux_widgets_base/common/ShownWork.h"

#include <QEvent>
#include <QWidget>

#include <utility>

ShownWork::ShownWork(QObject* owner, QWidget* watched, std::function<void()> work)
    : QObject(owner)
    , m_watched(watched)
    , m_work(std::move(work))
{
    watched->installEventFilter(this);
}

bool ShownWork::isSeen(const QWidget* widget)
{
    return widget->isVisible() && !widget->window()->isMinimized();
}

void ShownWork::request()
{
    if (!isSeen(m_watched)) {
        m_isPending = true;
        return;
    }
    m_isPending = false;
    m_work();
}

bool ShownWork::eventFilter(QObject* watched, QEvent* event)
{
    // The show event comes once the widget counts as visible and before
    // the window is painted: the work made now is what the first paint shows.
    if (watched == m_watched && event->type() == QEvent::Show && m_isPending) {
        m_isPending = false;
        m_work();
    }
    return false;
}
