/*
 * The channel is fixed when the program is built, through OC_DISTRIBUTION_CHANNEL; without that
 * setting it is Web.
 */
#include "qtaux_core/misc/DistributionChannel.h"

#include <QDebug>

#ifndef OC_DISTRIBUTION_CHANNEL
#define OC_DISTRIBUTION_CHANNEL 0
#endif

DistributionChannel::ChannelType DistributionChannel::channelType()
{
    // The cast checks nothing: a number outside the enum makes all three is...() tests false and
    // leaves channelName() with the null text.
    static const ChannelType type = static_cast<ChannelType>(OC_DISTRIBUTION_CHANNEL);
    return type;
}

QString DistributionChannel::channelName()
{
    return channelName(channelType());
}

QString DistributionChannel::channelName(int type)
{
    switch (type) {
    case Web:
        return QStringLiteral("Web");
    case AppStore:
        return QStringLiteral("AppStore");
    case GooglePlay:
        return QStringLiteral("GooglePlay");
    }
    qCritical() << "Unprocessed DistributionChannel::ChannelType: " << type;
    return QString();
}
