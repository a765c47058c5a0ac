#pragma once

#include "qtaux_core/xml_config/XmlConfig.h"

#include <QString>
#include <QStringList>

class QXmlStreamReader;

namespace xml_config_impl {

// Builds one configuration tree from a file, a text or a stream reader, and
// resolves "include" elements of documents read from files. A build never
// throws and never logs: it gives a tree, or the null node and an error text.
class XmlConfigBuilder
{
public:
    // Deeper element nesting fails the build instead of exhausting the stack.
    static constexpr int maxElementDepth = 512;
    // Texts and files with an element of more attributes fail the build
    // before they are parsed, as reading them would cost the square of it.
    static constexpr int maxElementAttributes = 1024;

    XmlConfig buildFromFile(const QString& filePathName);
    // parentXmlFilePathName is empty when the text comes from no file; its
    // "include" elements then stay ordinary elements.
    XmlConfig buildFromText(const QString& text, const QString& parentXmlFilePathName);
    XmlConfig build(QXmlStreamReader& reader, const QString& parentXmlFilePathName);
    XmlConfig resolveInclude(const XmlConfig& includeElement, const QString& parentXmlFilePathName);
    bool readFile(const QString& filePathName, QString* text);

    const QString& errorString() const { return m_errorString; }

    static QString errorName(int error);
    static QString tokenTypeName(int tokenType);

private:
    XmlConfig buildElement(QXmlStreamReader& reader, const QString& parentXmlFilePathName, int depth);
    XmlConfig fail(const QString& errorString);

    QString m_errorString;
    // The files whose build is under way, outermost first: an include of one
    // of them is a cycle.
    QStringList m_fileChain;
};

} // namespace xml_config_impl
