/*
 * Stacks the toasts of one window, driven by a 10 ms timer. Each pass finds the toasts afresh
 * among the window's children, so none has to be registered or removed here, and a toast already
 * placed moves by at most one pixel vertically. A pass that finds no toast ends the arranger.
 */
#include "qtaux_widgets_base/toast/ToastArranger_p.h"

#include "qtaux_widgets_base/toast/Toast.h"

#include "qtaux_gui/DpiInfo.h"

#include <QDebug>
#include <QTimer>
#include <QWidget>

#include <algorithm>

ToastArranger::ToastArranger(QObject* parent)
    : QObject(parent)
    , m_timer(new QTimer(this))
{
    m_timer->setInterval(10);
    connect(m_timer, &QTimer::timeout, this, &ToastArranger::arrange);
    m_timer->start();
}

ToastArranger::~ToastArranger() = default;

ToastArranger* ToastArranger::forWidget(QWidget* parent)
{
    if (auto* arranger = parent->findChild<ToastArranger*>(QString(), Qt::FindDirectChildrenOnly))
        return arranger;
    return new ToastArranger(parent);
}

void ToastArranger::arrange()
{
    auto* parent = qobject_cast<QWidget*>(this->parent());
    if (!parent) {
        qCritical() << "Parent widget expected" << __FILE__ << __LINE__ << Q_FUNC_INFO;
        return;
    }
    QList<Toast*> toasts = parent->findChildren<Toast*>();
    if (toasts.isEmpty()) {
        // Detached first, so that forWidget makes a new arranger for a toast that comes before the
        // deferred deletion runs.
        setParent(nullptr);
        deleteLater();
        return;
    }
    std::sort(toasts.begin(), toasts.end(), [](const Toast* a, const Toast* b) { return a->id() < b->id(); });
    while (toasts.size() > 10)
        toasts.takeFirst()->deleteLater();

    const int spacing = DpiInfo(parent).scaledY(10);
    int total = spacing * int(toasts.size() - 1);
    for (const Toast* toast : std::as_const(toasts))
        total += toast->sizeHint().height();
    int y = (parent->height() - total) / 2;
    const Toast* previous = nullptr;
    for (Toast* toast : std::as_const(toasts)) {
        toast->raise();
        toast->resize(toast->sizeHint());
        const int x = (parent->width() - toast->width()) / 2;
        const int top = toast->y();
        // A top of 0 stands for a toast not placed yet: it goes straight below the one before it,
        // or to the stack's start. With height 600, spacing 10 and toasts of height 40, two start
        // at 255 and 305; a third shifts the start to 230, which the first reaches in 25 passes.
        if (top != 0) {
            const int newTop = top < y ? top + 1 : (top > y ? top - 1 : top);
            toast->move(x, newTop);
            y = newTop + toast->height() + spacing;
        } else if (previous) {
            toast->move(x, previous->y() + previous->height() + spacing);
        } else {
            toast->move(x, y);
            y += toast->height() + spacing;
        }
        previous = toast;
    }
}
