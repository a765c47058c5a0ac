/*
 * Public entry points to the country table, together with the record type they return. The list
 * and lookup functions forward to the single CountryInfoList, so whichever call comes first builds
 * the table and later ones only read it. Results are references into that table, or to the shared
 * null record on a miss.
 */
#include "country_info/CountryInfo.h"

#include "qtaux_gui/PrimaryScreenDpi.h"
#include "country_info/impl/CountryInfoList.h"

#include <QThreadPool>

using country_info_impl::CountryInfoList;

// A record made here is non-null even when its texts are empty; only the default constructor
// leaves m_isNull set.
CountryInfo::CountryInfo(const QString& countryCode, const QString& countryName, const QString& countryFlagPath,
                         const QImage& countryFlag, const QString& capital, const QString& subcontinent,
                         const QString& currency, const QString& currencyCode, int population)
    : m_isNull(false)
    , m_countryCode(countryCode)
    , m_countryName(countryName)
    , m_countryFlagPath(countryFlagPath)
    , m_countryFlag(countryFlag)
    , m_capital(capital)
    , m_subcontinent(subcontinent)
    , m_currency(currency)
    , m_currencyCode(currencyCode)
    , m_population(population)
{
}

QString CountryInfo::toString() const
{
    if (m_isNull)
        return QStringLiteral("CountryInfo[") + QStringLiteral("Null]");
    // The flag image is represented by its path alone.
    return QStringLiteral("CountryInfo[m_countryCode=") + m_countryCode + QStringLiteral(", m_countryName=") + m_countryName + QStringLiteral(", m_countryFlagPath=") + m_countryFlagPath + QStringLiteral(", m_capital=") + m_capital + QStringLiteral(", m_subcontinent=") + m_subcontinent + QStringLiteral(", m_currency=") + m_currency + QStringLiteral(", m_currencyCode=") + m_currencyCode + QStringLiteral(", m_population=") + QString::number(m_population) + QStringLiteral("]");
}

const QList<CountryInfo>& countryInfoList()
{
    return CountryInfoList::instance().countryInfoList();
}

const CountryInfo& findCountryInfoByCountryCode(const QString& countryCode)
{
    return CountryInfoList::instance().findCountryInfoByCountryCode(countryCode);
}

const CountryInfo& findCountryInfoByCountryName(const QString& countryName)
{
    return CountryInfoList::instance().findCountryInfoByCountryName(countryName);
}

void warmUpCountryInfo()
{
    // Read here, on the calling thread, and captured by value: the job may run after this function
    // has returned. The job passes the address of its own copy, which is needed only while the
    // table is being built.
    const DpiInfo flagDpi = primaryScreenWholeRatioDpi();
    QThreadPool::globalInstance()->start([flagDpi]() { CountryInfoList::instance(&flagDpi); }, 0);
}
