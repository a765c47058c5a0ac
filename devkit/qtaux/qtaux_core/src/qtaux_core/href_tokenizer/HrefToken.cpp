/*
 * Turns a token into a link target, HTML or debug text. The anchors are built from toUrl(), which
 * completes the target by the token's type, while the visible text stays as it was found; both
 * pass through escaped() before they enter the markup.
 */
#include "qtaux_core/href_tokenizer/HrefToken.h"

#include "qtaux_core/prime/ToStringHelper.h"

#include <QDebug>

namespace href_token_cpp {

QString escaped(const QString& text)
{
    QString result = text;
    // "&" must go first: done last, it would turn the "&lt;" made from "<" into "&amp;lt;".
    result.replace(QLatin1Char('&'), QLatin1String("&amp;"))
        .replace(QLatin1Char('<'), QLatin1String("&lt;"))
        .replace(QLatin1Char('>'), QLatin1String("&gt;"))
        .replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return result;
}

} // namespace href_token_cpp

HrefToken::HrefToken(HrefTokenType type, const QString& text, int startIndex)
    : m_isNull(false)
    , m_type(type)
    , m_text(text)
    , m_startIndex(startIndex)
{
}

QUrl HrefToken::toUrl() const
{
    switch (m_type.value()) {
    case HrefTokenType::TextNormal:
        return QUrl();
    case HrefTokenType::Url:
        return QUrl(m_text, QUrl::TolerantMode);
    case HrefTokenType::WwwUrl:
        return QUrl(QStringLiteral("http://") + m_text, QUrl::TolerantMode);
    case HrefTokenType::EmailAddress:
        if (m_text.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
            return QUrl(m_text, QUrl::TolerantMode);
        return QUrl(QStringLiteral("mailto:") + m_text, QUrl::TolerantMode);
    }
    // Reached only for a type value outside the enum, which fromInt() can make.
    qCritical() << "Unhandled case:" << m_type.name();
    return QUrl();
}

QString HrefToken::toHtmlAnchor() const
{
    using namespace href_token_cpp;
    if (m_type == HrefTokenType::TextNormal)
        return escaped(m_text);
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(escaped(toUrl().toString()), escaped(m_text));
}

QString HrefToken::toHtmlAnchor(const QString& color) const
{
    using namespace href_token_cpp;
    if (m_type == HrefTokenType::TextNormal)
        return escaped(m_text);
    return QStringLiteral("<a style=\"color:%1\" href=\"%2\">%3</a>")
        .arg(color, escaped(toUrl().toString()), escaped(m_text));
}

QString HrefToken::toString() const
{
    ToStringHelper helper(QStringLiteral("HrefToken"));
    helper.add(QStringLiteral("m_isNull"), m_isNull);
    helper.add(QStringLiteral("m_type"), m_type.name());
    helper.add(QStringLiteral("m_text"), m_text);
    helper.add(QStringLiteral("m_startIndex"), m_startIndex);
    return helper.toString();
}

bool HrefToken::operator==(const HrefToken& other) const
{
    // A null token differs from an empty plain-text token at 0, though their other fields agree.
    return m_isNull == other.m_isNull && m_type == other.m_type && m_text == other.m_text
        && m_startIndex == other.m_startIndex;
}
