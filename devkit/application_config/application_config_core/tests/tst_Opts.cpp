/*
 * Pins down how Opts, a tree of named texts, stores typed values and reads them back. Setters turn
 * a value into text, getters parse it, and a name such as "a/b" leads through child "a" to value
 * "b". Text that cannot be read yields the caller's default, mostly with one logged message, which
 * a MessageCapture collects for an exact comparison. The tests with a _data function run once per
 * row of that table. The remaining tests cover lists, equality, copies and dumps that leave
 * passwords out.
 */
#include "application_config_core/Opts.h"

#include "MessageCapture.h"
#include "OcTest.h"

#include <QDate>
#include <QJsonObject>
#include <QLocale>
#include <QObject>
#include <QRect>
#include <QTest>

#include <limits>

class TestOpts : public QObject
{
    Q_OBJECT

private:
    // The getter of a type as text, reading the option "m_iShowAwayWhenInactiveMin".
    static QString readAs(const Opts& opts, const QString& type)
    {
        // The expected messages built by cannotParse contain this same name, so the two must
        // change together.
        const QString name = QStringLiteral("m_iShowAwayWhenInactiveMin");
        if (type == "bool")
            return opts.getBool(name, false) ? "true" : "false";
        // The 8-bit results promote to int in QString::number, so they come out as digits and not
        // as a character.
        if (type == "qint8")
            return QString::number(opts.getInt8(name, 5));
        if (type == "quint8")
            return QString::number(opts.getUInt8(name, 5));
        if (type == "qint16")
            return QString::number(opts.getInt16(name, 5));
        if (type == "quint16")
            return QString::number(opts.getUInt16(name, 5));
        // The default here is 15, while the other integer types use 5. Rows that expect a fallback
        // have to name the matching default.
        if (type == "qint32")
            return QString::number(opts.getInt32(name, 15));
        if (type == "quint32")
            return QString::number(opts.getUInt32(name, 5));
        if (type == "qint64")
            return QString::number(opts.getInt64(name, 5));
        if (type == "quint64")
            return QString::number(opts.getUInt64(name, 5));
        if (type == "float")
            return QString::number(opts.getFloat(name, 2.5f));
        // Any type name not matched above ends up here, so a misspelt type in a row is read as a
        // double. QString::number gives up to six significant digits.
        return QString::number(opts.getDouble(name, 2.5));
    }

    static QString cannotParse(const char* text, const char* type, const char* defaultValue)
    {
        // The double blanks and the blank before the bracket belong to the expected text, since
        // the log is compared exactly. For "128" read as qint8 it begins: Cannot parse string
        // "128" as  qint8  (found by name.
        return QStringLiteral("Cannot parse string \"%1\" as  %2  (found by name \"m_iShowAwayWhenInactiveMin\" ); "
                              "Default value will be returned: %3 .")
            .arg(text, type, defaultValue);
    }

private slots:
    void valuePathsMakeChildren()
    {
        Opts opts;
        opts.setString("a/b", "1");
        QCOMPARE(opts.getString("a/b", "none"), QString("1"));
        // Only child "a" exists at this point; it does not count as a value named "a".
        QCOMPARE(opts.getString("a", "none"), QString("none"));
        QCOMPARE(opts.getChild("a", Opts()).getString("b", "none"), QString("1"));

        // Reading through a path must not create the children it names: after this call "a" is
        // still the only child.
        opts.getString("x/y", "none");
        QCOMPARE(opts.children().size(), 1);
        QVERIFY(opts.children().find("x") == nullptr);

        // Values and children are separate name spaces.
        opts.setString("a", "value");
        // The new value "a" leaves child "a" in place, so the path "a/b" still reads 1.
        QCOMPARE(opts.getString("a", "none"), QString("value"));
        QCOMPARE(opts.getString("a/b", "none"), QString("1"));
    }

    void settingANameAgainKeepsItsPlace()
    {
        Opts opts;
        opts.setString("a", "1");
        opts.setString("b", "2");
        opts.setString("a", "3");
        // "a" was set first and keeps the first place with its new value 3; it is not moved behind
        // "b". The order matters because equality depends on it.
        QCOMPARE(opts.values().toString(), QString("OptsValues[a=3, b=2]"));
    }

    // Columns are the getter to use, the stored text, the expected result as text, and the
    // expected message. An empty message means that nothing may be logged. The integer rows sit at
    // or just past the limits of their types.
    void scalarGetters_data()
    {
        QTest::addColumn<QString>("type");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("read");
        QTest::addColumn<QString>("log");
        QTest::newRow("bool TRUE") << "bool"
                                   << "TRUE"
                                   << "true"
                                   << "";
        // Blanks around the word are ignored, as is its case.
        QTest::newRow("bool true with blanks") << "bool"
                                               << "  true "
                                               << "true"
                                               << "";
        QTest::newRow("bool True") << "bool"
                                   << "True"
                                   << "true"
                                   << "";
        QTest::newRow("bool fAlSe") << "bool"
                                    << "fAlSe"
                                    << "false"
                                    << "";
        // The default passed for bool is false, so the result alone cannot tell a rejected text
        // from a stored FALSE. The message makes the difference.
        QTest::newRow("bool 1") << "bool"
                                << "1"
                                << "false"
                                << "Invalid strValue: \"1\" ; TRUE or FALSE expected.";
        // The message shows the text in upper case: "yes" is reported as "YES".
        QTest::newRow("bool yes") << "bool"
                                  << "yes"
                                  << "false"
                                  << "Invalid strValue: \"YES\" ; TRUE or FALSE expected.";
        // A stored empty text is an error and gets logged, unlike a name that is absent, which
        // gives the default without a message.
        QTest::newRow("bool empty") << "bool"
                                    << ""
                                    << "false"
                                    << "Invalid strValue: \"\" ; TRUE or FALSE expected.";
        QTest::newRow("qint8 127") << "qint8"
                                   << "127"
                                   << "127"
                                   << "";
        QTest::newRow("qint8 -128") << "qint8"
                                    << "-128"
                                    << "-128"
                                    << "";
        // One past the maximum of 127. The default 5 is expected, not a value wrapped to -128.
        QTest::newRow("qint8 128") << "qint8"
                                   << "128"
                                   << "5" << cannotParse("128", "qint8", "5");
        // Cut down to eight bits, 300 would become 44 (300 - 256); the getter has to reject it
        // instead.
        QTest::newRow("qint8 300") << "qint8"
                                   << "300"
                                   << "5" << cannotParse("300", "qint8", "5");
        QTest::newRow("quint8 255") << "quint8"
                                    << "255"
                                    << "255"
                                    << "";
        // A negative number must not wrap to 255 in an unsigned type.
        QTest::newRow("quint8 -1") << "quint8"
                                   << "-1"
                                   << "5" << cannotParse("-1", "quint8", "5");
        QTest::newRow("qint16 32768") << "qint16"
                                      << "32768"
                                      << "5" << cannotParse("32768", "qint16", "5");
        QTest::newRow("quint16 65535") << "quint16"
                                       << "65535"
                                       << "65535"
                                       << "";
        QTest::newRow("qint32 with blanks") << "qint32"
                                            << " -42 "
                                            << "-42"
                                            << "";
        // The whole text must be a number; leading digits are not enough. Since the default is 15
        // as well, only the message proves that "15x" was rejected.
        QTest::newRow("qint32 15x") << "qint32"
                                    << "15x"
                                    << "15" << cannotParse("15x", "qint32", "15");
        // Numbers are read as decimal only, so the prefix is not understood and 16 is not the
        // result.
        QTest::newRow("qint32 hexadecimal") << "qint32"
                                            << "0x10"
                                            << "15" << cannotParse("0x10", "qint32", "15");
        QTest::newRow("quint32 max") << "quint32"
                                     << "4294967295"
                                     << "4294967295"
                                     << "";
        // Rejected like the 8-bit case: it must not turn into 4294967295.
        QTest::newRow("quint32 -1") << "quint32"
                                    << "-1"
                                    << "5" << cannotParse("-1", "quint32", "5");
        // The two 64-bit rows use the extreme values, which would lose digits if parsing went
        // through a double.
        QTest::newRow("qint64 min") << "qint64"
                                    << "-9223372036854775808"
                                    << "-9223372036854775808"
                                    << "";
        QTest::newRow("quint64 max") << "quint64"
                                     << "18446744073709551615"
                                     << "18446744073709551615"
                                     << "";
        QTest::newRow("float 0.1") << "float"
                                   << "0.1"
                                   << "0.1"
                                   << "";
        QTest::newRow("float x") << "float"
                                 << "x"
                                 << "2.5" << cannotParse("x", "float", "2.5");
        // Exponents are accepted for reading, which matters because large doubles are also written
        // that way, for example 1.23457e+06.
        QTest::newRow("double exponent") << "double"
                                         << "1e3"
                                         << "1000"
                                         << "";
        // The decimal separator is a point, and a comma makes the text unreadable.
        QTest::newRow("double comma") << "double"
                                      << "1,5"
                                      << "2.5" << cannotParse("1,5", "double", "2.5");
    }

    void scalarGetters()
    {
        QFETCH(QString, type);
        QFETCH(QString, stored);
        QFETCH(QString, read);
        QFETCH(QString, log);
        Opts opts;
        opts.setString("m_iShowAwayWhenInactiveMin", stored);
        // Created after the value is stored, so only messages from the getter are compared.
        MessageCapture capture;
        QCOMPARE(readAs(opts, type), read);
        // Exactly one message or none: a getter that logged twice would fail as well.
        QCOMPARE(capture.texts(), log.isEmpty() ? QStringList() : QStringList{log});
        if (!log.isEmpty())
            QCOMPARE(capture.messages().first().type, QtCriticalMsg);
    }

    // An absent name is a normal case and not an error, so every getter called here returns its
    // default and logs nothing.
    void absentNamesGiveTheDefaultQuietly()
    {
        const Opts opts;
        MessageCapture capture;
        QCOMPARE(readAs(opts, "bool"), QString("false"));
        QCOMPARE(readAs(opts, "qint32"), QString("15"));
        QCOMPARE(opts.getInt32List("n", {9}), QList<int>{9});
        QCOMPARE(opts.getRect("n", QRect(1, 2, 3, 4)), QRect(1, 2, 3, 4));
        QCOMPARE(opts.getStringList("n", {"d"}), QStringList{"d"});
        // getDate takes no default; an invalid date is its answer for a name that is absent.
        QVERIFY(!opts.getDate("n").isValid());
        QVERIFY(capture.texts().isEmpty());
    }

    // The kind selects a branch in writtenTexts by exact text. A new row needs its own branch
    // there, otherwise nothing is stored and the result is "absent".
    void writtenTexts_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("written");
        QTest::newRow("bool true") << "bool true"
                                   << "TRUE";
        QTest::newRow("bool false") << "bool false"
                                    << "FALSE";
        QTest::newRow("qint8 -5") << "qint8 -5"
                                  << "-5";
        QTest::newRow("quint64 max") << "quint64 max"
                                     << "18446744073709551615";
        // Doubles are written with six significant digits, so 3.14159265 is shortened.
        QTest::newRow("double pi") << "double pi"
                                   << "3.14159";
        QTest::newRow("double half") << "double half"
                                     << "0.5";
        // Written from 1234567: with seven digits before the point it takes the exponent form and
        // loses the last digit.
        QTest::newRow("double large") << "double large"
                                      << "1.23457e+06";
        QTest::newRow("float tenth") << "float tenth"
                                     << "0.1";
        QTest::newRow("empty int list") << "empty int list"
                                        << "";
        QTest::newRow("int list") << "int list"
                                  << "1,-2,3";
        QTest::newRow("int64 list") << "int64 list"
                                    << "9223372036854775807,0";
        // The order is x, y, width, height. Writing the right and bottom edges instead would give
        // 309 and 219 for this rectangle.
        QTest::newRow("rect") << "rect"
                              << "10,20,300,200";
        // The month name is English even though the test sets a German default locale before
        // writing.
        QTest::newRow("date") << "date"
                              << "05 Mar 2024";
        // An invalid date is stored as empty text; the name itself is still present.
        QTest::newRow("invalid date") << "invalid date"
                                      << "";
    }

    void writtenTexts()
    {
        QFETCH(QString, kind);
        QFETCH(QString, written);
        // The stored form never depends on the system's language.
        const QLocale previous;
        // German uses a decimal comma and other month names, so a setter that followed the default
        // locale would fail the double and date rows.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Opts opts;
        const QString n = "n";
        if (kind == "bool true")
            opts.setBool(n, true);
        else if (kind == "bool false")
            opts.setBool(n, false);
        else if (kind == "qint8 -5")
            opts.setInt8(n, -5);
        else if (kind == "quint64 max")
            opts.setUInt64(n, std::numeric_limits<quint64>::max());
        else if (kind == "double pi")
            opts.setDouble(n, 3.14159265);
        else if (kind == "double half")
            opts.setDouble(n, 0.5);
        else if (kind == "double large")
            opts.setDouble(n, 1234567);
        else if (kind == "float tenth")
            opts.setFloat(n, 0.1f);
        else if (kind == "empty int list")
            opts.setInt32List(n, {});
        else if (kind == "int list")
            opts.setInt32List(n, {1, -2, 3});
        else if (kind == "int64 list")
            opts.setInt64List(n, {std::numeric_limits<qint64>::max(), 0});
        else if (kind == "rect")
            opts.setRect(n, QRect(10, 20, 300, 200));
        else if (kind == "date")
            opts.setDate(n, QDate(2024, 3, 5));
        else if (kind == "invalid date")
            opts.setDate(n, QDate());
        // Restored before the comparison, because a failing QCOMPARE leaves the function at once
        // and would keep the German locale for later tests.
        QLocale::setDefault(previous);
        // The default "absent" tells a stored empty text, as for an empty list, from a name that
        // was never written.
        QCOMPARE(opts.getString(n, "absent"), written);
    }

    void numbersReadBack()
    {
        Opts opts;
        opts.setDouble("d", 1234567);
        // Not the 1234567 that was set: the stored text is 1.23457e+06, so storing a double and
        // reading it back can change it.
        QCOMPARE(opts.getDouble("d", 0), 1234570.0);
        opts.setInt32List("empty", {});
        // A stored empty text means an empty list. The default 9 is only for absent or unreadable
        // lists.
        QCOMPARE(opts.getInt32List("empty", {9}), QList<int>());
        opts.setString("spaced", " 1, 2,3 ");
        // Blanks around the single numbers are ignored.
        QCOMPARE(opts.getInt32List("spaced", {9}), QList<int>({1, 2, 3}));
        opts.setRect("r", QRect(10, 20, 300, 200));
        QCOMPARE(opts.getRect("r", QRect()), QRect(10, 20, 300, 200));
        opts.setDate("date", QDate(2024, 3, 5));
        QCOMPARE(opts.getDate("date"), QDate(2024, 3, 5));
    }

    // Texts that a getter cannot use. The log column is empty where the fallback happens without a
    // message, which is so for some of the rectangles and for the date.
    void unreadableListsRectsAndDates_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("log");
        // One bad element rejects the whole list: the readable 1 is not kept, and the result is
        // the default.
        QTest::newRow("int list with a letter")
            << "int list"
            << "1,x"
            << "Cannot deserialize  qint32 list from string \"1,x\" (found by name \"n\" ); Default value will be "
               "returned: \"9\" .";
        // Text after a closing quote makes the list malformed. The message shows the stored quotes
        // escaped with a backslash.
        QTest::newRow("int64 list malformed")
            << "int64 list"
            << "\"1\"x"
            << "Cannot deserialize  qint64 list from string \"\\\"1\\\"x\" (found by name \"n\" ); Default value will "
               "be returned: \"9\" .";
        QTest::newRow("rect of three") << "rect"
                                       << "1,2,3"
                                       << "buffer.GetLength() != 4; buffer= 1,2,3";
        // A text without commas falls back silently, whereas three numbers in the row before are
        // reported.
        QTest::newRow("rect of letters") << "rect"
                                         << "abc"
                                         << "";
        QTest::newRow("rect empty") << "rect"
                                    << ""
                                    << "";
        // Only the written form, as in "05 Mar 2024", can be read back.
        QTest::newRow("date in ISO form") << "date"
                                          << "2024-03-05"
                                          << "";
    }

    void unreadableListsRectsAndDates()
    {
        QFETCH(QString, kind);
        QFETCH(QString, stored);
        QFETCH(QString, log);
        Opts opts;
        opts.setString("n", stored);
        MessageCapture capture;
        // The default 9 also appears in the expected messages, so changing it here means changing
        // those rows too.
        if (kind == "int list")
            QCOMPARE(opts.getInt32List("n", {9}), QList<int>{9});
        else if (kind == "int64 list")
            QCOMPARE(opts.getInt64List("n", {9}), QList<qint64>{9});
        else if (kind == "rect")
            QCOMPARE(opts.getRect("n", QRect(1, 1, 1, 1)), QRect(1, 1, 1, 1));
        else
            QVERIFY(!opts.getDate("n").isValid());
        QCOMPARE(capture.texts(), log.isEmpty() ? QStringList() : QStringList{log});
    }

    void stringLists()
    {
        Opts opts;
        opts.setStringList("list", {" a ", "b/c", ""});
        const Opts list = opts.getChild("list", Opts());
        // A list is a child holding its length under Size and each element under its index.
        // Elements are kept as they are: blanks are not trimmed, and the slash in "b/c" does not
        // make a path because it is in a value.
        QCOMPARE(list.values().toString(), QString("OptsValues[Size=3, 0= a , 1=b/c, 2=]"));
        QCOMPARE(opts.getStringList("list", {"d"}), QStringList({" a ", "b/c", ""}));

        // Writing again replaces the whole list.
        opts.setStringList("list", {});
        // The elements 0 to 2 of the previous list have to be gone, not just hidden by the smaller
        // Size.
        QCOMPARE(opts.getChild("list", Opts()).values().toString(), QString("OptsValues[Size=0]"));
        // Size 0 is a real, empty list, so the default is not used.
        QCOMPARE(opts.getStringList("list", {"d"}), QStringList());

        Opts gap;
        gap.setString("list/Size", "3");
        gap.setString("list/0", "x");
        gap.setString("list/1", "y");
        // Size promises three elements but number 2 is missing. The default is returned, not the
        // two that exist.
        QCOMPARE(gap.getStringList("list", {"d"}), QStringList{"d"});
        gap.setString("list/Size", "-1");
        // A Size of -1 gives the default, while -2 below gives an empty list. Both results are
        // fixed here, so a single check for negative sizes would break one of them.
        QCOMPARE(gap.getStringList("list", {"d"}), QStringList{"d"});
        gap.setString("list/Size", "-2");
        QCOMPARE(gap.getStringList("list", {"d"}), QStringList());
        gap.setString("list/Size", "1");
        // Elements beyond Size are ignored: "y" is still stored under 1 but not returned.
        QCOMPARE(gap.getStringList("list", {"d"}), QStringList{"x"});
    }

    void equalityAndDeepCopies()
    {
        Opts ab;
        ab.setString("a", "1");
        ab.setString("b", "2");
        Opts ba;
        ba.setString("b", "2");
        ba.setString("a", "1");
        // Equality includes the order in which names were first set, although both hold the same
        // pairs.
        QVERIFY(ab != ba);

        Opts tree;
        tree.setString("c/d", "1");
        Opts copy = tree;
        QCOMPARE(copy, tree);
        // The change is made inside a child, so it would show up in the original if copying shared
        // the children.
        copy.child("c")->setString("d", "2");
        QCOMPARE(tree.getString("c/d", ""), QString("1"));
        QVERIFY(copy != tree);

        // Assigning an object to itself must keep its children, including the 2 set above.
        copy = copy;
        QCOMPARE(copy.getString("c/d", ""), QString("2"));
        copy = tree;
        QCOMPARE(copy, tree);
    }

    void dumps()
    {
        Opts opts;
        opts.setString("a", "1");
        opts.setString("b", "x");
        opts.setString("c/d", "2");
        // Values come first, then the children, each dumped in the same form. The text is compared
        // as a whole, so its punctuation is fixed too.
        QCOMPARE(opts.toString(), QString("Opts[m_values={OptsValues[a=1, b=x], m_children=OptsChildren[c=Opts[m_values="
                                          "{OptsValues[d=2], m_children=OptsChildren[]]]]"));
        // Clearing removes the children as well as the values.
        opts.clear();
        QCOMPARE(opts.toString(), QString("Opts[m_values={OptsValues[], m_children=OptsChildren[]]"));
    }

    void dumpsLeaveSecretsOut()
    {
        Opts opts;
        opts.setString("m_szOperatorPassword", "secret1");
        opts.setString("m_proxyUserPasswd", "secret2");
        opts.setString("m_szCompanyLogin", "acme");
        opts.setString("login/PASSWORD", "secret3");
        opts.setString("login/name", "op");
        // A string list is stored as a child, so this checks that a whole child is dropped because
        // of its name.
        opts.setStringList("m_passwords", {"secret4"});
        // Stores a value next to the child "login" made by the paths above, to see which of the
        // two the JSON shows.
        opts.setBool("login", true);

        const QJsonObject json = opts.toJson();
        // QJsonObject returns its keys sorted. Three top-level names containing "Password",
        // "Passwd" or "passwords" are missing.
        QCOMPARE(json.keys(), QStringList({"login", "m_szCompanyLogin"}));
        QCOMPARE(json.value("m_szCompanyLogin").toString(), QString("acme"));
        // A child replaces a value of the same name.
        QCOMPARE(json.value("login").toObject(), QJsonObject({{"name", "op"}}));

        const QString dump = opts.toString();
        // "assw" is common to the password names used here in any case, so the dump must leave out
        // the names and not only their values.
        for (const char* secret : {"secret1", "secret2", "secret3", "secret4", "assw"})
            QVERIFY2(!dump.contains(secret, Qt::CaseInsensitive), qPrintable(dump));
        // Guards against a dump that passes the loop only because it is empty or drops too much.
        QVERIFY(dump.contains("m_szCompanyLogin=acme"));
    }

    void childNamedAfterAClass()
    {
        Opts opts;
        // child creates the entry if it is absent and returns a pointer for changing it in place,
        // unlike getChild, which takes a default.
        opts.child("QObject")->setString("v", "2");
        const QObject object;
        // Passing an object looks up the child named after its class, here "QObject".
        QCOMPARE(opts.getChild(&object, Opts()).getString("v", ""), QString("2"));
    }
};

OC_TEST_GUILESS_MAIN(TestOpts)
#include "tst_Opts.moc"
