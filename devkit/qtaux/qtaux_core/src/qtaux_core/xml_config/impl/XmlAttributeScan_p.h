#pragma once

#include <QString>

namespace xml_config_impl {

// One linear pass over an XML text, before a stream reader sees it, that
// finds markup able to give one element more attributes than a limit. The
// stream reader compares every attribute of an element with every earlier
// one, so an element with very many attributes costs the square of their
// number; with the limit checked first, a read stays linear in the text.
//
// It counts the "=" signs of each start tag outside quoted values, skipping
// comments, CDATA sections, processing instructions, end tags and
// declarations, and stops where the root element ends, as the reader does.
// A document type declaration can also give elements attributes (defaults
// of attribute lists, start tags in entity values): it counts as too many
// when its literals together could stand for more than the limit.
// The reader also looks up the namespace of every prefixed (and unprefixed)
// name among all declarations in scope, so those count too: the elements
// open around a start tag, with it, must declare at most as many namespaces
// as an element may have attributes.
// Everything else is left to the stream reader, errors included.
class XmlAttributeScan
{
public:
    enum class Overflow
    {
        None,
        Element,
        DocumentType,
        NamespaceScope
    };

    XmlAttributeScan(const QString& text, int maxAttributes);

    Overflow overflow() const { return m_overflow; }
    // The line of the markup that overflows, from 1; 0 without overflow.
    int lineNumber() const;

private:
    void scan();
    // Each takes the position of the markup's "<" and gives the position
    // after the markup, or -1 when the text ends before it does.
    qsizetype skipPast(qsizetype from, QLatin1StringView terminator) const;
    qsizetype scanDeclaration(qsizetype from);
    qsizetype scanStartTag(qsizetype from, bool* isEmptyElement, int* namespaceDeclarations);
    // Whether an attribute named "xmlns" or "xmlns:..." starts at position.
    bool isNamespaceDeclarationAt(qsizetype position) const;
    // Counts in a literal what may turn into attributes; gives the position
    // after its closing quote, or -1.
    qsizetype scanLiteral(qsizetype from, int* count) const;
    void overflowAt(Overflow overflow, qsizetype position);
    // The character at position, or the null character past the end.
    QChar charAt(qsizetype position) const;

    const QString& m_text;
    const int m_maxAttributes;
    Overflow m_overflow = Overflow::None;
    qsizetype m_overflowPosition = -1;
    // How many namespace declarations the document type declaration may add
    // to each element.
    int m_documentTypeNamespaceDeclarations = 0;
};

} // namespace xml_config_impl
