#pragma once

#include "text_message_pane/TextMessagePane.h"

class ProfileUpdatedEvent;

namespace text_message_pane_impl {

class TextMessageWidgetsScrollArea;
class TypingIndicatorWidget;

// The pane: the scroll area with the message list, and the typing strip
// floating over it. While the strip shows, the list leaves room of its
// height below the last message, so the strip never hides it. The pane owns
// the look: the font (two steps up, the profile's family and zoom) and the
// direction that everything inside inherits.
class TextMessagePaneImpl : public TextMessagePane
{
public:
    TextMessagePaneImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    TextMessageWidgetsScrollArea* scrollArea() const { return m_scrollArea; }
    TypingIndicatorWidget* typingIndicator() const { return m_typingIndicator; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void applyConfig();
    void reserveTypingIndicatorRoom();
    void onProfileUpdated(const ProfileUpdatedEvent& event);

    qint64 m_roomId;
    ViewContext* m_viewContext;
    TextMessageWidgetsScrollArea* m_scrollArea;
    TypingIndicatorWidget* m_typingIndicator = nullptr;
};

} // namespace text_message_pane_impl
