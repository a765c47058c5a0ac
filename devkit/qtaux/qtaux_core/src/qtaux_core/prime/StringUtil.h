#pragma once

#include <QString>
#include <QStringList>

// Stateless text helpers shared by the whole program: trimming by character
// sets, list and line helpers, Java-compatible hashes, HTML entities and tags,
// class names from qualified function names, and edit distances.
// A character is one UTF-16 code unit; comparisons are exact unless stated.
class StringUtil
{
public:
    // True when a character of chars occurs in text; false for empty chars.
    static bool containsAnyChar(const QString& text, const QString& chars);
    static bool containsChar(const QString& chars, QChar c);

    // Trimming of white space (QChar::isSpace) or of the characters in chars.
    // When nothing is left the result is a null text.
    static QString leftTrimmed(const QString& text);
    static QString rightTrimmed(const QString& text);
    static QString leftTrimmed(const QString& text, const QString& chars);
    static QString rightTrimmed(const QString& text, const QString& chars);
    static QString trimmed(const QString& text, const QString& chars);

    // Code units in reverse order (surrogate pairs are not kept together).
    static QString reversed(const QString& text);
    static bool equalsIgnoreCase(const QString& a, const QString& b);

    // The hash of the same text in Java (h = h * 31 + c, wrapping).
    static qint32 javaHashCode(QStringView text);
    static qint64 javaHashCode64(QStringView text);

    // Decodes "&lt;", "&gt;", "&quot;" and "&nbsp;", and "&amp;" last, so each
    // entity is decoded once ("&amp;quot;" gives "&quot;").
    static QString unescapeHtml(const QString& text);
    // Every tag becomes a blank, then every run of white space one blank.
    static QString stripHtmlTags(const QString& text);
    // Splits where a lower-case letter is followed by an upper-case one.
    static QStringList splitCamelCase(const QString& text);

    // "ns::Class::method" gives "Class" and "ns::Class" respectively.
    static QString shortClassNameFromFullMethodName(const QString& fullMethodName);
    static QString fullClassNameFromFullMethodName(const QString& fullMethodName);

    // Loads a UTF-8 text resource; false (text untouched) when it is missing.
    static bool loadFromResource(const QString& resourcePathName, QString* text);

    static QStringList trimmed(const QStringList& list);
    static QStringList leftTrimmed(const QStringList& list);
    static QStringList rightTrimmed(const QStringList& list);
    static QStringList toUpper(const QStringList& list);
    static QStringList toLower(const QStringList& list);
    static QStringList removeEmpty(const QStringList& list);

    // A text from outside cut to what a view can show before the view lays it
    // out (laying out a text of megabytes to elide it freezes the window):
    // unchanged when it has at most maxLength characters, else its first
    // maxLength characters (one fewer where a surrogate pair would be split)
    // followed by the view's eliding mark.
    static QString cutForDisplay(const QString& text, qsizetype maxLength, QStringView mark);

    // Splits at "\r\n", "\r" and "\n", keeping empty parts.
    static QStringList splitLines(const QString& text);
    static QString joinLines(const QStringList& lines);
    // The lines, each trimmed, without the empty ones.
    static QStringList nonEmptyTrimmedLines(const QString& text);

    // Optimal-string-alignment distance: insert, delete, substitute and
    // transpose adjacent characters, each at cost 1.
    static int damerauLevenshteinDistance(const QString& a, const QString& b);

    // Finds the part of text closest to pattern. Returns its distance; when
    // it is at most maxDistance the part and its start are stored where given,
    // otherwise matchedText is null and matchPosition -1.
    static int damerauLevenshteinDistanceSubstringMatch(const QString& text,
                                                        const QString& pattern,
                                                        QString* matchedText,
                                                        int* matchPosition,
                                                        int maxDistance);
};
