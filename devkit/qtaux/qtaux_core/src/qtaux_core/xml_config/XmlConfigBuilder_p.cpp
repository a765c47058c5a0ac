/*
 * Turns XML text into a tree of XmlConfig nodes, putting the root of the named file in place of
 * each include element. A file is read, its text is checked for attribute counts, and only then
 * does a stream reader walk it, with one recursive call per element. An include leads back to the
 * file step, so nested files take the same path while the chain of files under way catches cycles.
 * Failure travels as a null node: the step that fails stores the message, and the callers above
 * hand the null node on.
 */
#include "qtaux_core/xml_config/XmlConfigBuilder_p.h"

#include "qtaux_core/xml_config/impl/XmlAttributeScan_p.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QXmlStreamReader>

namespace xml_config_impl {

namespace xml_config_builder_p_cpp {

    const QString includeElementName = QStringLiteral("include");

    // One name per file whatever the path that reached it, links resolved.
    QString fileIdentity(const QString& filePathName)
    {
        const QFileInfo info(filePathName);
        const QString canonical = info.canonicalFilePath();
        // canonicalFilePath is empty for a file that does not exist. The cleaned absolute path
        // then stands in, and the missing file is reported later by the read.
        return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
    }

    QString qualifiedName(int number, const char* name)
    {
        return QStringLiteral("(%1) QXmlStreamReader::%2").arg(number).arg(QLatin1String(name));
    }

} // namespace xml_config_builder_p_cpp

// The value indexes the table, so the order must match QXmlStreamReader::Error. 3 gives "(3)
// QXmlStreamReader::NotWellFormedError"; a value outside the table, such as 9, gives "(9)
// QXmlStreamReader::UnexpectedErrorCode".
QString XmlConfigBuilder::errorName(int error)
{
    using namespace xml_config_builder_p_cpp;
    static const char* const names[] = {"NoError", "UnexpectedElementError", "CustomError", "NotWellFormedError",
                                        "PrematureEndOfDocumentError"};
    const bool known = error >= 0 && error < int(std::size(names));
    return qualifiedName(error, known ? names[error] : "UnexpectedErrorCode");
}

// Same scheme as errorName, in the order of QXmlStreamReader::TokenType: 4 gives "(4)
// QXmlStreamReader::StartElement".
QString XmlConfigBuilder::tokenTypeName(int tokenType)
{
    using namespace xml_config_builder_p_cpp;
    static const char* const names[] = {"NoToken", "Invalid", "StartDocument", "EndDocument",
                                        "StartElement", "EndElement", "Characters", "Comment",
                                        "DTD", "EntityReference", "ProcessingInstruction"};
    const bool known = tokenType >= 0 && tokenType < int(std::size(names));
    return qualifiedName(tokenType, known ? names[tokenType] : "UnexpectedTokenTypeCode");
}

XmlConfig XmlConfigBuilder::fail(const QString& errorString)
{
    m_errorString = errorString;
    return XmlConfig();
}

XmlConfig XmlConfigBuilder::buildFromFile(const QString& filePathName)
{
    using namespace xml_config_builder_p_cpp;
    m_errorString.clear();
    QString text;
    if (!readFile(filePathName, &text))
        return XmlConfig();
    // Appended only after a successful read, so the early return above leaves the chain balanced.
    // It must be in place before the build, which looks includes up in it.
    m_fileChain.append(fileIdentity(filePathName));
    XmlConfig result = buildFromText(text, filePathName);
    m_fileChain.removeLast();
    return result;
}

bool XmlConfigBuilder::readFile(const QString& filePathName, QString* text)
{
    m_errorString.clear();
    QFile file(filePathName);
    if (!file.open(QIODevice::ReadOnly)) {
        // Both values go into one arg call, so a "%2" inside the path is not taken for a
        // placeholder.
        m_errorString = QStringLiteral("Cannot read file \"%1\". %2.").arg(filePathName, file.errorString());
        return false;
    }
    *text = QString::fromUtf8(file.readAll());
    file.close();
    return true;
}

XmlConfig XmlConfigBuilder::buildFromText(const QString& text, const QString& parentXmlFilePathName)
{
    m_errorString.clear();
    // Must run before the reader is created: the limit is there to keep such markup from being
    // parsed at all.
    const XmlAttributeScan scan(text, maxElementAttributes);
    switch (scan.overflow()) {
    case XmlAttributeScan::Overflow::None:
        break;
    case XmlAttributeScan::Overflow::Element:
        return fail(QStringLiteral("XML element with more than %1 attributes at line %2.")
                        .arg(maxElementAttributes)
                        .arg(scan.lineNumber()));
    case XmlAttributeScan::Overflow::DocumentType:
        return fail(QStringLiteral("XML document type declaration able to give an element more than %1 "
                                   "attributes at line %2.")
                        .arg(maxElementAttributes)
                        .arg(scan.lineNumber()));
    case XmlAttributeScan::Overflow::NamespaceScope:
        return fail(QStringLiteral("XML element with more than %1 namespace declarations in scope at line %2.")
                        .arg(maxElementAttributes)
                        .arg(scan.lineNumber()));
    }
    QXmlStreamReader reader(text);
    // Also false when the text is empty or breaks before the first start tag, so those cases get
    // this message and not a parse error.
    if (!reader.readNextStartElement())
        return fail(QStringLiteral("Cannot find root element in XML."));
    return build(reader, parentXmlFilePathName);
}

XmlConfig XmlConfigBuilder::build(QXmlStreamReader& reader, const QString& parentXmlFilePathName)
{
    m_errorString.clear();
    return buildElement(reader, parentXmlFilePathName, 1);
}

// Expects the reader on a start tag and leaves it on the matching end tag. A nested call consumes
// its child's end tag, so the EndElement seen in this loop is this element's own.
XmlConfig XmlConfigBuilder::buildElement(QXmlStreamReader& reader, const QString& parentXmlFilePathName, int depth)
{
    using namespace xml_config_builder_p_cpp;
    if (reader.tokenType() != QXmlStreamReader::StartElement) {
        return fail(QStringLiteral("QXmlStreamReader::StartElement expected, but %1 encountered.")
                        .arg(tokenTypeName(reader.tokenType())));
    }
    // The root has depth 1, so level 512 still passes and level 513 fails. An included document
    // starts again at 1.
    if (depth > maxElementDepth) {
        return fail(QStringLiteral("XML elements nested deeper than %1 levels at line %2.")
                        .arg(maxElementDepth)
                        .arg(reader.lineNumber()));
    }

    // Name and attributes are copied out now, because the reader replaces them as soon as it
    // advances.
    const QString name = reader.name().toString();
    const QXmlStreamAttributes xmlAttributes = reader.attributes();
    QList<StringToStringOrderedMap::Pair> attributePairs;
    attributePairs.reserve(xmlAttributes.size());
    for (const QXmlStreamAttribute& attribute : xmlAttributes)
        attributePairs.append({attribute.name().toString(), attribute.value().toString()});
    const StringToStringOrderedMap attributes(attributePairs);
    QString text;
    QList<XmlConfig> children;

    for (;;) {
        // A parse error makes readNext give Invalid, which the default branch passes over. atEnd
        // is then true, and the error is reported here on the next round.
        if (reader.atEnd()) {
            if (reader.hasError()) {
                m_errorString = QStringLiteral("XML parse error: %1 at line %2.")
                                    .arg(errorName(reader.error()))
                                    .arg(reader.lineNumber());
            }
            return XmlConfig();
        }
        switch (reader.readNext()) {
        case QXmlStreamReader::StartElement: {
            // Whitespace is never added to text, so indentation before a child does not trigger
            // this.
            if (!text.isEmpty())
                return fail(QStringLiteral("Element containing text must not contain any child."));
            XmlConfig child = buildElement(reader, parentXmlFilePathName, depth + 1);
            // The message is already stored by the nested call; calling fail here would overwrite
            // it.
            if (child.isNull())
                return XmlConfig();
            // Checked on children only, after the whole include element has been read. A root
            // element of this name is kept as it is.
            if (child.name() == includeElementName) {
                child = resolveInclude(child, parentXmlFilePathName);
                if (child.isNull())
                    return XmlConfig();
            }
            children.append(child);
            break;
        }
        case QXmlStreamReader::EndElement:
            return XmlConfig(name, attributes, text.trimmed(), children);
        case QXmlStreamReader::Characters:
            // One text can arrive in several pieces, for instance around a comment, so pieces are
            // appended. A piece of whitespace alone is dropped.
            if (!reader.isWhitespace())
                text += reader.text();
            break;
        default:
            break;
        }
    }
}

XmlConfig XmlConfigBuilder::resolveInclude(const XmlConfig& includeElement, const QString& parentXmlFilePathName)
{
    using namespace xml_config_builder_p_cpp;
    m_errorString.clear();
    if (parentXmlFilePathName.isEmpty())
        return includeElement;

    const QString pathName = includeElement.attribute(QStringLiteral("pathname"));
    if (pathName.isEmpty())
        return fail(QStringLiteral("Cannot include file. The \"pathname\" attribute required."));

    const QFileInfo parentInfo(parentXmlFilePathName);
    if (!parentInfo.isFile())
        return fail(QStringLiteral("The parentXmlFilePathName is not a file: \"%1\".").arg(parentXmlFilePathName));

    // The path is taken from the folder of the including file: "../b.xml" in "/cfg/main.xml" gives
    // "/b.xml".
    const QString includedPathName = QDir::cleanPath(parentInfo.absolutePath() + QLatin1Char('/') + pathName);
    // Only files still being built are in the chain. If a includes b and b includes a, the chain
    // is a, b and the second a fails; including one file twice side by side works.
    if (m_fileChain.contains(fileIdentity(includedPathName))) {
        return fail(QStringLiteral("Cannot include file \"%1\": it includes itself.").arg(includedPathName));
    }
    return buildFromFile(includedPathName);
}

} // namespace xml_config_impl
