#pragma once

#include <QPointer>
#include <QSpacerItem>

class EventWatcher;
class QLayout;

// A horizontal spacer that takes its width only while the widget after it
// in its layout is not hidden; the layout re-measures when that widget is
// shown or hidden.
class HSpacerItem : public QSpacerItem
{
public:
    // The width in pixels (callers scale it).
    HSpacerItem(int width, QLayout* layout);

    QSize sizeHint() const override;
    bool isSpacingRequired() const;

private:
    QLayout* m_layout;
    mutable QPointer<EventWatcher> m_eventWatcher;
};
