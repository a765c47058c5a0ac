#pragma once

#include "qtaux_gui/SvgIcon.h"

// The intro page's six pictures, read once per process from the component's
// resources. A picture that cannot be read stays a null icon, which renders
// as a blank image.
class IntroPageResources
{
public:
    static const IntroPageResources& instance();

    SvgIcon hero;
    SvgIcon bgAway;
    SvgIcon choosingServerIcon;
    SvgIcon connectingIcon;
    SvgIcon authenticatingIcon;
    SvgIcon loginButtonIcon;

private:
    IntroPageResources();
};
