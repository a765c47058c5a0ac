#pragma once

#include "qtaux_widgets_base/info_button/InfoButton.h"

namespace profile_manager_impl {

// The profiles window's info button: what profiles are for.
class ProfilesHelplet : public InfoButton
{
    Q_OBJECT

public:
    explicit ProfilesHelplet(QWidget* parent);

    static QString helpText();
};

} // namespace profile_manager_impl
