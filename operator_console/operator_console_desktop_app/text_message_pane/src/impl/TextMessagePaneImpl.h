#pragma once

#include "TextMessagePane.h"

class ProfileUpdatedEvent;

namespace text_message_pane_impl {

class TextMessageWidgetsScrollArea;

// The pane: the scroll area with the message list, and the typing strip
// floating over it. It owns the look: the font (two steps up, the profile's
// family and zoom) and the direction that everything inside inherits.
class TextMessagePaneImpl : public TextMessagePane
{
public:
    TextMessagePaneImpl(qint64 roomId, ViewContext* viewContext, QWidget* parent);

    TextMessageWidgetsScrollArea* scrollArea() const { return m_scrollArea; }

private:
    void applyConfig();
    void onProfileUpdated(const ProfileUpdatedEvent& event);

    qint64 m_roomId;
    ViewContext* m_viewContext;
    TextMessageWidgetsScrollArea* m_scrollArea;
};

} // namespace text_message_pane_impl
