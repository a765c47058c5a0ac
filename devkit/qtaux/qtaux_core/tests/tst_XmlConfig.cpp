/*
 * Checks how XmlConfig turns XML from texts, files and a stream reader into a tree of nodes, how
 * attributes are read from it and how it is written back. Expected trees are built by hand with
 * node() and compared whole, so a difference in name, text or order anywhere below the root fails
 * a row. Failures are checked by a null tree together with the exact error text, which makes the
 * wording of messages part of what is tested. The file tests write real files into a temporary
 * folder of their own, since includes are resolved from the place of the including file.
 */
#include "OcTest.h"
#include <QTest>
#include <QXmlStreamReader>

#include "qtaux_core/xml_config/XmlConfig.h"
#include "qtaux_core/xml_config/XmlConfigBuilder_p.h"

namespace tst_xml_config_cpp {

// Builds an expected node without the parser. Attributes go into the map in the order listed,
// which matters because equality of nodes follows that order.
XmlConfig node(const QString& name, const QList<QPair<QString, QString>>& attributes = {},
               const QString& text = {}, const QList<XmlConfig>& children = {})
{
    StringToStringOrderedMap map;
    for (const auto& pair : attributes)
        map.insert(pair.first, pair.second);
    return XmlConfig(name, map, text, children);
}

// " a0="v0" a1="v1" ...", each value carrying the given text.
QString attributeList(int count, const QString& valueText = {})
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QString(" a%1=\"v%1%2\"").arg(i).arg(valueText);
    return text;
}

// " xmlns:p0="urn:0" xmlns:p1="urn:1" ..." with the given prefix stem.
QString namespaceList(int count, const QString& stem)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QString(" xmlns:%1%2=\"urn:%2\"").arg(stem).arg(i);
    return text;
}

void writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace tst_xml_config_cpp

class TestXmlConfig : public QObject
{
    Q_OBJECT

private slots:
    void missingChildrenGiveTheSharedNullNode()
    {
        const XmlConfig root = XmlConfig::fromText("<r><x/><y/><x a='1'/><x/></r>");
        QVERIFY(!root.isNull());
        const XmlConfig& missing = root.child("z");
        QVERIFY(missing.isNull());
        QVERIFY(missing.name().isEmpty());
        QCOMPARE(missing.attributes().size(), 0);
        QVERIFY(missing.children().isEmpty());
        QCOMPARE(missing, XmlConfig());
        // Compares addresses, not values: a lookup that finds nothing returns one shared null
        // node, and a lookup on that node returns it again. Chained child() calls therefore need
        // no check in between.
        QCOMPARE(&root.child("z").child("w"), &missing);
        QVERIFY(!root.hasChild("z"));

        QVERIFY(root.children("z").isEmpty());
        const QList<const XmlConfig*> xs = root.children("x");
        QCOMPARE(xs.size(), 3);
        // The list holds pointers to the root's own children in document order, not copies, so
        // they are valid only as long as the root is. The y at index 1 is passed over, hence 0, 2
        // and 3.
        QCOMPARE(xs[0], &root.children()[0]);
        QCOMPARE(xs[1], &root.children()[2]);
        QCOMPARE(xs[2], &root.children()[3]);
        QCOMPARE(&root.child("x"), xs[0]);
        QVERIFY(root.hasChild("y"));
    }

    void attributesAbsentOrEmpty()
    {
        const XmlConfig root = XmlConfig::fromText("<r empty='' full='v'/>");
        QCOMPARE(root.attribute("missing"), QString());
        QCOMPARE(root.attribute("missing", "d"), QString("d"));
        // The default stands in for an absent attribute, not for one that is present with an empty
        // value.
        QCOMPARE(root.attribute("empty", "d"), QString());
        QVERIFY(root.hasAttribute("empty"));
        QVERIFY(!root.hasAttribute("Full"));
        QString value = "untouched";
        // A failed lookup returns false and leaves the caller's variable as it was, so a value set
        // beforehand works as a default.
        QVERIFY(!root.attribute("missing", &value));
        QCOMPARE(value, QString("untouched"));
        QVERIFY(root.attribute("empty", &value));
        QCOMPARE(value, QString());
        QVERIFY(root.attribute("full", &value));
        QCOMPARE(value, QString("v"));
    }

    void boolAttribute_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<bool>("parses");
        QTest::addColumn<bool>("result");
        // The words true, yes, no and false are covered in mixed case. Digits, "on" and blanks
        // around a word do not parse, so such values fall back to the default.
        QTest::newRow("TRUE") << "TRUE" << true << true;
        QTest::newRow("Yes") << "Yes" << true << true;
        QTest::newRow("no") << "no" << true << false;
        QTest::newRow("False") << "False" << true << false;
        QTest::newRow("1") << "1" << false << false;
        QTest::newRow("on") << "on" << false << false;
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("blank before") << " true" << false << false;
    }

    void boolAttribute()
    {
        QFETCH(QString, value);
        QFETCH(bool, parses);
        QFETCH(bool, result);
        StringToStringOrderedMap attributes;
        attributes.insert("b", value);
        const XmlConfig config("n", attributes, {}, {});
        QCOMPARE(config.boolAttribute("b", true), parses ? result : true);
        QCOMPARE(config.boolAttribute("b", false), parses ? result : false);
        // Starts as the opposite of the row's result so that a write shows. For "TRUE" it goes
        // from false to true; for "1", which does not parse, it starts as true and must still be
        // true afterwards.
        bool out = !result;
        QCOMPARE(config.boolAttribute("b", &out), parses);
        QCOMPARE(out, parses ? result : !result);
    }

    void numericAttributes()
    {
        const XmlConfig config = XmlConfig::fromText(
            "<n i='-12' bad='12abc' big='200' neg='-1' u8='255' i64='-9000000000' u64='18446744073709551615'"
            " d='51.5' f='0.25' hex='0x10'/>");
        QCOMPARE(config.intAttribute("i", 0), -12);
        // The whole value has to be a decimal number: the leading 12 of "12abc" is not used, and
        // 0x10 is not read as 16.
        QCOMPARE(config.intAttribute("bad", 7), 7);
        QCOMPARE(config.intAttribute("missing", 7), 7);
        QCOMPARE(config.intAttribute("hex", 7), 7);
        int out = 42;
        QVERIFY(!config.intAttribute("bad", &out));
        QVERIFY(!config.intAttribute("missing", &out));
        QCOMPARE(out, 42);

        // Values outside the target type give the default instead of wrapping round. 200 is above
        // the 127 a qint8 can hold and would wrap to -56; -1 would become 255 in a quint8 and
        // 65535 in a quint16.
        QCOMPARE(config.int8Attribute("big", qint8(3)), qint8(3));
        QCOMPARE(config.int8Attribute("i", qint8(3)), qint8(-12));
        QCOMPARE(config.uint8Attribute("neg", quint8(3)), quint8(3));
        QCOMPARE(config.uint8Attribute("u8", quint8(3)), quint8(255));
        QCOMPARE(config.int16Attribute("big", qint16(3)), qint16(200));
        QCOMPARE(config.uint16Attribute("neg", quint16(3)), quint16(3));
        QCOMPARE(config.uintAttribute("big", 0u), 200u);
        QCOMPARE(config.int64Attribute("i64", qint64(0)), Q_INT64_C(-9000000000));
        QCOMPARE(config.uint64Attribute("u64", quint64(0)), Q_UINT64_C(18446744073709551615));
        QCOMPARE(config.doubleAttribute("d", 0.0), 51.5);
        QCOMPARE(config.floatAttribute("f", 0.0f), 0.25f);
        double d = 1;
        QVERIFY(!config.doubleAttribute("bad", &d));
        QCOMPARE(d, 1.0);
    }

    void mapHelpers()
    {
        const XmlConfig config = XmlConfig::fromText("<n a='1' b='x&quot;y'/>");
        // The parser has already turned the entity into a plain quote, and this helper writes it
        // as it stands, without escaping. Writing XML that can be read again is the job of
        // toXmlString().
        QCOMPARE(OrderedMapUtil::toAttributeText(config.attributes()), QString("a=\"1\" b=\"x\"y\""));
        QCOMPARE(OrderedMapUtil::toAttributeText(StringToStringOrderedMap()), QString());
        QCOMPARE(OrderedMapUtil::value(config.attributes(), "c", "d"), QString("d"));
    }

    void equalityFollowsOrder()
    {
        using namespace tst_xml_config_cpp;
        const QString text = "<a x='1' y='2'><b/><c/></a>";
        QCOMPARE(XmlConfig::fromText(text), XmlConfig::fromText(text));
        QCOMPARE(XmlConfig::fromText(text),
                 node("a", {{"x", "1"}, {"y", "2"}}, {}, {node("b"), node("c")}));
        // Order counts for attributes as well as for children, although XML itself gives attribute
        // order no meaning. Code that compares configs sees a reordered file as changed.
        QVERIFY(XmlConfig::fromText(text) != XmlConfig::fromText("<a y='2' x='1'><b/><c/></a>"));
        QVERIFY(XmlConfig::fromText(text) != XmlConfig::fromText("<a x='1' y='2'><c/><b/></a>"));
        QVERIFY(XmlConfig::fromText(text) != XmlConfig::fromText("<a x='1' y='2'><b/><c>t</c></a>"));
    }

    void writesItselfBackAsXml()
    {
        using namespace tst_xml_config_cpp;
        QCOMPARE(node("a", {{"b", "1"}}, "x").toXmlString(), QString("\n<a b=\"1\">x</a>"));
        const XmlConfig tree = node("r", {{"q", "<&\">"}}, {}, {node("c", {}, "a<b"), node("d")});
        // The value and the text hold characters that need escaping in XML, so the tree survives
        // the round trip only if writing escapes them and reading undoes it.
        QCOMPARE(XmlConfig::fromText(tree.toXmlString()), tree);
        QVERIFY(tree.toXmlString().contains("\n    <c>a&lt;b</c>\n"));
        // The output starts with a newline, and XML allows a declaration only at the very
        // beginning, so one written here would make the text unreadable.
        QVERIFY(!tree.toXmlString().contains("<?xml"));
    }

    void readsTrees_data()
    {
        using namespace tst_xml_config_cpp;
        QTest::addColumn<QString>("text");
        QTest::addColumn<XmlConfig>("expected");
        QTest::newRow("blanks between children are no text")
            << "<a x=\"1\"> <b>t</b> <c/> </a>" << node("a", {{"x", "1"}}, {}, {node("b", {}, "t"), node("c")});
        // Text is accepted after the last child but is an error before a child;
        // reportsErrors_data() holds the opposite case.
        QTest::newRow("text after the last child")
            << "<a><b/>t</a>" << node("a", {}, "t", {node("b")});
        // Trimming happens once, after joining. The two blanks after x and the two before y
        // remain, which makes four.
        QTest::newRow("pieces around a comment joined and trimmed")
            << "<a>  x  <!-- c -->  y  </a>" << node("a", {}, "x    y");
        QTest::newRow("prolog, doctype and processing instructions ignored")
            << "<?xml version=\"1.0\"?><!DOCTYPE a><a><?pi x?><b/></a>" << node("a", {}, {}, {node("b")});
        QTest::newRow("content after the root is not examined")
            << "<a/><b/>garbage<" << node("a");
        QTest::newRow("namespace prefixes dropped")
            << "<p:a xmlns:p=\"urn:x\" p:k=\"v\"/>" << node("a", {{"k", "v"}});
        // The reader sees p:k and q:k as different attributes, but the map is keyed by the local
        // name. The second k replaces the value 1 with 3 and keeps the place ahead of x.
        QTest::newRow("one local name under two prefixes: its first place, the last value")
            << "<a xmlns:p=\"urn:p\" xmlns:q=\"urn:q\" p:k=\"1\" x=\"2\" q:k=\"3\"/>"
            << node("a", {{"k", "3"}, {"x", "2"}});
        QTest::newRow("entities and character data")
            << "<a>&lt;&#65;<![CDATA[&]]></a>" << node("a", {}, "<A&");
        // A text read by fromText() has no file to resolve the path from, so the element is kept
        // as an ordinary node. Reading through fromFile() replaces it.
        QTest::newRow("include stays an element in a text")
            << "<cfg><include pathname=\"sub/part.xml\"/></cfg>"
            << node("cfg", {}, {}, {node("include", {{"pathname", "sub/part.xml"}})});
    }

    void readsTrees()
    {
        using namespace tst_xml_config_cpp;
        QFETCH(QString, text);
        QFETCH(XmlConfig, expected);
        // Filled beforehand to show that success clears the error string, so callers may reuse one
        // variable for several reads.
        QString error = "stale";
        const XmlConfig config = XmlConfig::fromText(text, &error);
        QCOMPARE(error, QString());
        QCOMPARE(config, expected);
        QCOMPARE(XmlConfig::fromString(text), expected);
    }

    void reportsErrors_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("empty") << ""
                               << "Cannot find root element in XML.";
        QTest::newRow("prolog only") << "<?xml version=\"1.0\"?>"
                                     << "Cannot find root element in XML.";
        QTest::newRow("text before a child")
            << "<a>t<b/></a>"
            << "Element containing text must not contain any child.";
        QTest::newRow("not well formed")
            << "<a><b></a>"
            << "XML parse error: (3) QXmlStreamReader::NotWellFormedError at line 1.";
        // The line is the one where the input ends: two newlines have been passed, so it is 3 and
        // not the line of the unclosed tag.
        QTest::newRow("root never closed")
            << "<a>\n<b/>\n"
            << "XML parse error: (4) QXmlStreamReader::PrematureEndOfDocumentError at line 3.";
        QTest::newRow("nested too deep")
            << QString("<a>").repeated(100000) << "XML elements nested deeper than 512 levels at line 1.";
    }

    void reportsErrors()
    {
        using namespace tst_xml_config_cpp;
        QFETCH(QString, text);
        QFETCH(QString, error);
        QString actual;
        const XmlConfig config = XmlConfig::fromText(text, &actual);
        QVERIFY(config.isNull());
        QCOMPARE(config, XmlConfig());
        QCOMPARE(actual, error);
        QVERIFY(XmlConfig::fromText(text).isNull());
    }

    void limitsAttributesPerElement_data()
    {
        using namespace tst_xml_config_cpp;
        // The builder's constant sets the size of most rows, but the messages spell out 1024, and
        // the namespace rows use counts that add up around it. A change of the constant means
        // changing those too.
        const int cap = xml_config_impl::XmlConfigBuilder::maxElementAttributes;
        const QString wide = attributeList(cap + 1);
        const QString full = attributeList(cap);
        const QString tooMany = "XML element with more than 1024 attributes at line %1.";
        const QString typeTooMany =
            "XML document type declaration able to give an element more than 1024 attributes at line %1.";
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("error");
        QTest::newRow("cap reached") << "<a" + full + "/>" << QString();
        // Each value holds an equals sign, a closing bracket and a single quote inside double
        // quotes. Counting must skip quoted values, or these would pass for further attributes or
        // for the end of the tag.
        QTest::newRow("cap reached, values holding = and >") << "<a" + attributeList(cap, "=x>y'") + ">t</a>"
                                                             << QString();
        // 1024 written attributes pass even with a declared default beside them, so the two are
        // not added up against the cap.
        QTest::newRow("cap reached beside attribute defaults")
            << "<!DOCTYPE a [<!ATTLIST a d CDATA 'x=y'>]><a" + full + "/>" << QString();
        // These look like start tags with 1025 attributes but sit where XML sees no tag, so they
        // must not be counted.
        QTest::newRow("wide tags in comments, CDATA, instructions and the doctype")
            << "<!--<x" + wide + ">--><!DOCTYPE a [<!--<x" + wide + ">--><?p <x" + wide + "> ?>]><a><![CDATA[<x"
                + wide + ">]]><?p <x" + wide + ">?></a>"
            << QString();
        QTest::newRow("wide end tag left to the reader")
            << "<a></a" + wide + ">"
            << "XML parse error: (3) QXmlStreamReader::NotWellFormedError at line 1.";
        QTest::newRow("wide tag after the root is not examined") << "<a/><x" + wide + "/>" << QString();
        QTest::newRow("root passes the cap by one") << "<a" + wide + "/>" << tooMany.arg(1);
        QTest::newRow("child passes it, lines counted") << "<a>\r\n<b/>\r<c>\n<d" + wide + "></d></c></a>"
                                                        << tooMany.arg(4);
        QTest::newRow("attribute defaults pass it")
            << "<!DOCTYPE a [\n<!ATTLIST a" + QString(" d CDATA 'x'").repeated(cap + 1) + ">]><a/>"
            << typeTooMany.arg(1);
        // The entity's value is enclosed in double quotes, so the generated attributes are
        // switched to single ones to fit inside it.
        QTest::newRow("an entity's tag passes it")
            << "\n<!DOCTYPE a [<!ENTITY e \"<x" + attributeList(cap + 1).replace('"', '\'') + "/>\">]><a>&e;</a>"
            << typeTooMany.arg(2);
        const QString scopeTooMany = "XML element with more than 1024 namespace declarations in scope at line %1.";
        // Declarations of open ancestors count along with the element's own: 512 on a, one for n
        // and 511 on b make exactly 1024.
        QTest::newRow("namespaces in scope reach the cap")
            << "<a" + namespaceList(512, "p") + "><n:b xmlns:n='urn:n'" + namespaceList(511, "q") + "/></a>"
            << QString();
        // The three siblings declare 3000 namespaces together but are open one after another, so
        // no more than 1000 are in scope at once. Both ways of closing an element are covered, the
        // short form and the end tag.
        QTest::newRow("closed elements take their namespaces out of scope")
            << "<r><a" + namespaceList(1000, "p") + "/><b" + namespaceList(1000, "p") + "></b><c"
                + namespaceList(1000, "p") + "/></r>"
            << QString();
        // The default namespace counts like a prefixed one: 512, 1 and 512 make 1025.
        QTest::newRow("namespaces in scope pass it")
            << "<a" + namespaceList(512, "p") + ">\n<b xmlns='urn:d'" + namespaceList(512, "q") + "/></a>"
            << scopeTooMany.arg(2);
        // No tag here writes a declaration. The three come from the attribute defaults, and
        // nesting adds them up from element to element.
        QTest::newRow("attribute defaults declare namespaces in each element")
            << "<!DOCTYPE r [<!ATTLIST e xmlns:a CDATA 'u' xmlns:b CDATA 'u' xmlns:c CDATA 'u'>]><r>"
                + QString("<e>").repeated(341) + QString("</e>").repeated(341) + "</r>"
            << scopeTooMany.arg(1);
    }

    // Up to the cap a text gives the tree the stream reader alone gives.
    void limitsAttributesPerElement()
    {
        using namespace tst_xml_config_cpp;
        QFETCH(QString, text);
        QFETCH(QString, error);
        QString actual = "stale";
        const XmlConfig config = XmlConfig::fromText(text, &actual);
        QCOMPARE(actual, error);
        if (!error.isEmpty()) {
            QVERIFY(config.isNull());
            return;
        }
        // Reads the same text a second time directly through a stream reader; the limit checks
        // must not change the tree of a text they let through. The reader has to stand on the
        // root's start tag before the tree is built.
        QXmlStreamReader reader(text);
        QVERIFY(reader.readNextStartElement());
        const XmlConfig unchecked = XmlConfig::fromXmlStreamReader(reader);
        QVERIFY(!unchecked.isNull());
        QCOMPARE(config, unchecked);
    }

    void readsFromAStreamReader()
    {
        using namespace tst_xml_config_cpp;
        QXmlStreamReader reader("<r><a k='1'><b/></a><c/></r>");
        QString error;
        // Building needs a reader that stands on a start element. The refused call does not
        // advance it, so the two steps below still reach r and then a.
        QVERIFY(XmlConfig::fromXmlStreamReader(reader, &error).isNull());
        QCOMPARE(error, QString("QXmlStreamReader::StartElement expected, but (0) QXmlStreamReader::NoToken "
                                "encountered."));
        QVERIFY(reader.readNextStartElement());
        QVERIFY(reader.readNextStartElement());
        QCOMPARE(XmlConfig::fromXmlStreamReader(reader, &error), node("a", {{"k", "1"}}, {}, {node("b")}));
        QCOMPARE(error, QString());
        // Reading a consumed everything up to its end tag, b included, so the next start element
        // is its sibling c. That lets a caller pick out parts of a larger document one by one.
        QVERIFY(reader.readNextStartElement());
        QCOMPARE(reader.name().toString(), QString("c"));
    }

    void nameTables()
    {
        using xml_config_impl::XmlConfigBuilder;
        QCOMPARE(XmlConfigBuilder::errorName(0), QString("(0) QXmlStreamReader::NoError"));
        QCOMPARE(XmlConfigBuilder::errorName(2), QString("(2) QXmlStreamReader::CustomError"));
        // Codes outside the known range get a fixed name that still shows the number; -1 below
        // checks the lower end in the same way.
        QCOMPARE(XmlConfigBuilder::errorName(9), QString("(9) QXmlStreamReader::UnexpectedErrorCode"));
        QCOMPARE(XmlConfigBuilder::tokenTypeName(10), QString("(10) QXmlStreamReader::ProcessingInstruction"));
        QCOMPARE(XmlConfigBuilder::tokenTypeName(11), QString("(11) QXmlStreamReader::UnexpectedTokenTypeCode"));
        QCOMPARE(XmlConfigBuilder::tokenTypeName(-1), QString("(-1) QXmlStreamReader::UnexpectedTokenTypeCode"));
    }

    void readsFilesAndTheirIncludes()
    {
        using namespace tst_xml_config_cpp;
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString folder = dir.filePath("F");
        // An include is replaced by the root of the file it names, and its other attributes and
        // its content are dropped. Paths start from the folder of the file holding the include, so
        // beside.xml has to write F/sub/part.xml where main.xml writes sub/part.xml.
        writeFile(folder + "/main.xml",
                  "<cfg><include pathname=\"sub/part.xml\" ignored=\"1\"><x/>text</include>"
                  "<include pathname=\"../beside.xml\"/></cfg>");
        // The two bytes are one accented letter in UTF-8 but would be two characters in the
        // declared encoding. The single letter expected below shows that the file is read as UTF-8
        // whatever it declares.
        writeFile(folder + "/sub/part.xml", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><part>\xc3\xa9</part>");
        writeFile(dir.filePath("beside.xml"), "<beside><include pathname=\"F/sub/part.xml\"/></beside>");

        QString error = "stale";
        const XmlConfig config = XmlConfig::fromFile(folder + "/main.xml", &error);
        QCOMPARE(error, QString());
        const XmlConfig part = node("part", {}, QString::fromUtf8("\xc3\xa9"));
        // The same part appears twice, once directly and once through beside.xml. Repeating a file
        // is allowed; an error arises only when a file is included while it is itself still being
        // read.
        QCOMPARE(config, node("cfg", {}, {}, {part, node("beside", {}, {}, {part})}));
    }

    void reportsFileAndIncludeErrors_data()
    {
        QTest::addColumn<QByteArray>("mainXml");
        QTest::addColumn<QString>("error");
        QTest::newRow("include without pathname")
            << QByteArray("<cfg><include/></cfg>") << "Cannot include file. The \"pathname\" attribute required.";
        QTest::newRow("include with empty pathname")
            << QByteArray("<cfg><include pathname=\"\"/></cfg>")
            << "Cannot include file. The \"pathname\" attribute required.";
        // The %1 stands for the test's folder. The system's own reason follows this text and
        // varies, which is why the check compares only the beginning.
        QTest::newRow("included file missing")
            << QByteArray("<cfg><include pathname=\"gone.xml\"/></cfg>") << "Cannot read file \"%1/gone.xml\". ";
        QTest::newRow("included file broken")
            << QByteArray("<cfg><include pathname=\"broken.xml\"/></cfg>")
            << "XML parse error: (4) QXmlStreamReader::PrematureEndOfDocumentError at line 1.";
        QTest::newRow("includes itself")
            << QByteArray("<cfg><include pathname=\"./main.xml\"/></cfg>")
            << "Cannot include file \"%1/main.xml\": it includes itself.";
        QTest::newRow("includes itself through another file")
            << QByteArray("<cfg><include pathname=\"loop.xml\"/></cfg>")
            << "Cannot include file \"%1/main.xml\": it includes itself.";
        QTest::newRow("included file with too many attributes")
            << QByteArray("<cfg><include pathname=\"wide.xml\"/></cfg>")
            << "XML element with more than 1024 attributes at line 2.";
    }

    void reportsFileAndIncludeErrors()
    {
        using namespace tst_xml_config_cpp;
        QFETCH(QByteArray, mainXml);
        QFETCH(QString, error);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // Resolves symbolic links in the temporary path, so that the expected messages and the
        // reported paths spell the folder alike.
        const QString folder = QFileInfo(dir.path()).canonicalFilePath();
        writeFile(folder + "/main.xml", mainXml);
        writeFile(folder + "/broken.xml", "<b>");
        writeFile(folder + "/wide.xml", "<wide>\n<x" + attributeList(1025).toUtf8() + "/></wide>");
        // No folder named sub is created here, so the path has to be simplified to main.xml before
        // the file can be recognised as one already being read.
        writeFile(folder + "/loop.xml", "<loop><include pathname=\"sub/../main.xml\"/></loop>");
        QString actual;
        QVERIFY(XmlConfig::fromFile(folder + "/main.xml", &actual).isNull());
        QVERIFY2(actual.startsWith(QString(error).replace("%1", folder)), qPrintable(actual));
    }

    void reportsUnreadableFiles()
    {
        QString error;
        QVERIFY(XmlConfig::fromFile("/nonexistent/x.xml", &error).isNull());
        QVERIFY2(error.startsWith("Cannot read file \"/nonexistent/x.xml\". ") && error.endsWith("."),
                 qPrintable(error));
        // Guards against an empty reason between the message and its closing dot, which would
        // leave two dots with a blank between them.
        QVERIFY(!error.endsWith(". ."));

        xml_config_impl::XmlConfigBuilder builder;
        // The second argument tells the builder which file the text belongs to, as the base for
        // includes. A path that is not a file is reported as such, ahead of any complaint about
        // x.xml.
        QVERIFY(builder.buildFromText("<a><include pathname=\"x.xml\"/></a>", "/nonexistent/p.xml").isNull());
        QCOMPARE(builder.errorString(), QString("The parentXmlFilePathName is not a file: \"/nonexistent/p.xml\"."));
    }
};

OC_TEST_GUILESS_MAIN(TestXmlConfig)
#include "tst_XmlConfig.moc"
