/*
 * Turns the text of an IP-address cell into a key that compares by address value, not by
 * characters. Parsing fills a kind and a byte array in network order; the comparison looks at the
 * kind first and then at the bytes.
 */
#include "visitor_list_view/impl/IpAddressSortKey.h"

#include <QHostAddress>
#include <QStringList>

#include <cstring>

namespace visitor_list_view_impl {

IpAddressSortKey IpAddressSortKey::fromText(const QString& text)
{
    IpAddressSortKey key;
    const QStringList parts = text.split(QLatin1Char(','), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return key;
    const QHostAddress address(parts.first().trimmed());
    if (address.isNull())
        return key;
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        key.m_kind = IPv4;
        const quint32 value = address.toIPv4Address();
        for (int i = 0; i < 4; ++i)
            key.m_bytes[i] = static_cast<quint8>(value >> (24 - 8 * i));
    } else if (address.protocol() == QAbstractSocket::IPv6Protocol) {
        key.m_kind = IPv6;
        const Q_IPV6ADDR bytes = address.toIPv6Address();
        std::memcpy(key.m_bytes.data(), bytes.c, key.m_bytes.size());
    } else {
        key.m_kind = OtherAddress;
    }
    return key;
}

bool IpAddressSortKey::operator<(const IpAddressSortKey& other) const
{
    // Two cells without an address are equal, so neither is less; sorting needs this.
    if (m_kind == NoAddress || other.m_kind == NoAddress)
        return m_kind != NoAddress && other.m_kind == NoAddress;
    if (m_kind != other.m_kind)
        return m_kind == IPv4;
    if (m_kind == OtherAddress)
        return false;
    return std::memcmp(m_bytes.data(), other.m_bytes.data(), m_bytes.size()) < 0;
}

} // namespace visitor_list_view_impl
