#pragma once

#include "options_gui_kit/OptionsWidget.h"

#include <functional>

class OptionsPage;

namespace options_dialog_impl {

// One profile's options with the console's pages in their fixed order.
class OperatorConsoleOptionsWidget : public OptionsWidget
{
    Q_OBJECT

public:
    using PageFactory = std::function<OptionsPage*(OptionsWidget*)>;

    OperatorConsoleOptionsWidget(Profile* profile, QWidget* parent);

    // The maker of the "Geo-Location" page, between "Visitors" and
    // "Regional"; none while the map view is not part of the program, and
    // then the page is left out.
    static void setGeoLocationMapPageFactory(const PageFactory& factory);
};

} // namespace options_dialog_impl
