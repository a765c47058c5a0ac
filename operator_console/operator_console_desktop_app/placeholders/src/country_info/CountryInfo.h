#pragma once

#include <QImage>
#include <QString>

// Stands in for the country list until it is built: every code gives the shared null record.
class CountryInfo
{
public:
    bool isNull() const { return true; }
    const QString& countryName() const { return m_countryName; }
    const QString& countryFlagPath() const { return m_countryFlagPath; }
    const QImage& flagImage() const { return m_flagImage; }

private:
    QString m_countryName;
    QString m_countryFlagPath;
    QImage m_flagImage;
};

const CountryInfo& findCountryInfoByCountryCode(const QString& countryCode);
