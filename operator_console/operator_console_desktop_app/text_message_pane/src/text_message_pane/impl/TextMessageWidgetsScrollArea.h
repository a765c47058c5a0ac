#pragma once

#include "qtaux_widgets_base/common/MScrollArea.h"

class ViewContext;

namespace text_message_pane_impl {

class TextMessageWidgets;

// The scroll area of a transcript: the message list as its content, as wide
// as the area, no horizontal scrolling, the bottom watcher, and in
// right-to-left layout the viewport widened under the scroll bar.
class TextMessageWidgetsScrollArea : public MScrollArea
{
public:
    TextMessageWidgetsScrollArea(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    TextMessageWidgets* textMessageWidgets() const { return m_textMessageWidgets; }
    using MScrollArea::viewportMargins;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void updateViewportMargins();

    TextMessageWidgets* m_textMessageWidgets;
};

} // namespace text_message_pane_impl
