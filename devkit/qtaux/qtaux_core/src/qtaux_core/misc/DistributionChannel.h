#pragma once

#include <QString>

// The store channel this build is made for, and its name.
class DistributionChannel
{
public:
    enum ChannelType
    {
        Web = 0,
        AppStore = 1,
        GooglePlay = 2
    };

    static ChannelType channelType();

    // "Web", "AppStore" or "GooglePlay"; the null text for anything else.
    static QString channelName();
    static QString channelName(int channelType);

    static bool isWeb() { return channelType() == Web; }
    static bool isAppStore() { return channelType() == AppStore; }
    static bool isGooglePlay() { return channelType() == GooglePlay; }
};
