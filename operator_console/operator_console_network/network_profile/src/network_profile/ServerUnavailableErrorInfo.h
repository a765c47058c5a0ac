#pragma once

#include <QString>

// What the dispatch servers said when they declared the service unavailable.
struct ServerUnavailableErrorInfo
{
    QString accountName;
    QString explanation;
    QString moreInfoUrl;
};
