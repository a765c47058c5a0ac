#pragma once

#include "qtaux_core/prime/Version.h"

#include <QObject>
#include <QString>

// What a network asks of its owner (the login profile): the account, whether
// the login data are complete, and the version and platform that go into the
// connection id.
class NetworkNeeds : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual QString accountName() = 0;
    virtual bool hasValidLoginInfo() = 0;
    virtual Version applicationVersion() = 0;
    virtual QString platformName() = 0;
};
