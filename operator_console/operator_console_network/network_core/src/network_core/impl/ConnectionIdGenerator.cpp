/*
 * Builds a connection id from version, instance id, fresh random letters and platform name. The
 * random part differs between calls, so two attempts of the same instance can be told apart.
 */
#include "network_core/impl/ConnectionIdGenerator.h"

#include "network_events/NetworkNeeds.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QDebug>
#include <QUuid>

QString ConnectionIdGenerator::generateConnectionId(NetworkNeeds* needs, const QString& networkInstanceId)
{
    QString instanceId = networkInstanceId;
    // An empty instance id is logged and replaced by random letters, so the id still has all its
    // parts.
    if (instanceId.isEmpty()) {
        qCritical() << "BUG: Empty networkInstanceId";
        instanceId = generateRandomLetters(8);
    }
    QString platform = needs->platformName().toUpper();
    platform.replace(QLatin1Char('-'), QLatin1Char('_'));
    return needs->applicationVersion().toMajorMinorPatchString() + QLatin1Char('_') + instanceId + QLatin1Char('_')
        + generateRandomLetters(8) + QLatin1Char('_') + platform;
}

QString ConnectionIdGenerator::generateRandomLetters(int count)
{
    QByteArray bytes;
    // Each digest adds 16 bytes: 8 letters need one round, 20 need two.
    while (bytes.size() < count) {
        const QByteArray uuidText = QUuid::createUuid().toString(QUuid::WithBraces).toLower().toLatin1();
        bytes.append(QCryptographicHash::hash(uuidText, QCryptographicHash::Md5));
    }
    QString letters;
    letters.reserve(count);
    for (int i = 0; i < count; ++i) {
        // The remainder is taken unsigned, since a negative value would give a negative one. Byte
        // FF becomes 4294967295, leaves 21 and gives "V".
        const quint32 widened = static_cast<quint32>(static_cast<qint32>(static_cast<qint8>(bytes.at(i))));
        letters.append(QLatin1Char(static_cast<char>('A' + widened % 26)));
    }
    return letters;
}
