/*
 * Builds, queries and writes back a tree of XML elements. The factory functions hand their source
 * to a fresh XmlConfigBuilder through buildWith(); lookups by name scan the direct children in
 * order or ask the attribute map; toXmlString() walks the tree recursively through writeNode().
 */
#include "qtaux_core/xml_config/XmlConfig.h"

#include "qtaux_core/xml_config/XmlConfigBuilder_p.h"

#include <QXmlStreamWriter>

#include <algorithm>
#include <functional>

namespace xml_config_cpp {

// The builder lives here rather than in the callback so that its error text can still be read
// after the build. A given errorString is overwritten on success as well, so callers need not
// clear it first.
XmlConfig buildWith(QString* errorString, const std::function<XmlConfig(xml_config_impl::XmlConfigBuilder&)>& build)
{
    xml_config_impl::XmlConfigBuilder builder;
    XmlConfig result = build(builder);
    if (errorString)
        *errorString = builder.errorString();
    return result;
}

void writeNode(QXmlStreamWriter& writer, const XmlConfig& node)
{
    writer.writeStartElement(node.name());
    // Attributes must follow the start element directly, because QXmlStreamWriter cannot add them
    // once characters or a child have been written. The node's text then comes out ahead of all
    // its child elements.
    for (const auto& pair : node.attributes().pairs())
        writer.writeAttribute(pair.first, pair.second);
    if (!node.text().isEmpty())
        writer.writeCharacters(node.text());
    for (const XmlConfig& child : node.children())
        writeNode(writer, child);
    writer.writeEndElement();
}

} // namespace xml_config_cpp

// A node made this way is never null, even with an empty name; only default construction leaves
// m_isNull set.
XmlConfig::XmlConfig(const QString& name, const StringToStringOrderedMap& attributes, const QString& text,
                     const QList<XmlConfig>& children)
    : m_isNull(false)
    , m_name(name)
    , m_attributes(attributes)
    , m_text(text)
    , m_children(children)
{
}

XmlConfig XmlConfig::fromFile(const QString& filePathName, QString* errorString)
{
    using namespace xml_config_cpp;
    return buildWith(errorString, [&](auto& builder) { return builder.buildFromFile(filePathName); });
}

XmlConfig XmlConfig::fromText(const QString& text, QString* errorString)
{
    using namespace xml_config_cpp;
    return buildWith(errorString, [&](auto& builder) { return builder.buildFromText(text, QString()); });
}

XmlConfig XmlConfig::fromString(const QString& text, QString* errorString)
{
    return fromText(text, errorString);
}

XmlConfig XmlConfig::fromXmlStreamReader(QXmlStreamReader& reader, QString* errorString)
{
    using namespace xml_config_cpp;
    return buildWith(errorString, [&](auto& builder) { return builder.build(reader, QString()); });
}

bool XmlConfig::hasAttribute(const QString& name) const
{
    // Only find()'s result counts, so an attribute with an empty value is still present.
    QString ignored;
    return m_attributes.find(name, ignored);
}

bool XmlConfig::hasChild(const QString& name) const
{
    return std::any_of(m_children.cbegin(), m_children.cend(),
                       [&](const XmlConfig& node) { return node.m_name == name; });
}

const XmlConfig& XmlConfig::child(const QString& name) const
{
    for (const XmlConfig& node : m_children) {
        if (node.m_name == name)
            return node;
    }
    // Static, so that the returned reference outlives the call. The null node has no children or
    // attributes, so a chain such as child("a").child("b") ends in the null node when "a" is
    // absent, and attribute lookups on it give their defaults.
    static const XmlConfig nullNode;
    return nullNode;
}

QList<const XmlConfig*> XmlConfig::children(const QString& name) const
{
    QList<const XmlConfig*> result;
    // In a const method the loop does not detach the list, so the addresses are those of the
    // stored nodes and not of copies.
    for (const XmlConfig& node : m_children) {
        if (node.m_name == name)
            result.append(&node);
    }
    return result;
}

QString XmlConfig::attribute(const QString& name, const QString& defaultValue) const
{
    return OrderedMapUtil::value(m_attributes, name, defaultValue);
}

QString XmlConfig::attribute(const QString& name) const
{
    // An absent attribute and an empty one both give an empty text here; hasAttribute() or the
    // output form tells them apart.
    return attribute(name, QString());
}

bool XmlConfig::attribute(const QString& name, QString* value) const
{
    return OrderedMapUtil::value(m_attributes, name, value);
}

bool XmlConfig::operator==(const XmlConfig& other) const
{
    // Comparing m_children calls this operator for each pair of children, so whole subtrees are
    // compared and child order matters. Since m_isNull takes part, the null node differs from an
    // element whose fields are all empty.
    return m_isNull == other.m_isNull && m_name == other.m_name && m_attributes == other.m_attributes
        && m_text == other.m_text && m_children == other.m_children;
}

QString XmlConfig::toXmlString() const
{
    using namespace xml_config_cpp;
    QString result;
    QXmlStreamWriter writer(&result);
    writer.setAutoFormatting(true);
    writer.setAutoFormattingIndent(4);
    writeNode(writer, *this);
    return result;
}
