#pragma once

#include "options_gui_kit/OptionsPage.h"

class InfoButton;
class MCheckBox;
class ProfileUpdatedEvent;

namespace options_dialog_impl {

// The "Chat Rooms" page: accepting calls automatically, asking before a room
// closes, the room tab order and the tab icons, from the profile's room tab
// section. Accepting calls automatically is offered only while the stored
// permission flag (kept by the main window) is on; an info button says why
// otherwise.
class RoomTabPaneOptionsPage : public OptionsPage
{
    Q_OBJECT

public:
    explicit RoomTabPaneOptionsPage(OptionsWidget* optionsWidget);

    void load(bool defaults) override;
    void save() override;
    void adjustControls() override;

    MCheckBox* acceptCallsBox() const { return m_acceptCallsBox; }
    MCheckBox* askBeforeClosingBox() const { return m_askBeforeClosingBox; }
    MCheckBox* newMessagesAtTheTopBox() const { return m_newMessagesAtTheTopBox; }
    MCheckBox* newMessageIconBox() const { return m_newMessageIconBox; }
    MCheckBox* typingIconBox() const { return m_typingIconBox; }
    InfoButton* infoButton() const { return m_infoButton; }

public slots:
    void onProfileUpdated(const ProfileUpdatedEvent& event);

private:
    MCheckBox* m_acceptCallsBox;
    MCheckBox* m_askBeforeClosingBox;
    MCheckBox* m_newMessagesAtTheTopBox;
    MCheckBox* m_newMessageIconBox;
    MCheckBox* m_typingIconBox;
    InfoButton* m_infoButton;
};

} // namespace options_dialog_impl
