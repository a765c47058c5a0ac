#pragma once

#include <QObject>

class ModelEvent;
class QAbstractScrollArea;
class ViewContext;

namespace text_message_pane_impl {

// Keeps a transcript at its bottom while it stands exactly there: when the
// scroll range grows, a view whose value equalled the old maximum follows to
// the new one (not while the slider is held). A message of the logged-in
// operator, in any room of the profile, sends the view to its bottom.
class ScrollAreaStickToBottomWatcher : public QObject
{
public:
    ScrollAreaStickToBottomWatcher(ViewContext* viewContext, QAbstractScrollArea* scrollArea);

    void scrollToBottom();

private:
    void onModelEvent(const ModelEvent& event);
    void onValueChanged(int value);
    void onRangeChanged(int min, int max);

    ViewContext* m_viewContext;
    QAbstractScrollArea* m_scrollArea;
    int m_value = 0;
    int m_maximum = 0;
};

} // namespace text_message_pane_impl
