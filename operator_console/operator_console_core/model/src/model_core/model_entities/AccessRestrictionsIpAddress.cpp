/*
 * Builds a filled-in entry from an address and its comment, and dumps entries for logs.
 */
#include "model_core/model_entities/AccessRestrictionsIpAddress.h"

#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_core/prime/ToStringHelper.h"

// Any entry made here counts as non-null, even with empty texts; the address is stored as given,
// without a format check.
AccessRestrictionsIpAddress::AccessRestrictionsIpAddress(const QString& ipAddress, const QString& description)
    : m_isNull(false)
    , m_ipAddress(ipAddress)
    , m_description(description)
{
}

QString AccessRestrictionsIpAddress::toString() const
{
    ToStringHelper helper(
        StringUtil::shortClassNameFromFullMethodName(QStringLiteral("AccessRestrictionsIpAddress::toString")));
    // The null flag is printed as a field, so a null entry still lists its empty texts.
    helper.add(QStringLiteral("m_isNull"), m_isNull);
    helper.add(QStringLiteral("m_ipAddress"), m_ipAddress);
    helper.add(QStringLiteral("m_description"), m_description);
    return helper.toString();
}
