#pragma once

// True when the program runs on a mobile platform (Android or iOS).
constexpr bool isMobilePlatform()
{
#if defined(Q_OS_ANDROID) || defined(Q_OS_IOS)
    return true;
#else
    return false;
#endif
}

// True when the program runs on a desktop platform: the opposite of isMobilePlatform().
constexpr bool isDesktopPlatform()
{
    return !isMobilePlatform();
}
