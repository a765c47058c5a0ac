#pragma once

#include <QtGlobal>

// The one way a component's icon set is made. An icon set is a class whose
// members are the component's icons, filled by its default constructor from
// the component's resources, with a static `const Set& instance()` that
// makes it once, on first use:
//
//   OC_ICON_SET_INSTANCE(corner_notifications_impl::NotificationIcons, corner_notifications)
//
// defines NotificationIcons::instance(), which registers the resource file
// corner_notifications.qrc before it makes the set. The macro is used at
// global scope, because Q_INIT_RESOURCE declares the resource's init function
// where it is used; it defines registerIconResources_<resource>() there too,
// for a set whose pictures must be there before its first use.
#define OC_ICON_SET_INSTANCE(IconSetClass, resource)                                            \
    static void registerIconResources_##resource()                                              \
    {                                                                                           \
        Q_INIT_RESOURCE(resource);                                                              \
    }                                                                                           \
    const IconSetClass& IconSetClass::instance()                                                \
    {                                                                                           \
        static const IconSetClass icons = (registerIconResources_##resource(), IconSetClass()); \
        return icons;                                                                           \
    }
