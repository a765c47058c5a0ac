#pragma once

#include "country_info/CountryInfo.h"
#include "qtaux_gui/DpiInfo.h"

#include <QHash>
#include <QList>
#include <QString>

namespace country_info_impl {

// The process-wide, read-only country table: the records of the compiled-in
// country list in its order, indexed by code and by name. Built once; read
// from any thread without a lock.
class CountryInfoList
{
public:
    // The one table, built on first use with the flags chosen for flagDpi
    // (else for the primary screen when called on the GUI thread, else for the
    // default DPI); a caller meanwhile waits for the building to end.
    static const CountryInfoList& instance(const DpiInfo* flagDpi = nullptr);
    // The shared null record.
    static const CountryInfo& nullCountryInfo();

    const QList<CountryInfo>& countryInfoList() const { return m_countryInfoList; }
    const CountryInfo& findCountryInfoByCountryCode(const QString& countryCode) const;
    const CountryInfo& findCountryInfoByCountryName(const QString& countryName) const;

private:
    explicit CountryInfoList(const DpiInfo& flagDpi);
    void load(const DpiInfo& flagDpi);
    void append(const QString& code, const QString& name, const QString& capital, const QString& subcontinent,
                const QString& currency, const QString& currencyCode, int population, double latitude,
                double longitude, const DpiInfo& flagDpi);
    void buildIndexes();

    QList<CountryInfo> m_countryInfoList;
    QHash<QString, const CountryInfo*> m_countryInfoByCountryCode;
    QHash<QString, const CountryInfo*> m_countryInfoByCountryName;
};

} // namespace country_info_impl
