#pragma once

#include "text_message_pane/impl/HtmlAnchor.h"

#include <QHash>
#include <QList>
#include <QString>

namespace text_message_pane_impl {

// The HTML work behind the display record of a system message. Every
// function runs in time linear in its input.
class TextMessageHtmlUtil
{
public:
    // The anchors in the order found, each markup once: an anchor runs from
    // an "<a" (any case) to the next "</a>" (any case) after it.
    static QList<HtmlAnchor> extractAnchors(const QString& text);
    static QList<HtmlAnchor> fileTransferAnchors(const QList<HtmlAnchor>& anchors);
    // Puts each anchor's placeholder where the anchor scan finds its markup.
    static QString replaceAnchorsWithPlaceholders(const QList<HtmlAnchor>& anchors, const QString& text);
    // Puts each anchor's markup back in place of every copy of its placeholder.
    static QString replacePlaceholdersWithAnchors(const QList<HtmlAnchor>& anchors, const QString& text);
    // The same with each anchor's plain text in place of its markup.
    static QString replacePlaceholdersWithTexts(const QList<HtmlAnchor>& anchors, const QString& text);
    // Runs of white space become one space, none at either end: how HTML
    // shows text without markup.
    static QString collapseWhiteSpace(const QString& text);
    // The text a reader sees, trimmed, with object characters as spaces.
    static QString htmlToPlainText(const QString& html);
    // The first href="…" value (double quotes, lower case), character
    // references decoded once; null when there is none.
    static QString extractHref(const QString& html);
    static QString wrapImageHtml(const QString& html);
    // The block appended to a message for its translation: a rule, then the
    // text escaped, one block per line.
    static QString translationBlockHtml(const QString& translatedText);
    // Decodes named (amp, lt, gt, quot, apos, nbsp) and numeric references;
    // anything else stays as written.
    static QString decodeCharacterReferences(const QString& text);
    // "\r\n" becomes "\n"; a lone "\r" stays.
    static QString normalizeLineBreaks(const QString& text);

private:
    static QString replacePlaceholders(const QHash<QString, QString>& replacements, const QString& text);
};

} // namespace text_message_pane_impl
