#pragma once

#include "qtaux_widgets_middle/misc/TypingIndicator.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QLayoutItem;
class ShownWork;
class TurnCoalescer;
class ViewContext;

namespace room_tab_pane_impl {

// Animated dots while the other party of the room types: white on the
// current room's tab, accent-coloured elsewhere. The typing news of one
// turn of the event loop shows or hides the dots once, so the tab is laid
// out once however often the typists' state changed meanwhile; while the
// tab is not seen (the window closed to the tray or minimised) the dots
// wait for the tab's show. The dots are made once, at the first typing,
// and kept while the tab lives. The widget itself is never hidden: its
// place in the tab's row is empty while it shows no dots.
class TypingIndicatorWidget : public QWidget
{
public:
    TypingIndicatorWidget(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    void adjust();
    // Adjusts once the events of this turn are handled, or when the tab
    // is shown.
    void scheduleAdjust();
    // Whether the dots are shown now (the room has typists and the profile
    // shows them).
    bool showsDots() const { return m_showsDots; }
    // The dots, made with the first typing; null before.
    TypingIndicator* typingIndicator() const { return m_typingIndicator; }
    // The widget's item for its row: laid out as a hidden widget is while
    // there are no dots.
    QLayoutItem* makeLayoutItem();
    QColor dotColor() const;
    // The tab's fill under the dots (see TypingIndicator::setBackdrop).
    void setBackdrop(std::function<QColor()> backdrop);
    // The dots have a fixed size: the tab's height never depends on its
    // width through them (else the list and its scroll area would measure
    // every tab at every width they try).
    bool hasHeightForWidth() const override { return false; }

private:
    void makeDots();

    qint64 m_roomId;
    ViewContext* m_viewContext;
    QPointer<TypingIndicator> m_typingIndicator;
    std::function<QColor()> m_backdrop;
    ShownWork* m_shownAdjustment;
    TurnCoalescer* m_adjustment;
    bool m_showsDots = false;
};

} // namespace room_tab_pane_impl
