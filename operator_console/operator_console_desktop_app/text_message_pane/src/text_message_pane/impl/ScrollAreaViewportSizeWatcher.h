#pragma once

#include <QObject>
#include <QSize>

namespace text_message_pane_impl {

class WidgetSizeWatcher;

// Tells an object inside a scroll area the size of the area's viewport and
// when it changes. One per object, found among its children; without a
// scroll area above the object it removes itself and never signals.
class ScrollAreaViewportSizeWatcher : public QObject
{
    Q_OBJECT

public:
    ScrollAreaViewportSizeWatcher(QObject* object, QObject* parent);

    static ScrollAreaViewportSizeWatcher* find(QObject* object);
    static ScrollAreaViewportSizeWatcher* findOrCreate(QObject* object);

    // Null (0 x 0) while no viewport is watched.
    QSize viewportSize() const;

signals:
    void changed();

private:
    WidgetSizeWatcher* m_sizeWatcher = nullptr;
};

} // namespace text_message_pane_impl
