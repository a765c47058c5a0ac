/*
 * Turns a visitor into a self-contained HTML page coloured from a palette. generate() joins the
 * style sheet and the sections: location beside country information, then custom fields and other
 * details below. The sections are tables made by shared row builders, which drop rows that have
 * nothing to show. Most values pass through linkify, which shortens them and makes links; the row
 * builders insert what they get as markup, so values have to be prepared before they arrive there.
 * Null and empty strings mean different things to the icon rows.
 */
#include "visitor_details_view/impl/VisitorGeneralInfoHtmlGenerator.h"

#include "visitor_details_view/impl/VisitorDetailsPhrases.h"

#include "country_info/CountryInfo.h"
#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/HtmlImage.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_core/href_tokenizer/HrefTokenizer.h"
#include "qtaux_core/prime/SafeHtml.h"
#include "qtaux_core/prime/StringUtil.h"
#include "model_core/model_entities/Visitor.h"

#include <QImage>
#include <QLocale>

namespace visitor_details_view_impl {

namespace visitor_general_info_html_generator_cpp {

    // Gives the colour as #AARRGGBB, alpha first: opaque red becomes #ffff0000.
    QString colorName(const QColor& color)
    {
        return color.name(QColor::HexArgb);
    }

    const CountryInfo& countryOf(const Visitor* visitor)
    {
        return findCountryInfoByCountryCode(visitor->geoLocationInfo().countryCode());
    }

} // namespace visitor_general_info_html_generator_cpp

// Both pointers are kept without taking ownership and are used without a null check, so they must
// be valid until generate() returns.
VisitorGeneralInfoHtmlGenerator::VisitorGeneralInfoHtmlGenerator(const Visitor* visitor, const MPalette* palette)
    : m_visitor(visitor)
    , m_palette(palette)
{
}

// The style sheet and the row builders both take the class name from here, so that selector and
// cells cannot drift apart. The same goes for fieldNameClass.
const QString& VisitorGeneralInfoHtmlGenerator::sectionNameClass()
{
    static const QString name = QStringLiteral("section-name");
    return name;
}

const QString& VisitorGeneralInfoHtmlGenerator::fieldNameClass()
{
    static const QString name = QStringLiteral("field-name");
    return name;
}

QString VisitorGeneralInfoHtmlGenerator::generate() const
{
    QString html = QStringLiteral("<html><head><style>") + styleSheet() + QStringLiteral("</style></head><body>");
    // The right cell is written even when the country is not known; it is then just empty.
    html += QStringLiteral("<table width=\"100%\"><tr><td>") + locationSection() + QStringLiteral("</td><td>")
        + countryInfoSection() + QStringLiteral("</td></tr></table>");
    html += QStringLiteral("<table width=\"100%\">");
    // Fetched before the row is opened, so a visitor without custom fields leaves no blank padded
    // row.
    const QString customFields = customFieldsSection();
    if (!customFields.isEmpty())
        html += QStringLiteral("<tr><td>") + customFields + QStringLiteral("</td></tr>");
    html += QStringLiteral("<tr><td>") + otherDetailsSection() + QStringLiteral("</td></tr></table>");
    html += QStringLiteral("</body></html>");
    return html;
}

QString VisitorGeneralInfoHtmlGenerator::styleSheet() const
{
    using namespace visitor_general_info_html_generator_cpp;
    // The markers are numbered by argument, not by position: %1 and %2 are the class names, %3 to
    // %5 the colours of links, section names and field names. The class selectors need the leading
    // dot, which is in the text and not in the names.
    return QStringLiteral("\n"
                          "td {\n"
                          "\tpadding: 2px;\n"
                          "\tvertical-align: middle;\n"
                          "}\n"
                          "a{\n"
                          "\tcolor: %3;\n"
                          "}\n"
                          ".%1 {\n"
                          "\tcolor: %4;\n"
                          "\tfont-size: large;\n"
                          "\tfont-weight: bold;\n"
                          "\twhite-space: nowrap;\n"
                          "}\n"
                          ".%2 {\n"
                          "\tcolor: %5;\n"
                          "\tfont-weight: bold;\n"
                          "\twhite-space: nowrap;\n"
                          "}\n")
        .arg(sectionNameClass(), fieldNameClass(), colorName(m_palette->link()), colorName(m_palette->text(1)),
             colorName(m_palette->text(2)));
}

QString VisitorGeneralInfoHtmlGenerator::locationSection() const
{
    using namespace visitor_general_info_html_generator_cpp;
    const GeoLocationInfo& geo = m_visitor->geoLocationInfo();
    const CountryInfo& country = countryOf(m_visitor);
    // When the country code has no entry, the code itself is shown as the country, so the row does
    // not vanish just because the name is missing.
    return QStringLiteral("<table>") + sectionHeaderRow(VisitorDetailsPhrases::location(), 2)
        + textFieldRow(VisitorDetailsPhrases::country(),
                       linkify(country.isNull() ? geo.countryCode() : country.countryName()))
        + textFieldRow(VisitorDetailsPhrases::region(), linkify(geo.region()))
        + textFieldRow(VisitorDetailsPhrases::city(), linkify(geo.city()))
        + textFieldRow(VisitorDetailsPhrases::zipCode(), linkify(geo.zipCode()))
        + textFieldRow(VisitorDetailsPhrases::ipAddress(), linkify(m_visitor->ipAddress()))
        + textFieldRow(VisitorDetailsPhrases::hostName(), linkify(m_visitor->hostName()))
        + QStringLiteral("</table>");
}

QString VisitorGeneralInfoHtmlGenerator::countryInfoSection() const
{
    using namespace visitor_general_info_html_generator_cpp;
    const CountryInfo& country = countryOf(m_visitor);
    // The section is dropped as a whole here, heading included, while locationSection still has
    // the visitor's own data to show.
    if (country.isNull())
        return QString();
    // The population is formatted with the English locale whatever the display language, so the
    // digits are grouped with commas, as in 1,234,567.
    return QStringLiteral("<table>") + sectionHeaderRow(VisitorDetailsPhrases::countryInfo(), 2)
        + imageFieldRow(VisitorDetailsPhrases::countryFlag(), country.countryFlag())
        + textFieldRow(VisitorDetailsPhrases::capital(), linkify(country.capital()))
        + textFieldRow(VisitorDetailsPhrases::subcontinent(), linkify(country.subcontinent()))
        + textFieldRow(VisitorDetailsPhrases::currency(), linkify(country.currency()))
        + textFieldRow(VisitorDetailsPhrases::population(),
                       QLocale(QLocale::English).toString(country.population()))
        + QStringLiteral("</table>");
}

QString VisitorGeneralInfoHtmlGenerator::customFieldsSection() const
{
    const VisitorCustomFields& fields = m_visitor->customFields();
    if (fields.isEmpty())
        return QString();
    // Names and values arrive as markup, plain or escaped once: each is
    // decoded and sanitized on its own, so that it cannot break the table.
    QString html = QStringLiteral("<table>") + sectionHeaderRow(VisitorDetailsPhrases::customFields(), 2);
    for (const auto& [name, value] : fields) {
        // A field without a value gets no row, not even its name.
        if (value.isEmpty())
            continue;
        // The value is decoded first, so that links are searched for in the readable text, and the
        // result is sanitized after linkify has added its anchors. The name is escaped before the
        // same final step and gets no links.
        html += textFieldRow(SafeHtml::fromEscapedMarkup(name.toHtmlEscaped()),
                             SafeHtml::fromEscapedMarkup(linkify(SafeHtml::decodedWithImagesNamed(value))));
    }
    return html + QStringLiteral("</table>");
}

QString VisitorGeneralInfoHtmlGenerator::otherDetailsSection() const
{
    const Visitor::UserAgentSummary& userAgent = m_visitor->userAgentSummary();
    // The heading spans three columns here, not two, because iconFieldRow lays out label, icon and
    // value.
    return QStringLiteral("<table>") + sectionHeaderRow(VisitorDetailsPhrases::otherDetails(), 3)
        + iconFieldRow(VisitorDetailsPhrases::currentPage(), QImage(),
                       linkify(m_visitor->navigations().lastPage().location()))
        + iconFieldRow(VisitorDetailsPhrases::referrer(), m_visitor->referrerSummary().icon(), referrerValue())
        + iconFieldRow(VisitorDetailsPhrases::browser(), userAgent.browserIcon(),
                       linkify(userAgent.browserDisplayText()))
        + iconFieldRow(VisitorDetailsPhrases::os(), userAgent.osIcon(), linkify(userAgent.osDisplayText()))
        + iconFieldRow(VisitorDetailsPhrases::userAgent(), QImage(), linkify(m_visitor->userAgent()))
        + QStringLiteral("</table>");
}

QString VisitorGeneralInfoHtmlGenerator::referrerValue() const
{
    // The literal "Unknown" is treated as no referrer. It becomes an empty string and not a null
    // one, so iconFieldRow still shows the row, with a blank value.
    const QString referrer =
        m_visitor->referrer() == QLatin1String("Unknown") ? QLatin1String("") : m_visitor->referrer();
    const QString& phrase = m_visitor->referrerSummary().text();
    // Without a summary phrase the address itself is shown and linked.
    if (phrase.isEmpty())
        return linkify(referrer);
    // With a phrase, the phrase is the visible text and the address the target. Escaping keeps a
    // quote in the address from ending the attribute. Both arguments go into one arg call, which
    // replaces them in a single pass: a "%2F" inside the address would otherwise have its "%2"
    // replaced by the phrase.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(referrer.toHtmlEscaped(), phrase.toHtmlEscaped());
}

QString VisitorGeneralInfoHtmlGenerator::sectionHeaderRow(const QString& title, int columns)
{
    // The title is filled in last, so a percent sign followed by a digit in it is not taken for a
    // marker.
    return QStringLiteral("<tr><td class=\"%1\" colspan=\"%2\">%3</td></tr>")
        .arg(sectionNameClass())
        .arg(columns)
        .arg(title);
}

// Builds a two-column row from a label and a value that are both inserted as they are; the caller
// has to pass markup.
QString VisitorGeneralInfoHtmlGenerator::textFieldRow(const QString& label, const QString& valueMarkup)
{
    // Null and empty are treated alike here, unlike in iconFieldRow.
    if (valueMarkup.isEmpty())
        return QString();
    // Joined with plus and not with arg, since a value may hold percent sequences such as "%20"
    // that arg could take for markers.
    return QStringLiteral("<tr><td class=\"") + fieldNameClass() + QStringLiteral("\">") + label
        + QStringLiteral(":</td><td>") + valueMarkup + QStringLiteral("</td></tr>");
}

QString VisitorGeneralInfoHtmlGenerator::imageFieldRow(const QString& label, const QImage& image)
{
    if (image.isNull())
        return QString();
    return QStringLiteral("<tr><td class=\"") + fieldNameClass() + QStringLiteral("\">") + label
        + QStringLiteral(":</td><td>") + imageHtml(image) + QStringLiteral("</td></tr>");
}

// Builds a row that fills three columns in each of its forms: label, icon and value; label, icon
// and an empty cell; or a label spanning two columns and the value. That keeps the values lined up
// whether or not there is an icon. The row is dropped when the icon and the value are both null.
QString VisitorGeneralInfoHtmlGenerator::iconFieldRow(const QString& label, const QImage& icon,
                                                      const QString& valueMarkup)
{
    // The opening tag is left unclosed, so that the form without an icon can still add its
    // colspan.
    const QString labelCell = QStringLiteral("<tr><td class=\"") + fieldNameClass() + QLatin1Char('"');
    if (!icon.isNull()) {
        // Tests for null and not for empty: an empty value still counts as a value and takes the
        // form with the right-aligned icon.
        if (valueMarkup.isNull())
            return labelCell + QLatin1Char('>') + label + QStringLiteral(":</td><td>") + imageHtml(icon)
                + QStringLiteral("</td><td></td></tr>");
        return labelCell + QLatin1Char('>') + label + QStringLiteral(":</td><td align=\"right\">") + imageHtml(icon)
            + QStringLiteral("</td><td>") + valueMarkup + QStringLiteral("</td></tr>");
    }
    if (valueMarkup.isNull())
        return QString();
    return labelCell + QStringLiteral(" colspan=\"2\">") + label + QStringLiteral(":</td><td>") + valueMarkup
        + QStringLiteral("</td></tr>");
}

// Null stays null and empty stays empty, because iconFieldRow decides on that difference whether a
// row without an icon is shown.
QString VisitorGeneralInfoHtmlGenerator::linkify(const QString& value)
{
    if (value.isNull())
        return QString();
    // A field from outside of any length: laid out whole, a megabyte stalls
    // the page and the table's tool tip for minutes. More than anyone reads
    // in a field stays.
    constexpr qsizetype kShownLength = 2000;
    // Starts as an empty string and not as a null one, so an empty value that yields no tokens
    // does not come back as null.
    QString html = QLatin1String("");
    // The text is cut before it is split, so neither the tokenizer nor the page has to handle the
    // full length, and the cut cannot fall inside a finished anchor.
    for (const HrefToken& token : HrefTokenizer().tokenize(StringUtil::cutForDisplay(value, kShownLength, u"\u2026")))
        html += token.toHtmlAnchor();
    return html;
}

QString VisitorGeneralInfoHtmlGenerator::imageHtml(const QImage& image)
{
    if (image.isNull())
        return QString();
    // The tag gets the logical size and not the pixel count, so an image made for a high-density
    // screen is not drawn too large.
    const QSize size = DpiInfo::logicalSize(image);
    // The image data is embedded in the address itself, so the page needs no resource from
    // outside.
    return QStringLiteral("<img width=\"%1\" height=\"%2\" src=\"%3\"/>")
        .arg(size.width())
        .arg(size.height())
        .arg(HtmlImage::dataUrl(image));
}

} // namespace visitor_details_view_impl
