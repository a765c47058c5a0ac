#include "qtaux_core/prime/SafeHtml.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace safe_html_cpp {

const QStringList& allowedTags()
{
    static const QStringList tags{"b", "i", "u", "br", "font", "span", "p", "a"};
    return tags;
}

// The value of one attribute of a tag's inside (after its name), or a null text.
QString attributeValue(const QString& attributes, const QString& name)
{
    static const QRegularExpression attribute(
        QStringLiteral(R"re(([A-Za-z_:][-A-Za-z0-9_:.]*)\s*(?:=\s*(?:"([^"]*)"|'([^']*)'|([^\s"'>]+)))?)re"));
    auto it = attribute.globalMatch(attributes);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        if (match.captured(1).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        for (int group = 2; group <= 4; ++group) {
            if (match.capturedStart(group) >= 0)
                return match.captured(group);
        }
        return QString();
    }
    return QString();
}

// The tag written back with only its harmless attributes, or an empty text.
QString cleanTag(const QString& inside, ExternalLinks::Allowed links)
{
    // Possessive: a run of blanks that a failed match would otherwise share
    // out between the two \s* in every way makes a long tag quadratic.
    static const QRegularExpression tag(QStringLiteral(R"(^\s*+(/?)\s*+([A-Za-z][A-Za-z0-9]*+)(.*)$)"),
                                        QRegularExpression::DotMatchesEverythingOption);
    const QRegularExpressionMatch match = tag.match(inside);
    if (!match.hasMatch())
        return QString();
    const QString name = match.captured(2).toLower();
    if (!allowedTags().contains(name))
        return QString();
    if (!match.captured(1).isEmpty())
        return QStringLiteral("</") + name + QLatin1Char('>');
    const QString attributes = match.captured(3);
    QString result = QLatin1Char('<') + name;
    if (name == QLatin1String("a")) {
        const QString href = attributeValue(attributes, QStringLiteral("href")).trimmed();
        if (ExternalLinks::isOpenable(QUrl(href, QUrl::TolerantMode), links))
            result += QStringLiteral(" href=\"") + href.toHtmlEscaped() + QLatin1Char('"');
    } else if (name == QLatin1String("font")) {
        static const QRegularExpression colour(QStringLiteral("^#?[A-Za-z0-9]{1,20}$"));
        const QString color = attributeValue(attributes, QStringLiteral("color")).trimmed();
        if (colour.match(color).hasMatch())
            result += QStringLiteral(" color=\"") + color + QLatin1Char('"');
    }
    return result + QLatin1Char('>');
}

// The '>' that ends the tag opened at open, skipping quoted attribute values; -1 when none.
qsizetype tagEnd(const QString& html, qsizetype open)
{
    QChar quote;
    for (qsizetype i = open + 1; i < html.size(); ++i) {
        const QChar c = html.at(i);
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            return i;
        }
    }
    return -1;
}

// Every image element (the pattern <img[^>]* src="([^"]*)"[^>]*>) replaced
// by "[image]". Done by hand so that it stays linear: an element that does
// not qualify cannot qualify from a later start before the same '>'.
QString withImagesNamed(const QString& text)
{
    static const QLatin1String open("<img");
    static const QLatin1String source(" src=\"");
    QString result;
    qsizetype position = 0;
    qsizetype searchFrom = 0;
    while (true) {
        const qsizetype start = text.indexOf(open, searchFrom);
        if (start < 0)
            break;
        const qsizetype end = text.indexOf(QLatin1Char('>'), start);
        if (end < 0)
            break;
        // Within the element: " src=\"", then the value's closing quote.
        const QStringView element = QStringView(text).mid(start, end - start);
        const qsizetype src = element.indexOf(source, open.size());
        if (src >= 0 && element.indexOf(QLatin1Char('"'), src + source.size()) >= 0) {
            result += QStringView(text).mid(position, start - position);
            result += QLatin1String("[image]");
            position = end + 1;
        }
        searchFrom = end + 1;
    }
    result += QStringView(text).mid(position);
    return result;
}

} // namespace safe_html_cpp

QString SafeHtml::sanitized(const QString& html, ExternalLinks::Allowed links)
{
    using namespace safe_html_cpp;
    QString result;
    result.reserve(html.size());
    qsizetype position = 0;
    while (position < html.size()) {
        const qsizetype open = html.indexOf(QLatin1Char('<'), position);
        if (open < 0) {
            result += html.mid(position);
            break;
        }
        result += html.mid(position, open - position);
        const qsizetype close = tagEnd(html, open);
        if (close < 0) {
            // A tag that never ends is text.
            result += html.mid(open).toHtmlEscaped();
            break;
        }
        result += cleanTag(html.mid(open + 1, close - open - 1), links);
        position = close + 1;
    }
    return result;
}

QString SafeHtml::fromEscapedMarkup(const QString& text)
{
    return sanitized(decodedWithImagesNamed(text));
}

QString SafeHtml::decodedWithImagesNamed(const QString& text)
{
    QString decoded = text;
    decoded.replace(QLatin1String("&amp;"), QLatin1String("&"))
        .replace(QLatin1String("&gt;"), QLatin1String(">"))
        .replace(QLatin1String("&lt;"), QLatin1String("<"))
        .replace(QLatin1String("&quot;"), QLatin1String("\""))
        .replace(QLatin1String("&apos;"), QLatin1String("'"));
    return safe_html_cpp::withImagesNamed(decoded);
}
