/*
 * Prepares text from outside for the body of a notification. Callers first cut a text with
 * shownText() and then turn it into HTML, by one path for plain text and another for system
 * messages, which arrive as HTML. The second path keeps the text between tags and rebuilds the
 * allowed anchors from their href alone, so no other attribute gets through. System messages also
 * get their icon here, chosen by the image path in their text.
 */
#include "corner_notifications/impl/NotificationText.h"

#include "corner_notifications/impl/NotificationIcons.h"

#include "qtaux_core/href_tokenizer/HrefTokenizer.h"
#include "qtaux_core/misc/ExternalLinks.h"
#include "qtaux_core/prime/StringUtil.h"

#include <QRegularExpression>
#include <QUrl>

namespace corner_notifications_impl {

QString shownText(const QString& text)
{
    // Several times what the body holds at its largest.
    constexpr qsizetype kShownLength = 400;
    return StringUtil::cutForDisplay(text, kShownLength, u"...");
}

QString textToHtmlWithLinks(const QString& text)
{
    QString html;
    HrefTokenizer tokenizer;
    // Link tokens and the plain text between them go through the same call, in order, so joining
    // the results gives back the whole text.
    for (const HrefToken& token : tokenizer.tokenize(text))
        html += token.toHtmlAnchor();
    return html;
}

namespace notification_text_cpp {

    // The href of an opening anchor tag, or an empty text when it has none.
    QString anchorHref(const QString& tag)
    {
        // The value can stand in double quotes, in single quotes or bare, and each form has its
        // own group: href='x' fills group 2 and leaves 1 and 3 unset.
        static const QRegularExpression hrefPattern(
            QStringLiteral("\\bhref\\s*=\\s*(?:\"([^\"]*)\"|'([^']*)'|([^\\s>]+))"),
            QRegularExpression::CaseInsensitiveOption);
        const QRegularExpressionMatch match = hrefPattern.match(tag);
        if (!match.hasMatch())
            return QString();
        for (int i = 1; i <= 3; ++i) {
            // An unset group starts at -1, while an empty value such as href="" has a real start.
            // Testing the start therefore tells "empty" from "not this form".
            if (match.capturedStart(i) >= 0)
                return match.captured(i);
        }
        return QString();
    }

    // Text between tags as it stands, but a "<" that opens no complete tag
    // (the last one of a message can lack its ">") is escaped: left as it
    // is, the browser would still read it as a tag.
    QString textOutsideTags(const QString& text, qsizetype from, qsizetype to)
    {
        return text.mid(from, to - from).replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    }

} // namespace notification_text_cpp

QString systemMessageHtml(const QString& text)
{
    using namespace notification_text_cpp;
    // A tag runs from "<" to the next ">". In "5 < 6" there is no ">", so nothing matches and the
    // text comes out as "5 &lt; 6".
    static const QRegularExpression tagPattern(QStringLiteral("<[^>]*>"));
    static const QRegularExpression openAnchor(QStringLiteral("^<a\\s"), QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression closeAnchor(QStringLiteral("^</a\\s*>$"), QRegularExpression::CaseInsensitiveOption);
    QString html;
    qsizetype from = 0;
    bool insideKeptAnchor = false;
    QRegularExpressionMatchIterator it = tagPattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        // "from" is the end of the tag before, so this adds the text between the two tags; the tag
        // itself is added only by the branches below.
        html += textOutsideTags(text, from, match.capturedStart());
        from = match.capturedEnd();
        const QString tag = match.captured();
        if (openAnchor.match(tag).hasMatch()) {
            const QString href = anchorHref(tag).trimmed();
            // The href is written back between double quotes. A quote inside it, possible when the
            // source used single quotes or none, would end the attribute early.
            const bool plainHref = !href.contains(QLatin1Char('"')) && !href.contains(QLatin1Char('<'));
            // An anchor opened inside a kept one is dropped, so at most one is open at a time and
            // a single flag is enough.
            if (!insideKeptAnchor && plainHref && ExternalLinks::isOpenable(QUrl(href))) {
                html += QStringLiteral("<a href=\"") + href + QStringLiteral("\">");
                insideKeptAnchor = true;
            }
        } else if (closeAnchor.match(tag).hasMatch() && insideKeptAnchor) {
            html += QStringLiteral("</a>");
            insideKeptAnchor = false;
        }
    }
    html += textOutsideTags(text, from, text.size());
    // A message cut in the middle of a link has lost its closing tag.
    if (insideKeptAnchor)
        html += QStringLiteral("</a>");
    return html;
}

QImage systemMessageIcon(const QString& text, const QPaintDevice* device)
{
    // The braces are matched literally: the text is expected to hold the placeholder itself, not a
    // server address put in its place.
    static const QString path = QStringLiteral("{visitor-server-url}/static/root/images/module/room/message/");
    const NotificationIcons& icons = NotificationIcons::instance();
    const struct
    {
        const char* image;
        const SvgIcon& icon;
    } choices[] = {
        {"info.gif", icons.info},
        {"offline.gif", icons.offline},
        {"online.gif", icons.online},
        {"file.gif", icons.file},
    };
    // The first match in the order of the table wins when a text holds several of the paths.
    for (const auto& choice : choices) {
        if (text.contains(path + QLatin1String(choice.image)))
            return NotificationIcons::toImage(choice.icon, device);
    }
    return QImage();
}

} // namespace corner_notifications_impl
