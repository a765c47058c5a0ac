#include "OcTest.h"
#include <QTest>

#include "qtaux_core/prime/ObjectUtil.h"
#include "qtaux_core/prime/StringToStringOrderedMap.h"
#include "qtaux_core/prime/ToStringHelper.h"

class PropertyHolder : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)
    Q_PROPERTY(int fixed READ fixed)

public:
    QString text() const { return m_text; }
    void setText(const QString& text) { m_text = text; }
    int fixed() const { return 7; }

private:
    QString m_text = QStringLiteral("initial");
};

class TestToStringHelper : public QObject
{
    Q_OBJECT

private slots:
    void describesEntriesInOrder()
    {
        ToStringHelper helper("Thing");
        helper.add("m_text", QStringLiteral("a, b=c"));
        helper.add("m_flag", true);
        helper.add("m_count", qint32(-3));
        helper.add("m_big", qint64(1) << 40);
        helper.add("m_half", 0.5);
        helper.add("m_large", 1234567.0);
        helper.add("m_raw", "caf\xc3\xa9");
        helper.add("m_bytes", QByteArray("\x0a\xff", 2));
        helper.add("m_size", QSize(640, 480));
        helper.add("m_map", QMap<QString, QString>{{"b", "2"}, {"a", "1"}});
        helper.add("m_empty", QMap<QString, QString>());
        helper.add("", QStringLiteral("unnamed"));
        QCOMPARE(helper.toString(),
                 QString::fromUtf8("Thing[m_text=a, b=c, m_flag=true, m_count=-3, m_big=1099511627776, "
                                   "m_half=0.5, m_large=1.23457e+06, m_raw=café, m_bytes=0aff, "
                                   "m_size=QSize[640x480], m_map={a=1, b=2}, m_empty={}, unnamed]"));
    }

    void emptyHelperGivesEmptyBrackets()
    {
        QCOMPARE(ToStringHelper("Empty").toString(), QString("Empty[]"));
    }

    void nullEntryFirst_data()
    {
        QTest::addColumn<QString>("nullName");
        QTest::addColumn<QString>("nullValue");
        QTest::addColumn<QString>("expected");
        QTest::newRow("null") << "m_isNull"
                              << "true"
                              << "C[Null]";
        QTest::newRow("isNull() form") << "isNull()"
                                       << "true"
                                       << "C[Null]";
        QTest::newRow("not null is left out") << "m_isNull"
                                              << "false"
                                              << "C[m_a=1]";
        QTest::newRow("other text is left out") << "m_isNull"
                                                << "TRUE"
                                                << "C[m_a=1]";
        QTest::newRow("other name is written") << "m_null"
                                               << "true"
                                               << "C[m_null=true, m_a=1]";
    }

    void nullEntryFirst()
    {
        QFETCH(QString, nullName);
        QFETCH(QString, nullValue);
        QFETCH(QString, expected);
        ToStringHelper helper("C");
        helper.add(nullName, nullValue);
        helper.add("m_a", qint32(1));
        QCOMPARE(helper.toString(), expected);
    }

    void nullEntryAfterBaseIsWritten()
    {
        ToStringHelper helper("Derived", "Base[m_a=1]");
        helper.add("m_isNull", true);
        QCOMPARE(helper.toString(), QString("Derived[m_a=1, m_isNull=true]"));
    }

    void baseDescription_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("expected");
        QTest::newRow("wrapped") << "Base[m_a=1]"
                                 << "Derived[m_a=1, m_b=2]";
        QTest::newRow("null base") << "Base[Null]"
                                   << "Derived[Null, m_b=2]";
        QTest::newRow("no brackets") << "plain"
                                     << "Derived[plain, m_b=2]";
        QTest::newRow("empty base adds nothing") << ""
                                                 << "Derived[m_b=2]";
    }

    void baseDescription()
    {
        QFETCH(QString, base);
        QFETCH(QString, expected);
        ToStringHelper helper("Derived", base);
        helper.add("m_b", qint32(2));
        QCOMPARE(helper.toString(), expected);
    }

    void stripClassWrapper_data()
    {
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("expected");
        QTest::newRow("wrapped") << "A[x=B[y]]"
                                 << "x=B[y]";
        QTest::newRow("empty inner") << "A[]"
                                     << "";
        QTest::newRow("bracket first") << "[x]"
                                       << "[x]";
        QTest::newRow("no final bracket") << "A[x] "
                                          << "A[x] ";
        QTest::newRow("no bracket") << "A"
                                    << "A";
    }

    void stripClassWrapper()
    {
        QFETCH(QString, input);
        QFETCH(QString, expected);
        QCOMPARE(ToStringHelper::stripClassWrapper(input), expected);
    }

    void toStringSuffixIsDroppedFromNames()
    {
        ToStringHelper helper("C");
        helper.add("m_x.toString()", QStringLiteral("X[m_y=1]"));
        helper.add("m_v.toMajorMinorPatchString()", QStringLiteral("1.2.3"));
        QCOMPARE(helper.toString(), QString("C[m_x=X[m_y=1], m_v.toMajorMinorPatchString()=1.2.3]"));
    }

    void orderedMapDescription()
    {
        StringToStringOrderedMap map;
        QCOMPARE(map.toString(), QString("StringToStringOrderedMap[]"));
        map.insert("b", "2");
        map.insert("a", "1");
        QCOMPARE(map.toString(), QString("StringToStringOrderedMap[b=2, a=1]"));
    }

    void propertyAccess()
    {
        PropertyHolder holder;
        QCOMPARE(ObjectUtil::readProperty(&holder, "text").toString(), QString("initial"));
        QVERIFY(!ObjectUtil::readProperty(&holder, "missing").isValid());
        QVERIFY(ObjectUtil::writeProperty(&holder, "text", QString("changed")));
        QCOMPARE(holder.text(), QString("changed"));
        QVERIFY(!ObjectUtil::writeProperty(&holder, "fixed", 3));
        QVERIFY(!ObjectUtil::writeProperty(&holder, "missing", 3));
        QVERIFY(!ObjectUtil::writeProperty(&holder, "objectName", QVariant::fromValue(QSize(1, 1))));
        QCOMPARE(ObjectUtil::readProperty(&holder, "objectName").toString(), QString());
    }
};

OC_TEST_GUILESS_MAIN(TestToStringHelper)
#include "tst_ToStringHelper.moc"
