/*
 * Keeps the label's text in step with the presence status held by the view context's watcher,
 * filling it once at construction and again after each change.
 */
#include "status_bar/impl/MyPresenceStatusLabel.h"

#include "status_bar/impl/StatusBarPhrases.h"

#include "view_commons/MyDisplayPresenceStatusWatcher.h"

namespace status_bar_impl {

MyPresenceStatusLabel::MyPresenceStatusLabel(ViewContext* viewContext, QWidget* parent)
    : MLabel(parent)
    , m_viewContext(viewContext)
{
    // With this label as the context object, the connection ends when the label is destroyed.
    connect(MyDisplayPresenceStatusWatcher::instance(viewContext), &MyDisplayPresenceStatusWatcher::changed, this,
            [this] { adjust(); });
    adjust();
}

void MyPresenceStatusLabel::adjust()
{
    const MyDisplayPresenceStatus status = MyDisplayPresenceStatusWatcher::instance(m_viewContext)->status();
    setText(StatusBarPhrases::status() + QLatin1Char(' ') + status.displayName());
}

} // namespace status_bar_impl
