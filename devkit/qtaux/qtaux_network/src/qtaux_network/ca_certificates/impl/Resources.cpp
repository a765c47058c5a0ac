/*
 * Registers the compiled-in certificate files and reads them into memory on the first call of
 * instance(); a file that cannot be read is logged.
 */
#include "qtaux_network/ca_certificates/impl/Resources.h"

#include "qtaux_core/misc/FileUtil.h"

#include <QDebug>

static void registerCaResources()
{
    // Q_INIT_RESOURCE must not be used inside a namespace, hence this global function.
    Q_INIT_RESOURCE(qtaux_network_ca);
}

namespace qtaux_network_impl {

const Resources &Resources::instance()
{
    static const Resources resources;
    return resources;
}

Resources::Resources()
{
    registerCaResources();
    load(QStringLiteral("chrome_root_store_certs.pem"), &chromeRootStoreCerts);
    load(QStringLiteral("service_chain_1.pem"), &serviceChain1);
    load(QStringLiteral("service_chain_2.pem"), &serviceChain2);
}

void Resources::load(const QString &name, QByteArray *data)
{
    const QString path = QStringLiteral(":/qtaux_network_impl/") + name;
    if (!FileUtil::readAll(path, data))
        qCritical() << "Cannot read file:" << path << ", SSL may not work properly.";
}

} // namespace qtaux_network_impl
