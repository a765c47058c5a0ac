#pragma once

#include "text_message_editor_gui/TextMessageEditorViewConfig.h"

class Profile;
class ProfileUpdatedEvent;

namespace input_pane_impl {

// The message editor's settings from the profile: Enter-key behaviour, zoom
// and font family of the editor section, writing direction of the regional
// section; emoticons stay text codes and dropped files are accepted. Every
// answer reads the profile afresh; updated() follows a change of either section.
class TextMessageEditorViewConfigImpl : public TextMessageEditorViewConfig
{
public:
    TextMessageEditorViewConfigImpl(Profile* profile, QObject* parent);

    EnterKeyBehavior enterKeyBehavior() override;
    QFont font(const QPaintDevice* device) override;
    // The fixed-pitch family, sized and zoomed like font().
    QFont secondaryFont(const QPaintDevice* device) override;
    bool isRightToLeft() override;
    void setLayoutDirection(Qt::LayoutDirection direction) override;
    bool useSymbolicEmoticons() override;
    bool isFileDropEnabled() override;

private:
    void onProfileUpdated(const ProfileUpdatedEvent& event);
    QFont editorFont(const QString& family, const QPaintDevice* device) const;

    Profile* m_profile;
};

} // namespace input_pane_impl
