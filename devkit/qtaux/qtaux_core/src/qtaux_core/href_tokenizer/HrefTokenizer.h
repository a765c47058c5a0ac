#pragma once

#include "qtaux_core/href_tokenizer/HrefToken.h"

#include <QList>
#include <QRegularExpression>
#include <QString>

// Finds web links and e-mail addresses in plain text and cuts the text into
// tokens that cover every character once, in text order. Letters and digits
// of any script count, each with the combining marks that follow it. With anchor
// detection on, URLs inside one-line HTML anchors of the text stay plain
// text. Every pass runs in time linear in the text's length.
class HrefTokenizer
{
public:
    HrefTokenizer();

    QList<HrefToken> tokenize(const QString& text);

private:
    QList<HrefToken> findUrls() const;
    QList<HrefToken> findEmailAddresses() const;
    // Where the e-mail address around the "@" at `at` starts (not before
    // `from`), or -1; where its domain ends, or -1.
    qsizetype emailStart(qsizetype at, qsizetype from) const;
    qsizetype emailEnd(qsizetype at) const;
    QList<HrefToken> findAnchors() const;

    static void removeOverlapping(QList<HrefToken>& tokens, const QList<HrefToken>& keys);
    QList<HrefToken> merge(const QList<HrefToken>& urls, const QList<HrefToken>& emails) const;

    QString m_text;
    // m_text with unpaired surrogates replaced, so that the patterns can run
    // on it without checking the whole text at every match.
    QString m_scanText;
    QRegularExpression m_urlRegExp;
    bool m_anchorDetection = true;
};
