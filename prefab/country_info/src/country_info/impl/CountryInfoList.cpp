/*
 * Builds the country table from the XML resource and answers lookups in it. The constructor runs
 * load(), which reads one record per country element, lets append() attach the flag image, and has
 * buildIndexes() map codes and names to the finished records. The hashes store pointers into
 * m_countryInfoList, so the list must not change once they are filled. After construction only
 * const methods are reachable, which is why readers need no lock.
 */
#include "country_info/impl/CountryInfoList.h"

#include "qtaux_gui/ImageResource.h"
#include "qtaux_gui/PrimaryScreenDpi.h"
#include "qtaux_core/prime/Assertion.h"
#include "qtaux_core/xml_config/XmlConfig.h"

#include <QDebug>

// At global scope: Q_INIT_RESOURCE cannot be used inside a namespace.
static void registerCountryInfoResources()
{
    // Needed when the resource is linked in from a static library, where it is not registered by
    // itself. It must run before the first ":/country_info/" path is opened.
    Q_INIT_RESOURCE(country_info);
}

namespace country_info_impl {

namespace country_info_list_cpp {

    // One object serves every miss, so a null result can also be recognised by its address.
    const CountryInfo g_nullCountryInfo;

} // namespace country_info_list_cpp

const CountryInfoList& CountryInfoList::instance(const DpiInfo* flagDpi)
{
    // The language runs this initialiser once, even when several threads arrive together. flagDpi
    // therefore counts only in the call that builds the table; later calls ignore it.
    static const CountryInfoList list(flagDpi ? *flagDpi : primaryScreenWholeRatioDpi());
    return list;
}

const CountryInfo& CountryInfoList::nullCountryInfo()
{
    using namespace country_info_list_cpp;
    return g_nullCountryInfo;
}

CountryInfoList::CountryInfoList(const DpiInfo& flagDpi)
{
    load(flagDpi);
}

const CountryInfo& CountryInfoList::findCountryInfoByCountryCode(const QString& countryCode) const
{
    using namespace country_info_list_cpp;
    const auto found = m_countryInfoByCountryCode.constFind(countryCode);
    // The first star gives the stored pointer, the second the record in the list.
    return found == m_countryInfoByCountryCode.constEnd() ? g_nullCountryInfo : **found;
}

const CountryInfo& CountryInfoList::findCountryInfoByCountryName(const QString& countryName) const
{
    using namespace country_info_list_cpp;
    const auto found = m_countryInfoByCountryName.constFind(countryName);
    return found == m_countryInfoByCountryName.constEnd() ? g_nullCountryInfo : **found;
}

void CountryInfoList::load(const DpiInfo& flagDpi)
{
    registerCountryInfoResources();
    const XmlConfig root = XmlConfig::fromFile(QStringLiteral(":/country_info/country_info.xml"));
    const QList<const XmlConfig*> children = root.children(QStringLiteral("country"));
    OC_ASSERT(!children.isEmpty());
    m_countryInfoList.reserve(children.size());
    for (const XmlConfig* country : children) {
        QString code, name, capital, subcontinent, currency, currencyCode;
        int population = 0;
        double latitude = 0;
        double longitude = 0;
        // The chain stops at the first attribute that cannot be read, so success means that all
        // nine were.
        const bool success = country->attribute(QStringLiteral("code"), &code) && country->attribute(QStringLiteral("name"), &name) && country->attribute(QStringLiteral("capital"), &capital) && country->intAttribute(QStringLiteral("population"), &population) && country->attribute(QStringLiteral("subcontinent"), &subcontinent) && country->attribute(QStringLiteral("currency"), &currency) && country->attribute(QStringLiteral("currency-code"), &currencyCode) && country->doubleAttribute(QStringLiteral("center-latitude"), &latitude) && country->doubleAttribute(QStringLiteral("center-longitude"), &longitude);
        OC_ASSERT(success);
        append(code, name, capital, subcontinent, currency, currencyCode, population, latitude, longitude, flagDpi);
    }
    // Has to follow the last append(), because growing the list could move the records whose
    // addresses the indexes keep.
    buildIndexes();
}

void CountryInfoList::append(const QString& code, const QString& name, const QString& capital,
                             const QString& subcontinent, const QString& currency, const QString& currencyCode,
                             int population, double latitude, double longitude, const DpiInfo& flagDpi)
{
    // The coordinates are required by load() but have no field in the record.
    Q_UNUSED(latitude);
    Q_UNUSED(longitude);
    // Flag files are named in lower case: code "US" gives ":/country_info/flags/us.png".
    const QString flagPath = QStringLiteral(":/country_info/flags/") + code.toLower() + QStringLiteral(".png");
    ImageResource resource;
    QImage flag;
    // A missing flag is logged but does not drop the country: its record is added with a null
    // image and can still be found.
    if (resource.load(flagPath))
        flag = resource.image(flagDpi);
    else
        qCritical() << "Resource not found by path:" << flagPath << ", for country:" << name << ".";
    m_countryInfoList.append(
        CountryInfo(code, name, flagPath, flag, capital, subcontinent, currency, currencyCode, population));
}

void CountryInfoList::buildIndexes()
{
    for (const CountryInfo& countryInfo : std::as_const(m_countryInfoList)) {
        // The lookup runs on the partly filled index, so it must come before the insert. A second
        // record with code "US" would find the first one here and trip the assertion; names are
        // checked the same way.
        OC_ASSERT(findCountryInfoByCountryCode(countryInfo.countryCode()).isNull());
        m_countryInfoByCountryCode.insert(countryInfo.countryCode(), &countryInfo);
        OC_ASSERT(findCountryInfoByCountryName(countryInfo.countryName()).isNull());
        m_countryInfoByCountryName.insert(countryInfo.countryName(), &countryInfo);
    }
}

} // namespace country_info_impl
