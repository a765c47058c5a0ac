#pragma once

#include "qtaux_widgets_base/mtext_field/MTextField.h"

class ProfileManagerNeeds;

namespace profile_manager_impl {

// The entry field for a profile name: titled "Profile name", checked by the
// profile-name rules as the user types. The create window's field explains
// in its info button that a new profile opens its own window; the rename
// window's shows the rules.
class ProfileNameField : public MTextField
{
    Q_OBJECT

public:
    enum Mode : int
    {
        CreateMode = 0,
        RenameMode = 1,
    };

    ProfileNameField(Mode mode, ProfileManagerNeeds* needs, QWidget* parent);

    // Whether the rules accept the text now.
    bool isValid() const { return hasAcceptableInput(); }

    static QString profileNameText();
};

} // namespace profile_manager_impl
