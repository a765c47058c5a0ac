/*
 * Answers each lookup with one static record, so the returned reference does not dangle after the
 * call.
 */
#include "country_info/CountryInfo.h"

const CountryInfo& findCountryInfoByCountryCode(const QString&)
{
    static const CountryInfo nullCountryInfo;
    return nullCountryInfo;
}
