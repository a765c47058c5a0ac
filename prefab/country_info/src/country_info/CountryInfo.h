#pragma once

#include <QImage>
#include <QList>
#include <QString>

// One country of the country table: its code (two upper-case letters), its
// English short name, its flag with the flag's resource path, capital, region,
// currency and population. The default record is the null record, which
// lookups of an unknown code or name give.
class CountryInfo
{
public:
    CountryInfo() = default;
    CountryInfo(const QString& countryCode, const QString& countryName, const QString& countryFlagPath,
                const QImage& countryFlag, const QString& capital, const QString& subcontinent,
                const QString& currency, const QString& currencyCode, int population);

    bool isNull() const { return m_isNull; }
    const QString& countryCode() const { return m_countryCode; }
    const QString& countryName() const { return m_countryName; }
    const QString& countryFlagPath() const { return m_countryFlagPath; }
    const QImage& countryFlag() const { return m_countryFlag; }
    const QString& capital() const { return m_capital; }
    const QString& subcontinent() const { return m_subcontinent; }
    const QString& currency() const { return m_currency; }
    const QString& currencyCode() const { return m_currencyCode; }
    int population() const { return m_population; }

    QString toString() const;

private:
    bool m_isNull = true;
    QString m_countryCode;
    QString m_countryName;
    QString m_countryFlagPath;
    QImage m_countryFlag;
    QString m_capital;
    QString m_subcontinent;
    QString m_currency;
    QString m_currencyCode;
    int m_population = 0;
};

// The country table, built once on first use (or by the warm-up job); the
// references stay valid until the process ends. Lookups take the text exactly
// as given: no trimming, no case or accent folding.
const QList<CountryInfo>& countryInfoList();
const CountryInfo& findCountryInfoByCountryCode(const QString& countryCode);
const CountryInfo& findCountryInfoByCountryName(const QString& countryName);
// Queues the building of the table on the global thread pool and returns at
// once. Call it on the GUI thread, which reads the screen's DPI for the flags.
void warmUpCountryInfo();
