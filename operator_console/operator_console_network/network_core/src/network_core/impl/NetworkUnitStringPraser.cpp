/*
 * Takes a unit text apart from both ends: the last space cuts off the checksum, which is not
 * compared here, and the first space ends the id, so the payload may hold spaces itself. For "17
 * !abc def 9F" the id is 17 and the payload "abc def", marked as synchronized. Text that does not
 * fit is logged and gives null.
 */
#include "network_core/impl/NetworkUnitStringPraser.h"

#include "network_core/impl/Ack.h"
#include "network_core/impl/DataFrame.h"
#include "network_core/impl/TextSlice.h"
#include "qtaux_core/prime/Scalars.h"

#include <QDebug>

namespace network_core_impl {

NetworkUnit* NetworkUnitStringPraser::prase(const QString& networkUnitString)
{
    // Works on a copy, because praseTaking may empty the text it is given.
    QString text = networkUnitString;
    return praseTaking(text);
}

NetworkUnit* NetworkUnitStringPraser::praseTaking(QString& networkUnitString)
{
    const qsizetype lastSpace = networkUnitString.lastIndexOf(QLatin1Char(' '));
    if (lastSpace < 0) {
        qCritical() << "Unable to parse networkUnitString=" << networkUnitString << ";"
                    << "At the least two space chars expected:"
                    << "first space char after dataFrameId and last space char before checksum.";
        return nullptr;
    }
    const QStringView head = QStringView(networkUnitString).left(lastSpace).trimmed();
    const qsizetype firstSpace = head.indexOf(QLatin1Char(' '));
    // With "17 9F" only "17" is left here, so there is no payload to read.
    if (firstSpace < 0) {
        qCritical() << "Unable to parse networkUnitString=" << networkUnitString << ";"
                    << "At the least two space chars expected:"
                    << " first space char after dataFrameId and last space char before checksum.";
        return nullptr;
    }
    const QStringView idText = head.left(firstSpace);
    qint64 dataFrameId = 0;
    if (!Scalars::toInt64(idText, &dataFrameId, 10)) {
        qCritical() << "Unable to parse networkUnitString=" << networkUnitString << ";"
                    << "An error happen during parsing of dataFrameIdStr=" << idText.toString() << ".";
        return nullptr;
    }
    QStringView payload = head.mid(firstSpace + 1).trimmed();
    bool isSynchronized = false;
    // The mark goes before the tests below: "!" alone counts as empty, and "!OK" still gives an
    // Ack.
    if (payload.startsWith(QLatin1Char('!'))) {
        payload = payload.mid(1);
        isSynchronized = true;
    }
    if (payload.isEmpty()) {
        qCritical() << "Unable to parse networkUnitString=" << networkUnitString << ";"
                    << "Data frame string or \"OK\" expected.";
        return nullptr;
    }
    if (payload == QLatin1String("OK"))
        return new Ack(dataFrameId);
    // The payload is a view into the text, so its offset must be worked out before the text is
    // handed over.
    const qsizetype payloadStart = payload.data() - networkUnitString.constData();
    return new DataFrame(dataFrameId, sliceOf(std::move(networkUnitString), payloadStart, payload.size()),
                         isSynchronized);
}

} // namespace network_core_impl
