/*
 * Turns one visitor's data, under the list's settings, into the texts and pixmaps of its table
 * cells. Text and icon requests pick a free function from an array indexed by column, and that
 * function reads the visitor, the model and the settings back through the provider's accessors.
 * Static helpers do the formatting that needs no provider, such as page addresses and local times.
 * Texts are built anew on each call, while pixmaps are shared between calls, in a static hash for
 * the chat marks and in QPixmapCache for the rest. The provider holds plain pointers, so the
 * visitor, model and settings must outlive it.
 */
#include "visitor_list_view/impl/VisitorTableModelRowDataDataProvider.h"

#include "visitor_list_view/impl/VisitorListIcons.h"
#include "visitor_list_view/impl/VisitorListPhrases.h"

#include "config/VisitorTableConfig.h"
#include "country_info/CountryInfo.h"
#include "model_core/Model.h"
#include "model_core/model_entities/GeoLocationInfo.h"
#include "model_core/model_entities/Visitor.h"
#include "qtaux_core/prime/Assertion.h"
#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_core/time/TimeUtil.h"

#include <QDateTime>
#include <QDebug>
#include <QHash>
#include <QLocale>
#include <QPixmapCache>
#include <QRegularExpression>

#include <array>

namespace visitor_list_view_impl {

namespace visitor_table_model_row_data_data_provider_cpp {

    using Provider = VisitorTableModelRowDataDataProvider;
    using TextFunction = QString (*)(const Provider&);
    using IconFunction = QPixmap (*)(const Provider&);

    // The country falls back to its bare code when the lookup finds no country, so the visitor's
    // country is still shown in some form.
    QString locationText(const Provider& p)
    {
        const VisitorTableConfig* config = p.config();
        const GeoLocationInfo& geo = p.visitor()->geoLocationInfo();
        QString text;
        if (config->showCountryName()) {
            const CountryInfo& country = findCountryInfoByCountryCode(geo.countryCode());
            text = country.isNull() ? geo.countryCode() : country.countryName();
        }
        // The separator goes in only between two parts that are shown, so a hidden or empty part
        // leaves no stray comma: "Germany", an empty region and "Munich" give "Germany, Munich".
        const auto append = [&text](bool show, const QString& part) {
            if (!show || part.isEmpty())
                return;
            if (!text.isEmpty())
                text += QStringLiteral(", ");
            text += part;
        };
        append(config->showRegion(), geo.region());
        append(config->showCity(), geo.city());
        append(config->showZipCode(), geo.zipCode());
        return text;
    }

    // The clock is read at the call, so the text holds for that moment only and has to be rendered
    // again as time passes.
    QString localTimeColumnText(const Provider& p)
    {
        return Provider::localTimeText(QDateTime::currentDateTimeUtc().time(),
                                       Provider::localTimeOffsetSecs(p.visitor()->geoLocationInfo()));
    }

    QString ipAddressText(const Provider& p)
    {
        return p.visitor()->ipAddress();
    }
    QString hostText(const Provider& p)
    {
        return p.visitor()->hostName();
    }
    QString ispText(const Provider& p)
    {
        return p.visitor()->geoLocationInfo().ispBusinessName();
    }
    QString chatStatusColumnTextOf(const Provider& p)
    {
        return p.chatStatusColumnText();
    }
    QString hitsText(const Provider& p)
    {
        return QString::number(p.visitor()->navigations().pages().size());
    }

    QString durationText(const Provider& p)
    {
        // A server whose exit time lies before the visit began gives a
        // negative duration: it shows as none.
        return TimeUtil::formatDuration(qMax<qint64>(0, p.visitor()->fullDurationMillis()), QStringLiteral("hh:mm:ss"));
    }

    QString currentPageText(const Provider& p)
    {
        return Provider::formatPageUrl(p.visitor()->navigations().lastPage().location(),
                                       p.config()->currentPageUrlShowMode());
    }

    QString customFieldsText(const Provider& p)
    {
        QStringList parts;
        // The name loses its closing colon before one is added, so a field named "Phone:" does not
        // end up with two.
        for (const auto& [name, value] : p.visitor()->customFields())
            parts.append(StringUtil::rightTrimmed(name, QStringLiteral(":")) + QStringLiteral(": ") + value);
        return parts.join(QStringLiteral(", "));
    }

    QString referrerText(const Provider& p)
    {
        // A search phrase takes the place of the referrer only when the setting asks for it and
        // there is one; otherwise the referrer itself is shown.
        const QString& phrase = p.visitor()->referrerSummary().text();
        if (p.config()->extractSearchPhrase() && !phrase.isEmpty())
            return phrase;
        const QString& referrer = p.visitor()->referrer();
        // The exact word "Unknown" counts as no referrer and leaves the cell empty. The comparison
        // is case-sensitive and covers the whole string.
        return referrer == QLatin1String("Unknown") ? QString() : referrer;
    }

    // Name and icon have separate settings, so this text may be empty while browserIcon() still
    // fills the cell.
    QString browserText(const Provider& p)
    {
        return p.config()->showBrowserName() ? p.visitor()->userAgentSummary().browserDisplayText() : QString();
    }

    QString osText(const Provider& p)
    {
        return p.config()->showOsName() ? p.visitor()->userAgentSummary().osDisplayText() : QString();
    }

    QString userAgentText(const Provider& p)
    {
        return p.visitor()->userAgent();
    }

    QPixmap locationIcon(const Provider& p)
    {
        if (!p.config()->showCountryFlag())
            return QPixmap();
        // An image that is null comes back from sharedPixmap() as an empty pixmap, so a country
        // without a flag needs no check here.
        return Provider::sharedPixmap(findCountryInfoByCountryCode(p.visitor()->geoLocationInfo().countryCode()).countryFlag());
    }

    QPixmap chatStatusIcon(const Provider& p)
    {
        return p.chatStatusColumnIcon();
    }

    QPixmap referrerIcon(const Provider& p)
    {
        return p.config()->showReferrerIcon() ? Provider::sharedPixmap(p.visitor()->referrerSummary().icon()) : QPixmap();
    }

    QPixmap browserIcon(const Provider& p)
    {
        return p.config()->showBrowserIcon() ? Provider::sharedPixmap(p.visitor()->userAgentSummary().browserIcon())
                                             : QPixmap();
    }

    QPixmap osIcon(const Provider& p)
    {
        return p.config()->showOsIcon() ? Provider::sharedPixmap(p.visitor()->userAgentSummary().osIcon()) : QPixmap();
    }

    // An entry's place is its column number, so the order must follow VisitorTableColumn. Too
    // short a list would still compile, with null at the end, and text() calls its entry without a
    // null check: a new column needs its function here.
    const std::array<TextFunction, VisitorTableColumn::ColumnsCount>& textFunctions()
    {
        static const std::array<TextFunction, VisitorTableColumn::ColumnsCount> functions = {
            locationText, localTimeColumnText, ipAddressText, hostText, ispText, chatStatusColumnTextOf, hitsText,
            durationText, currentPageText, customFieldsText, referrerText, browserText, osText, userAgentText};
        return functions;
    }

    // Ordered by column like textFunctions(), but here null is a valid entry: it marks a column
    // without an icon, and icon() answers it with an empty pixmap.
    const std::array<IconFunction, VisitorTableColumn::ColumnsCount>& iconFunctions()
    {
        static const std::array<IconFunction, VisitorTableColumn::ColumnsCount> functions = {
            locationIcon, nullptr, nullptr, nullptr, nullptr, chatStatusIcon, nullptr,
            nullptr, nullptr, nullptr, referrerIcon, browserIcon, osIcon, nullptr};
        return functions;
    }

    // std::array does not check the index given to operator[], so text() and icon() call this
    // before they look up a function.
    void assertCellColumn(int column)
    {
        OC_ASSERT(0 <= column && column < VisitorTableColumn::ColumnsCount);
    }

    // The chat-status marks of one size, rendered once.
    QPixmap chatStatusPixmap(const SvgIcon& icon, const DpiInfo& dpi)
    {
        static QHash<QString, QPixmap> cache;
        // The key takes the icon's address, not its content, so the icon must be a lasting object
        // such as a member of VisitorListIcons; a temporary's address could be reused by another
        // icon. With the resolution and pixel ratio in the key, a screen with another scale gets
        // its own rendering.
        const QString key = QStringLiteral("%1/%2/%3/%4")
                                .arg(reinterpret_cast<quintptr>(&icon))
                                .arg(dpi.logicalDpiX())
                                .arg(dpi.logicalDpiY())
                                .arg(dpi.devicePixelRatio());
        auto found = cache.constFind(key);
        if (found != cache.constEnd())
            return *found;
        const QPixmap pixmap = QPixmap::fromImage(icon.toImage(QSizeF(16, 16), dpi, Qt::IgnoreAspectRatio));
        cache.insert(key, pixmap);
        return pixmap;
    }

} // namespace visitor_table_model_row_data_data_provider_cpp

VisitorTableModelRowDataDataProvider::VisitorTableModelRowDataDataProvider(const Visitor* visitor, Model* model,
                                                                           const VisitorTableConfig* config,
                                                                           DpiInfo dpiInfo)
    : m_visitor(visitor)
    , m_model(model)
    , m_config(config)
    , m_dpiInfo(dpiInfo)
{
}

QString VisitorTableModelRowDataDataProvider::text(VisitorTableColumn column) const
{
    using namespace visitor_table_model_row_data_data_provider_cpp;
    assertCellColumn(column);
    return textFunctions()[column](*this);
}

QPixmap VisitorTableModelRowDataDataProvider::icon(VisitorTableColumn column) const
{
    using namespace visitor_table_model_row_data_data_provider_cpp;
    assertCellColumn(column);
    const IconFunction function = iconFunctions()[column];
    return function != nullptr ? function(*this) : QPixmap();
}

// Builds HTML with the current page first and then up to six earlier pages, newest first. Without
// a last page it logs the case and returns an empty text.
QString VisitorTableModelRowDataDataProvider::lastVisitedPages() const
{
    const VisitorNavigations& navigations = m_visitor->navigations();
    const WebPage lastPage = navigations.lastPage();
    if (lastPage.isNull()) {
        qCritical() << "last page of visitor is null.";
        return QString();
    }
    const int mode = m_config->currentPageUrlShowMode();
    // The tool tip lays its pages out whole: each is cut to what it shows.
    const auto shaped = [mode](const QString& url) {
        constexpr qsizetype kShownLength = 2000;
        // The order matters: the limit applies to the address as displayed, and escaping comes
        // last so that the cut cannot split an entity such as "&amp;". Without escaping, a "&" or
        // "<" in the address would be read as markup.
        return StringUtil::cutForDisplay(formatPageUrl(url, mode), kShownLength, u"\u2026").toHtmlEscaped();
    };
    // Both values go in with one arg() call, because an address may hold sequences such as "%20",
    // which a second call would take for a place marker.
    QString html = QStringLiteral("<b>%1</b><br/>%2<br/>").arg(VisitorListPhrases::currentPageColon(), shaped(lastPage.location()));
    const int count = static_cast<int>(navigations.pages().size());
    if (count > 1) {
        html += QStringLiteral("<br/><b>%1</b><br/>").arg(VisitorListPhrases::recentPagesColon());
        // With 10 pages, i runs from 8 down to 3 and the lines are numbered 9 to 4; with 3 pages
        // they are 2 and 1. The number is filled in before the address, so percent signs in the
        // address are not replaced.
        for (int i = count - 2; i >= qMax(0, count - 7); --i)
            html += QStringLiteral("<b>%1.</b> %2<br/>").arg(i + 1).arg(shaped(navigations.pageByIndex(i).location()));
    }
    return html;
}

// The status is asked of the model by visitor id at each call, so the cell can be refreshed after
// a chat change without a new Visitor.
QString VisitorTableModelRowDataDataProvider::chatStatusColumnText() const
{
    if (!m_config->showChatStatusText())
        return QString();
    return chatStatusText(m_model->visitorChatStatus(m_visitor->visitorId()));
}

QPixmap VisitorTableModelRowDataDataProvider::chatStatusColumnIcon() const
{
    using namespace visitor_table_model_row_data_data_provider_cpp;
    if (!m_config->showChatStatusIcon())
        return QPixmap();
    const VisitorListIcons& icons = VisitorListIcons::instance();
    switch (m_model->visitorChatStatus(m_visitor->visitorId()).value()) {
    case VisitorChatStatus::MyChat:
        return chatStatusPixmap(icons.chatInMyRoomIcon, m_dpiInfo);
    case VisitorChatStatus::OtherOperatorsChat:
        return chatStatusPixmap(icons.chatInForeignRoomIcon, m_dpiInfo);
    // Other statuses have no mark, just as chatStatusText() gives them no text.
    default:
        return QPixmap();
    }
}

// Unlike locationText(), this ignores the settings and joins every part that is not empty.
QString VisitorTableModelRowDataDataProvider::fullLocationText(const Visitor* visitor)
{
    const GeoLocationInfo& geo = visitor->geoLocationInfo();
    const CountryInfo& country = findCountryInfoByCountryCode(geo.countryCode());
    QStringList parts;
    for (const QString& part : {country.isNull() ? geo.countryCode() : country.countryName(), geo.region(), geo.city(),
                                geo.zipCode()}) {
        if (!part.isEmpty())
            parts.append(part);
    }
    return parts.join(QStringLiteral(", "));
}

QString VisitorTableModelRowDataDataProvider::chatStatusText(VisitorChatStatus chatStatus)
{
    switch (chatStatus.value()) {
    case VisitorChatStatus::MyChat:
        return VisitorListPhrases::myRoom();
    case VisitorChatStatus::OtherOperatorsChat:
        return VisitorListPhrases::otherOperators();
    default:
        return QString();
    }
}

QString VisitorTableModelRowDataDataProvider::localTimeText(const QTime& utcTime, int offsetSecs)
{
    // QTime wraps at midnight, so 23:30 with an offset of 3600 gives 00:30. The format follows the
    // default locale.
    return QLocale().toString(utcTime.addSecs(offsetSecs % 86400), QLocale::ShortFormat);
}

int VisitorTableModelRowDataDataProvider::localTimeOffsetSecs(const GeoLocationInfo& geo)
{
    constexpr qint64 secsPerDay = 86400;
    // The product is reduced to less than a day before it is narrowed to int. The remainder keeps
    // its sign: -300 and 60 minutes give -14400, while 1500 and 0 give 90000, folded to 3600.
    return int((qint64(geo.timeZoneOffsetMins()) + geo.dayLightSavingMins()) * 60 % secsPerDay);
}

QString VisitorTableModelRowDataDataProvider::formatPageUrl(const QString& url, int currentPageUrlShowMode)
{
    QString result;
    if (currentPageUrlShowMode == VisitorTableConfig::FullUrl) {
        result = url;
    } else {
        // Capture 1 is host and path, capture 2 the host and capture 3 the path without its
        // leading slash: "host/a/b", with or without a protocol in front, gives "host/a/b", "host"
        // and "a/b".
        static const QRegularExpression pattern(QStringLiteral("^(?:[A-Za-z]+://)?(([^/]*)(?:/(.*))?)"));
        const QRegularExpressionMatch match = pattern.match(url);
        if (match.hasMatch()) {
            // When the host is empty, as in "/a/b", capture 1 would begin with the slash, so the
            // path alone is taken.
            if (currentPageUrlShowMode == VisitorTableConfig::UrlWithoutProtocol)
                result = match.captured(2).isEmpty() ? match.captured(3) : match.captured(1);
            else if (currentPageUrlShowMode == VisitorTableConfig::UrlWithoutProtocolAndHost)
                result = match.captured(3);
        }
    }
    // An empty result stands for the site's root: "host/" in the mode without host has nothing
    // left to show. An empty address ends here too.
    return result.isEmpty() ? VisitorListPhrases::homePage() : result;
}

QPixmap VisitorTableModelRowDataDataProvider::sharedPixmap(const QImage& image)
{
    if (image.isNull())
        return QPixmap();
    // Unmodified copies of a QImage share their cacheKey(), so rows with the same flag meet in one
    // entry. QPixmapCache may drop entries when it is full; the image is then simply converted
    // again.
    const QString key = QStringLiteral("visitor_list_view/%1").arg(image.cacheKey());
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap::fromImage(image);
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

} // namespace visitor_list_view_impl
