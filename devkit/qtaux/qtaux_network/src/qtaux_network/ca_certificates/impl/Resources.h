#pragma once

#include <QByteArray>
#include <QString>

namespace qtaux_network_impl {

// The CA certificate files compiled into the toolkit's resources, read once.
class Resources
{
public:
    static const Resources &instance();

    QByteArray chromeRootStoreCerts;
    QByteArray serviceChain1;
    QByteArray serviceChain2;

    static void load(const QString &name, QByteArray *data);

private:
    Resources();
};

} // namespace qtaux_network_impl
