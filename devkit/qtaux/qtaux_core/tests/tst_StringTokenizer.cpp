#include "OcTest.h"
#include <QTest>

#include "qtaux_core/prime/StringTokenizer.h"

namespace tst_string_tokenizer_cpp {

// Every token, separators marked with a leading '|'.
QStringList drain(StringTokenizer& tokenizer)
{
    QStringList tokens;
    QString token;
    bool isSeparator = false;
    while (tokenizer.nextToken(&token, &isSeparator))
        tokens.append(isSeparator ? QLatin1Char('|') + token : token);
    return tokens;
}

} // namespace tst_string_tokenizer_cpp

class TestStringTokenizer : public QObject
{
    Q_OBJECT

private slots:
    void tokens_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("separators");
        QTest::addColumn<bool>("asTokens");
        QTest::addColumn<bool>("caseInsensitive");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("skipped") << ",a,,b," << QStringList({","}) << false << false << QStringList({"a", "b"});
        QTest::newRow("as tokens") << "a,,b" << QStringList({","}) << true << false
                                   << QStringList({"a", "|,", "|,", "b"});
        QTest::newRow("first listed wins") << "xaby" << QStringList({"a", "ab"}) << false << false
                                           << QStringList({"x", "by"});
        QTest::newRow("nearest wins") << "x ab, y" << QStringList({",", " "}) << true << false
                                      << QStringList({"x", "| ", "ab", "|,", "| ", "y"});
        QTest::newRow("case-insensitive") << "1X2" << QStringList({"x"}) << false << true << QStringList({"1", "2"});
        QTest::newRow("keeps input case") << "1X2" << QStringList({"x"}) << true << true
                                          << QStringList({"1", "|X", "2"});
        QTest::newRow("case-sensitive") << "1X2" << QStringList({"x"}) << false << false << QStringList({"1X2"});
        QTest::newRow("lines") << "a\nb\n"
                               << QStringList({"\n"}) << false << false << QStringList({"a", "b"});
        QTest::newRow("empty text") << "" << QStringList({","}) << true << false << QStringList();
        QTest::newRow("only separators") << ",,," << QStringList({","}) << false << false << QStringList();
        QTest::newRow("empty separator ignored") << "a,b" << QStringList({"", ","}) << false << false
                                                 << QStringList({"a", "b"});
    }

    void tokens()
    {
        using namespace tst_string_tokenizer_cpp;
        QFETCH(QString, text);
        QFETCH(QStringList, separators);
        QFETCH(bool, asTokens);
        QFETCH(bool, caseInsensitive);
        QFETCH(QStringList, expected);
        StringTokenizer tokenizer(text, separators, asTokens);
        if (caseInsensitive)
            tokenizer.setCaseSensitivity(Qt::CaseInsensitive);
        QCOMPARE(tokenizer.remainingTokens().size(), expected.size());
        QCOMPARE(drain(tokenizer), expected);
    }

    void constructorTakesCaseSensitivity()
    {
        StringTokenizer tokenizer("1X2", {"x"}, false, Qt::CaseInsensitive);
        QCOMPARE(tokenizer.remainingTokens(), QStringList({"1", "2"}));
    }

    void positionsAndEnd()
    {
        StringTokenizer tokenizer("ab cd", {" "}, false);
        QVERIFY(tokenizer.hasMoreTokens());
        QCOMPARE(tokenizer.nextToken(), QString("ab"));
        QCOMPARE(tokenizer.processedText(), QString("ab"));
        QCOMPARE(tokenizer.remainingText(), QString(" cd"));
        QCOMPARE(tokenizer.remainingTokens(), QStringList({"cd"}));
        QCOMPARE(tokenizer.remainingText(), QString(" cd"));
        QString token;
        QVERIFY(tokenizer.nextToken(&token));
        QCOMPARE(token, QString("cd"));
        QVERIFY(!tokenizer.hasMoreTokens());
        bool isSeparator = true;
        QVERIFY(!tokenizer.nextToken(&token, &isSeparator));
        QVERIFY(token.isNull());
        QVERIFY(!isSeparator);
        QVERIFY(tokenizer.nextToken().isNull());
        QVERIFY(tokenizer.remainingText().isEmpty());
        QCOMPARE(tokenizer.processedText(), QString("ab cd"));

        tokenizer.reset();
        tokenizer.setReturnSeparators(true);
        QCOMPARE(tokenizer.remainingTokens(), QStringList({"ab", " ", "cd"}));
    }
};

OC_TEST_GUILESS_MAIN(TestStringTokenizer)
#include "tst_StringTokenizer.moc"
