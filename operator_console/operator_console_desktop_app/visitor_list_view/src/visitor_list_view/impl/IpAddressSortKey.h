#pragma once

#include <QString>

#include <array>

namespace visitor_list_view_impl {

// The sort position of an IP-address cell, parsed once when its row is built:
// the first address of the comma-separated list; IPv4 by value before IPv6 by
// its bytes, before texts that are no address.
struct IpAddressSortKey
{
    enum Kind : quint8
    {
        IPv4 = 0,
        IPv6 = 1,
        OtherAddress = 2,
        NoAddress = 3
    };

    static IpAddressSortKey fromText(const QString& text);

    bool operator<(const IpAddressSortKey& other) const;

    Kind m_kind = NoAddress;
    std::array<quint8, 16> m_bytes{};
};

} // namespace visitor_list_view_impl
