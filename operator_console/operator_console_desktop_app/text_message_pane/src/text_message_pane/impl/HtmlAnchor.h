#pragma once

#include <QString>

namespace text_message_pane_impl {

// One anchor element of a system message: its markup as found, its link
// target, its text and a placeholder that stands for it while the rest of
// the message is reduced to plain text.
class HtmlAnchor
{
public:
    // Markup from the opening "<a" through the closing "</a>".
    static HtmlAnchor fromHtml(const QString& html);

    // The target points into the service's file transfers.
    bool isFileTransferLink() const;
    // The target names a picture file by its suffix.
    bool isImageLink() const;
    // A link with the target and the text, both escaped; empty for the null anchor.
    QString toFileLinkHtml() const;
    // An image element showing the target, escaped; empty unless an image link.
    QString toImageHtml() const;

    QString toString() const;

    bool m_isNull = true;
    QString m_html;
    // The href attribute's value with its character references decoded.
    QString m_href;
    QString m_plainText;
    // 40 lower-case hexadecimal digits: the SHA-1 of the markup in UTF-8.
    QString m_placeholder;
};

} // namespace text_message_pane_impl
