/*
 * Takes an anchor's markup apart once, in fromHtml(), and answers questions about it from the
 * stored fields. The text is read by a quick scan where the markup is simple enough and by the
 * full HTML conversion otherwise. The link and image forms are then built anew from the decoded
 * target and text, not copied from the original markup.
 */
#include "text_message_pane/impl/HtmlAnchor.h"

#include "text_message_pane/impl/TextMessageHtmlUtil.h"

#include <QCryptographicHash>
#include <QStringList>

namespace text_message_pane_impl {

namespace html_anchor_cpp {

    const QString& fileTransferPath()
    {
        static const QString path = QStringLiteral("/file-transfer/download/");
        return path;
    }

    const QStringList& imageSuffixes()
    {
        static const QStringList suffixes = {QStringLiteral(".bmp"), QStringLiteral(".gif"), QStringLiteral(".jpeg"),
                                             QStringLiteral(".jpg"), QStringLiteral(".png"), QStringLiteral(".svg")};
        return suffixes;
    }

    bool isAsciiSpace(QChar c)
    {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
    }

    // The text of an anchor whose markup is an opening tag without ">" inside
    // quotes, then text without markup, references or special white space,
    // then "</a>": what the HTML reader would give, read directly. False for
    // any other markup.
    bool readSimpleAnchorText(const QString& html, QString* text)
    {
        const qsizetype tagEnd = html.indexOf(QLatin1Char('>'));
        // The 4 is the length of the closing tag. With a 12-character opening tag and the text Hi,
        // the markup has 18 characters: tagEnd is 11, closing is 14, and the inner text is the 2
        // characters from position 12.
        const qsizetype closing = html.size() - 4;
        if (tagEnd < 0 || tagEnd >= closing)
            return false;
        const QStringView tag = QStringView(html).left(tagEnd);
        // An odd number of double quotes means that the first ">" stands inside an attribute value
        // and does not end the tag. Single quotes may contain double ones and upset this count, so
        // they go to the full reader.
        if (tag.count(QLatin1Char('"')) % 2 != 0 || tag.contains(QLatin1Char('\'')))
            return false;
        const QStringView inner = QStringView(html).mid(tagEnd + 1, closing - tagEnd - 1);
        for (const QChar c : inner) {
            if (c == QLatin1Char('<') || c == QLatin1Char('&') || c == QChar(0xFFFC) || (c.isSpace() && !isAsciiSpace(c)))
                return false;
        }
        *text = TextMessageHtmlUtil::collapseWhiteSpace(inner.toString());
        return true;
    }

} // namespace html_anchor_cpp

HtmlAnchor HtmlAnchor::fromHtml(const QString& html)
{
    HtmlAnchor anchor;
    anchor.m_isNull = false;
    anchor.m_html = html;
    anchor.m_href = TextMessageHtmlUtil::extractHref(html);
    if (!html_anchor_cpp::readSimpleAnchorText(html, &anchor.m_plainText))
        anchor.m_plainText = TextMessageHtmlUtil::htmlToPlainText(html);
    // Depends on the markup alone, so identical anchors share a placeholder, and their other
    // fields are equal too.
    anchor.m_placeholder =
        QString::fromLatin1(QCryptographicHash::hash(html.toUtf8(), QCryptographicHash::Sha1).toHex());
    return anchor;
}

bool HtmlAnchor::isFileTransferLink() const
{
    return m_href.contains(html_anchor_cpp::fileTransferPath());
}

bool HtmlAnchor::isImageLink() const
{
    for (const QString& suffix : html_anchor_cpp::imageSuffixes()) {
        // Compares the end of the whole target: photo.PNG matches, photo.png?size=1 does not.
        if (m_href.endsWith(suffix, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

QString HtmlAnchor::toFileLinkHtml() const
{
    if (m_isNull)
        return QString();
    // The target was decoded when it was read, so it must be escaped again: a bare "&" or a double
    // quote would otherwise change the markup.
    return QStringLiteral("<a href=\"") + m_href.toHtmlEscaped() + QStringLiteral("\">")
        + m_plainText.toHtmlEscaped() + QStringLiteral("</a>");
}

QString HtmlAnchor::toImageHtml() const
{
    // Covers the null anchor as well, since its empty target has no suffix.
    if (!isImageLink())
        return QString();
    return QStringLiteral("<img src=\"") + m_href.toHtmlEscaped() + QStringLiteral("\"/>");
}

QString HtmlAnchor::toString() const
{
    return QStringLiteral("HtmlAnchor[m_isNull=") + (m_isNull ? QStringLiteral("true") : QStringLiteral("false"))
        + QStringLiteral(", m_html=") + m_html + QStringLiteral(", m_href=") + m_href
        + QStringLiteral(", m_plainText=") + m_plainText + QStringLiteral(", m_placeholder=") + m_placeholder
        + QStringLiteral("]");
}

} // namespace text_message_pane_impl
