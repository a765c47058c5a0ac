#pragma once

#include "qtaux_core/href_tokenizer/HrefTokenType.h"

#include <QString>
#include <QUrl>

// A span of a tokenized text: plain text, a URL or an e-mail address, with
// its characters as they stand in the text and its start index there.
class HrefToken
{
public:
    // The null token.
    HrefToken() = default;
    HrefToken(HrefTokenType type, const QString& text, int startIndex);

    bool isNull() const { return m_isNull; }
    HrefTokenType type() const { return m_type; }
    const QString& text() const { return m_text; }
    int startIndex() const { return m_startIndex; }
    // One past the last character.
    int endIndex() const { return m_startIndex + static_cast<int>(m_text.size()); }

    // The link target: "http://" before a URL without scheme, "mailto:"
    // before an e-mail address without it; empty for plain text.
    QUrl toUrl() const;

    // Plain text escaped for HTML, or an anchor with escaped target and text.
    QString toHtmlAnchor() const;
    // The same with the colour (a CSS colour text) set on the anchor.
    QString toHtmlAnchor(const QString& color) const;

    QString toString() const;

    bool operator==(const HrefToken& other) const;
    bool operator!=(const HrefToken& other) const { return !(*this == other); }

private:
    bool m_isNull = true;
    HrefTokenType m_type;
    QString m_text;
    int m_startIndex = 0;
};
