/*
 * Builds the acknowledgement of a data frame: id 7 gives the text "7 OK" and the unit "7 OK
 * 1671781", whose last word is the Java string hash of the text.
 */
#include "network_core/Ack.h"

#include "prime/StringUtil.h"

namespace network_core_impl {

QString Ack::text() const
{
    return QString::number(m_dataFrameId) + QStringLiteral(" OK");
}

int Ack::checksum() const
{
    return StringUtil::javaHashCode(text());
}

QString Ack::toUnitString() const
{
    return text() + QLatin1Char(' ') + QString::number(checksum());
}

} // namespace network_core_impl
