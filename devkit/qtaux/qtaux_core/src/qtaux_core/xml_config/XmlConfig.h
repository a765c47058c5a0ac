#pragma once

#include "qtaux_core/prime/StringToStringOrderedMap.h"
#include "qtaux_core/xml_config/OrderedMapUtil.h"

#include <QList>
#include <QString>

class QXmlStreamReader;

// A read-only tree of XML elements: each node holds one element's name, its
// attributes in document order, its own text and its child elements. The
// null node stands for an absent element (a failed build, a missing child).
class XmlConfig
{
public:
    // The null node.
    XmlConfig() = default;
    XmlConfig(const QString& name, const StringToStringOrderedMap& attributes, const QString& text,
              const QList<XmlConfig>& children);

    // Builds the tree of an XML file (resource paths included); "include"
    // elements below the root are replaced by the root of the file they name.
    // On failure gives the null node and stores the reason in *errorString.
    static XmlConfig fromFile(const QString& filePathName, QString* errorString = nullptr);
    // Builds the tree of an XML text; "include" elements stay as they are.
    static XmlConfig fromText(const QString& text, QString* errorString = nullptr);
    // The same as fromText.
    static XmlConfig fromString(const QString& text, QString* errorString = nullptr);
    // Builds the element the reader stands on, reading up to its end.
    static XmlConfig fromXmlStreamReader(QXmlStreamReader& reader, QString* errorString = nullptr);

    bool isNull() const { return m_isNull; }
    const QString& name() const { return m_name; }
    const StringToStringOrderedMap& attributes() const { return m_attributes; }
    const QString& text() const { return m_text; }
    const QList<XmlConfig>& children() const { return m_children; }

    bool hasAttribute(const QString& name) const;
    bool hasChild(const QString& name) const;

    // The first child with that name, or the shared null node.
    const XmlConfig& child(const QString& name) const;
    // Every child with that name in document order; the pointers stay valid
    // while this node lives unchanged.
    QList<const XmlConfig*> children(const QString& name) const;

    QString attribute(const QString& name, const QString& defaultValue) const;
    QString attribute(const QString& name) const;
    bool attribute(const QString& name, QString* value) const;

    // Typed attributes: the default form gives the default when the attribute
    // is absent or does not parse; the out form then gives false and leaves
    // *value untouched. Integers are decimal; booleans are "true", "yes",
    // "false" or "no" in any letter case.
    bool boolAttribute(const QString& name, bool defaultValue) const { return get(name, defaultValue); }
    bool boolAttribute(const QString& name, bool* value) const { return find(name, value); }
    qint8 int8Attribute(const QString& name, qint8 defaultValue) const { return get(name, defaultValue); }
    bool int8Attribute(const QString& name, qint8* value) const { return find(name, value); }
    qint16 int16Attribute(const QString& name, qint16 defaultValue) const { return get(name, defaultValue); }
    bool int16Attribute(const QString& name, qint16* value) const { return find(name, value); }
    qint32 intAttribute(const QString& name, qint32 defaultValue) const { return get(name, defaultValue); }
    bool intAttribute(const QString& name, qint32* value) const { return find(name, value); }
    qint64 int64Attribute(const QString& name, qint64 defaultValue) const { return get(name, defaultValue); }
    bool int64Attribute(const QString& name, qint64* value) const { return find(name, value); }
    quint8 uint8Attribute(const QString& name, quint8 defaultValue) const { return get(name, defaultValue); }
    bool uint8Attribute(const QString& name, quint8* value) const { return find(name, value); }
    quint16 uint16Attribute(const QString& name, quint16 defaultValue) const { return get(name, defaultValue); }
    bool uint16Attribute(const QString& name, quint16* value) const { return find(name, value); }
    quint32 uintAttribute(const QString& name, quint32 defaultValue) const { return get(name, defaultValue); }
    bool uintAttribute(const QString& name, quint32* value) const { return find(name, value); }
    quint64 uint64Attribute(const QString& name, quint64 defaultValue) const { return get(name, defaultValue); }
    bool uint64Attribute(const QString& name, quint64* value) const { return find(name, value); }
    float floatAttribute(const QString& name, float defaultValue) const { return get(name, defaultValue); }
    bool floatAttribute(const QString& name, float* value) const { return find(name, value); }
    double doubleAttribute(const QString& name, double defaultValue) const { return get(name, defaultValue); }
    bool doubleAttribute(const QString& name, double* value) const { return find(name, value); }

    bool operator==(const XmlConfig& other) const;
    bool operator!=(const XmlConfig& other) const { return !(*this == other); }

    // The node written back as indented XML, without an XML declaration.
    QString toXmlString() const;

private:
    template <typename T>
    T get(const QString& name, T defaultValue) const
    {
        return OrderedMapUtil::typedValue(m_attributes, name, defaultValue);
    }
    template <typename T>
    bool find(const QString& name, T* value) const
    {
        return OrderedMapUtil::typedValue(m_attributes, name, value);
    }

    bool m_isNull = true;
    QString m_name;
    StringToStringOrderedMap m_attributes;
    QString m_text;
    QList<XmlConfig> m_children;
};
