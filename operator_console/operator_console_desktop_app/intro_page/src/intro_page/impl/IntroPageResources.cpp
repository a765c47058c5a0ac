/*
 * Registers the component's Qt resources and reads the SVG pictures from them on the first call of
 * instance(), which hands out the same read-only set from then on.
 */
#include "intro_page/impl/IntroPageResources.h"

#include <QString>

// At global scope: Q_INIT_RESOURCE cannot be used inside a namespace.
static void initIntroPageResources()
{
    Q_INIT_RESOURCE(intro_page);
}

namespace intro_page_resources_cpp {

void load(SvgIcon* icon, const char* fileName)
{
    icon->load(QStringLiteral(":/intro_page/") + QLatin1String(fileName));
}

} // namespace intro_page_resources_cpp

IntroPageResources::IntroPageResources()
{
    using intro_page_resources_cpp::load;
    // Has to precede the loads: when the resources sit in a static library they are not registered
    // by themselves, and the :/intro_page/ paths would not resolve.
    initIntroPageResources();
    load(&hero, "hero.svg");
    load(&bgAway, "bg-away.svg");
    load(&choosingServerIcon, "choosing-server-icon.svg");
    load(&connectingIcon, "connecting-icon.svg");
    load(&authenticatingIcon, "authenticating-icon.svg");
    load(&loginButtonIcon, "login-button-icon.svg");
}

const IntroPageResources& IntroPageResources::instance()
{
    static const IntroPageResources resources;
    return resources;
}
