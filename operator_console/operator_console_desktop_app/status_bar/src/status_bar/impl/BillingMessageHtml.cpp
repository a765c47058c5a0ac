#include "status_bar/impl/BillingMessageHtml.h"

#include "misc/ExternalLinks.h"

#include <QRegularExpression>
#include <QStringList>
#include <QUrl>

namespace status_bar_impl {

namespace billing_message_html_cpp {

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
QString cleanTag(const QString& inside)
{
    static const QRegularExpression tag(QStringLiteral(R"(^\s*(/?)\s*([A-Za-z][A-Za-z0-9]*)(.*)$)"),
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
        if (BillingMessageHtml::isOpenableLink(QUrl(href, QUrl::TolerantMode)))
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

} // namespace billing_message_html_cpp

QString BillingMessageHtml::sanitized(const QString& html)
{
    using namespace billing_message_html_cpp;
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
        result += cleanTag(html.mid(open + 1, close - open - 1));
        position = close + 1;
    }
    return result;
}

bool BillingMessageHtml::isOpenableLink(const QUrl& url)
{
    return ExternalLinks::isOpenable(url, ExternalLinks::WebOnly);
}

} // namespace status_bar_impl
