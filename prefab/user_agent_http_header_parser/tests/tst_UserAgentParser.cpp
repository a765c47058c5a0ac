/*
 * Checks the parser's results for whole user agent texts and, one level lower, its helpers for
 * display texts, names, icon paths and text capping. The recognition tables pair a text with the
 * expected system and browser display texts. Other cases fix the difference between a record with
 * nothing recognised, where all is null, and one with a single recognised part, where the other
 * part keeps a placeholder icon. The last cases feed over-long and malformed texts. The cases are
 * independent of each other and share no fields.
 */
#include "user_agent_http_header_parser/UserAgentHttpHeaderParser.h"
#include "user_agent_http_header_parser/impl/UserAgentParser.h"

#include "OcTest.h"
#include <QTest>

using namespace user_agent_http_header_parser;

// Whole texts through parse: which system and browser or robot wins, the
// display texts, the defaults of an unrecognised part and the null record.
class TestUserAgentParser : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the table of a test by its name with _data added, so a test and its table must
    // be renamed together.
    void recognition_data();
    void recognition();
    void nothingRecognisedGivesTheNullRecord_data();
    void nothingRecognisedGivesTheNullRecord();
    void unrecognisedPartKeepsThePlaceholder();
    void robotTakesTheBrowserPart();
    void displayTextsAndNames_data();
    void displayTextsAndNames();
    void iconPathsByName();
    void longTextIsParsedOnItsFirstCharacters();
    void oddTextsParse_data();
    void oddTextsParse();
};

// Each row gives a text and the two display texts expected from it. An empty expectation means
// that this part is not recognised.
void TestUserAgentParser::recognition_data()
{
    QTest::addColumn<QString>("userAgent");
    QTest::addColumn<QString>("os");
    QTest::addColumn<QString>("browser");

    QTest::newRow("firefox on linux") << "Mozilla/5.0 (X11; Linux x86_64; rv:109.0) Gecko/20100101 Firefox/115.0"
                                      << "Linux (x64)"
                                      << "Firefox (115.0)";
    // Chrome and Safari tokens are present too, and Edg must win over both. Only the first two
    // parts of the version are shown: 120.0.2210.91 becomes 120.0.
    QTest::newRow("edge on windows")
        << "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 "
           "Safari/537.36 Edg/120.0.2210.91"
        << "Windows 10 (x64)"
        << "Microsoft Edge (120.0)";
    // Windows Phone must win over the Android token in the same text. The second version part is
    // cut to two digits, so 15.15063 becomes 15.15.
    QTest::newRow("edge mobile on windows phone")
        << "Mozilla/5.0 (Windows Phone 10.0; Android 6.0.1; Microsoft; Lumia 950) AppleWebKit/537.36 (KHTML, like "
           "Gecko) Chrome/52.0.2743.116 Mobile Safari/537.36 Edge/15.15063"
        << "Windows Phone (10.0)"
        << "Microsoft Edge Mobile (15.15)";
    // WOW64 leads to the same x64 suffix as Win64 does in the Edge row.
    QTest::newRow("chrome on windows 7 wow64")
        << "Mozilla/5.0 (Windows NT 6.1; WOW64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/109.0.0.0 Safari/537.36"
        << "Windows 7 (x64)"
        << "Chrome (109.0)";
    QTest::newRow("lower-case win64 is no suffix") << "Mozilla/5.0 (Windows NT 10.0; win64) Firefox/115.0"
                                                   << "Windows 10"
                                                   << "Firefox (115.0)";
    QTest::newRow("windows 3.1 fixed version") << "Mozilla/1.22 (compatible; MSIE 5.0; Windows 3.1)"
                                               << "Windows 3.x (3.1)"
                                               << "Internet Explorer (5.0)";
    // Underscores in the system version read as dots and the third part is dropped, so 10_15_7
    // gives 10.15 and its release name. Safari is expected without a version here, while the
    // iPhone row below shows the number of its Safari token.
    QTest::newRow("safari on macos")
        << "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.2 "
           "Safari/605.1.15"
        << "macOS (10.15 \"Catalina\")"
        << "Safari";
    // The text of the row above without its Version and Safari tokens; the version now comes from
    // AppleWebKit/605.1.15.
    QTest::newRow("webkit without safari")
        << "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko)"
        << "macOS (10.15 \"Catalina\")"
        << "Webkit Based Browser (605.1)";
    QTest::newRow("mobile chrome on android")
        << "Mozilla/5.0 (Linux; Android 10; K) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Mobile "
           "Safari/537.36"
        << "Android (10)"
        << "Mobile Chrome (120.0)";
    // The text also holds Chrome, Mobile and Safari tokens, which alone would make it Mobile
    // Chrome as in the row above.
    QTest::newRow("miui passes the special matchers")
        << "Mozilla/5.0 (Linux; U; Android 11; zh-cn; M2012K11AC Build/RKQ1.200826.002) AppleWebKit/537.36 (KHTML, "
           "like Gecko) Version/4.0 Chrome/100.0.4896.127 Mobile Safari/537.36 XiaoMi/MiuiBrowser/17.1.80"
        << "Android (11)"
        << "MIUI Browser (17.1)";
    QTest::newRow("mobile safari on iphone")
        << "Mozilla/5.0 (iPhone; CPU iPhone OS 17_2 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
           "Version/17.2 Mobile/15E148 Safari/604.1"
        << "iOS (17.2)"
        << "Mobile Safari (604.1)";
    QTest::newRow("elinks before links") << "ELinks/0.13.1 (textmode; Linux)"
                                         << "Linux"
                                         << "ELinks (0.13)";
    // Mozilla/5.0 alone recognises nothing, so the name must come from Mozilla/1.7. The version is
    // still 5.0, the first one in the full text.
    QTest::newRow("mozilla version from the removed token") << "Mozilla/5.0 (compatible) Mozilla/1.7"
                                                            << ""
                                                            << "Mozilla (5.0)";
    // Ubuntu wins over the plain Linux token, and number, release name and suffix share one pair
    // of parentheses.
    QTest::newRow("ubuntu with suffix") << "Mozilla/5.0 (X11; U; Linux x86_64; Ubuntu/10.04) Firefox/3.6"
                                        << "Ubuntu (10.04 \"Lucid Lynx\" x64)"
                                        << "Firefox (3.6)";
    // The word One takes the place of a version number, and Xbox wins over Windows NT 10.0.
    QTest::newRow("xbox one with suffix") << "Mozilla/5.0 (Windows NT 10.0; Win64; x64; Xbox; Xbox One) Edge/44.18363"
                                          << "Xbox (One x64)"
                                          << "Microsoft Edge (44.18)";
    // Linux in parentheses is normally recognised, as the first row shows; the word research after
    // it leaves the system part empty.
    QTest::newRow("research is not linux") << "Mozilla/5.0 (Linux; research) Firefox/115.0"
                                           << ""
                                           << "Firefox (115.0)";
    // The version follows the Opera token; the later Version/12.18 is not used.
    QTest::newRow("opera presto") << "Opera/9.80 (Windows NT 6.1; WOW64) Presto/2.12.388 Version/12.18"
                                  << "Windows 7 (x64)"
                                  << "Opera (9.80)";
}

void TestUserAgentParser::recognition()
{
    QFETCH(QString, userAgent);
    QFETCH(QString, os);
    QFETCH(QString, browser);

    const UserAgentInfo info = parse(userAgent);
    // One recognised part is enough for a record that is not null, so this also holds for the rows
    // with an empty system.
    QVERIFY(!info.isNull());
    QCOMPARE(info.osDisplayText(), os);
    QCOMPARE(info.browserDisplayText(), browser);
}

void TestUserAgentParser::nothingRecognisedGivesTheNullRecord_data()
{
    QTest::addColumn<QString>("userAgent");
    QTest::newRow("empty") << QString();
    QTest::newRow("mozilla token alone") << "Mozilla/5.0";
    // The Mozilla token is dropped whatever its case, and with an underscore in place of the dot.
    QTest::newRow("removed in any case") << "MOZILLA/5.0 Mozilla/5_0";
    QTest::newRow("unknown client") << "curl/8.4.0";
    QTest::newRow("bingbot is no robot of the table") << "bingbot/2.0";
    // A hyphen after the name rules the robot out, whereas MSNBOT/1.1 is accepted in
    // robotTakesTheBrowserPart.
    QTest::newRow("part of a robot name") << "msnbot-media/1.1";
}

void TestUserAgentParser::nothingRecognisedGivesTheNullRecord()
{
    QFETCH(QString, userAgent);
    const UserAgentInfo info = parse(userAgent);
    QVERIFY(info.isNull());
    // Stricter than a test for empty: a QString holding "" is empty but not null, and would fail
    // here.
    QVERIFY(info.browserName().isNull());
    QVERIFY(info.browserDisplayText().isNull());
    QVERIFY(info.browserIconPath().isNull());
    QVERIFY(info.browserIcon().isNull());
    QVERIFY(info.osName().isNull());
    QVERIFY(info.osVersion().isNull());
    QVERIFY(info.osDisplayText().isNull());
    QVERIFY(info.osIconPath().isNull());
    QVERIFY(info.osIcon().isNull());
}

void TestUserAgentParser::unrecognisedPartKeepsThePlaceholder()
{
    const UserAgentInfo osOnly = parse("Something (FreeBSD 13.2)");
    QVERIFY(!osOnly.isNull());
    QCOMPARE(osOnly.osDisplayText(), "FreeBSD (13.2)");
    QCOMPARE(osOnly.osIconPath(), ":/os-icons/freebsd.png");
    QVERIFY(!osOnly.osIcon().isNull());
    // A null and an empty QString compare equal, so this accepts either. What tells this record
    // from the null one is the placeholder path and icon below.
    QCOMPARE(osOnly.browserName(), QString());
    QCOMPARE(osOnly.browserDisplayText(), QString());
    QCOMPARE(osOnly.browserIconPath(), ":/unknown.png");
    QVERIFY(!osOnly.browserIcon().isNull());

    const UserAgentInfo browserOnly = parse("Lynx/2.8.9rel.1 libwww-FM/2.14");
    QVERIFY(!browserOnly.isNull());
    QCOMPARE(browserOnly.browserDisplayText(), "Lynx (2.8)");
    QCOMPARE(browserOnly.osDisplayText(), QString());
    QCOMPARE(browserOnly.osIconPath(), ":/unknown.png");
    QCOMPARE(browserOnly.osIcon(), browserOnly.osIcon());
    QVERIFY(!browserOnly.osIcon().isNull());
}

void TestUserAgentParser::robotTakesTheBrowserPart()
{
    // Chrome and Safari would match, and the robot still wins.
    const UserAgentInfo googlebot = parse(
        "Mozilla/5.0 (Linux; Android 6.0.1; Nexus 5X Build/MMB29P) AppleWebKit/537.36 (KHTML, like Gecko) "
        "Chrome/120.0.6099.216 Mobile Safari/537.36 (compatible; Googlebot/2.1; +http://www.google.com/bot.html)");
    // The name has the parser's own spelling, not that of the text, which says Googlebot.
    QCOMPARE(googlebot.browserName(), "googlebot");
    QCOMPARE(googlebot.browserDisplayText(), "googlebot (2.1)");
    QCOMPARE(googlebot.browserIconPath(), ":/browser-icons/bot.png");
    QVERIFY(!googlebot.browserIcon().isNull());

    QCOMPARE(parse("MSNBOT/1.1 (+http://search.msn.com/msnbot.htm)").browserDisplayText(), "msnbot (1.1)");
    // A robot name may be an ordinary word in the middle of the text, and it still beats Firefox.
    QCOMPARE(parse("Mozilla/5.0 updated Firefox/115.0").browserName(), "updated");
    QCOMPARE(parse("Voyager/1.0").browserName(), "voyager");
}

void TestUserAgentParser::displayTextsAndNames_data()
{
    QTest::addColumn<QString>("displayText");
    QTest::addColumn<QString>("name");
    QTest::newRow("version") << "Windows 10 (x64)"
                             << "Windows 10";
    // The name ends before the first opening parenthesis, so both groups go, not just the last.
    QTest::newRow("two groups") << "Foo (a) (b)"
                                << "Foo";
    QTest::newRow("plain") << "  Firefox "
                           << "Firefox";
}

void TestUserAgentParser::displayTextsAndNames()
{
    QFETCH(QString, displayText);
    QFETCH(QString, name);
    QCOMPARE(UserAgentParser::nameFromDisplayText(displayText), name);
    // These two checks do not use the row and simply repeat for each one. An empty version leaves
    // out the parentheses as well.
    QCOMPARE(UserAgentParser::displayText("Firefox", "115.0"), "Firefox (115.0)");
    QCOMPARE(UserAgentParser::displayText("Gentoo", ""), "Gentoo");
}

void TestUserAgentParser::iconPathsByName()
{
    // The version group is cut off first, then the name is turned into a file name: lower case,
    // with space and dot as hyphens. The slash of OS/2 below becomes a hyphen too.
    QCOMPARE(osIconPathByName("Windows 8.1 (x64)"), ":/os-icons/windows-8-1.png");
    QCOMPARE(osIconPathByName("HP-UX"), ":/os-icons/hp-ux.png");
    QCOMPARE(osIconPathByName("OS/2 (4.5)"), ":/os-icons/os-2.png");
    QCOMPARE(browserIconPathByName("Firefox (115.0)"), ":/browser-icons/firefox.png");
    QCOMPARE(browserIconPathByName("Mobile Internet Explorer"), ":/browser-icons/mobile-internet-explorer.png");
    // Robots are not searched, and unknown names give a null path.
    QVERIFY(browserIconPathByName("googlebot (2.1)").isNull());
    QVERIFY(osIconPathByName("Firefox").isNull());
    // The lookup minds case: Firefox is found above, firefox is not.
    QVERIFY(browserIconPathByName("firefox").isNull());
}

void TestUserAgentParser::longTextIsParsedOnItsFirstCharacters()
{
    const QString head = "Mozilla/5.0 (X11; Linux x86_64) Firefox/115.0 ";
    // Fills the text to exactly maxParsedLength characters, so that the tail added below begins at
    // the first one that is not read. The head must be shorter than the cap.
    const QString filler = QString(maxParsedLength - head.size(), QLatin1Char('a'));
    // Past the cap the text would be a Chrome on Windows; it is not read.
    const UserAgentInfo info = parse(head + filler + " Windows NT 10.0 Chrome/120.0 Edg/120.0");
    QCOMPARE(info.osDisplayText(), "Linux (x64)");
    QCOMPARE(info.browserDisplayText(), "Firefox (115.0)");

    // A surrogate pair across the cap is dropped whole.
    QString text(maxParsedLength - 1, QLatin1Char('a'));
    // These four bytes are one character of two UTF-16 units. The high one takes the last place
    // within the cap and the low one falls outside, so a plain cut would leave half a pair; the
    // result is therefore one unit shorter than the cap.
    text += QString::fromUtf8("\xF0\x9F\x98\x80") + "tail";
    const QString capped = UserAgentParser::parsedText(text);
    QCOMPARE(capped.size(), maxParsedLength - 1);
    QVERIFY(!capped.back().isHighSurrogate());
    QCOMPARE(UserAgentParser::parsedText("short"), "short");
    // Lone surrogates are replaced, pairs kept.
    const QString pair = QString::fromUtf8("\xF0\x9F\x98\x80");
    // A low surrogate at the start and a high one at the end have no partner, and each becomes one
    // replacement character, so the length stays the same.
    QCOMPARE(UserAgentParser::parsedText(QString(QChar(0xDC00)) + "x" + pair + QChar(0xD800)),
             QString(QChar::ReplacementCharacter) + "x" + pair + QChar::ReplacementCharacter);
    // The replacement character right before the name must not keep Firefox from being found.
    QCOMPARE(parse(QString(QChar(0xD83D)) + "Firefox/1.0").browserDisplayText(), "Firefox (1.0)");
}

void TestUserAgentParser::oddTextsParse_data()
{
    QTest::addColumn<QString>("userAgent");
    QTest::newRow("lone high surrogate") << QString(QChar(0xD83D)) + "Firefox/1.0";
    QTest::newRow("lone low surrogate") << "Linux " + QString(QChar(0xDE00));
    // Each hex escape is followed by a character that is no hex digit; C++ would otherwise read
    // that character as part of the escape.
    QTest::newRow("control characters") << QString::fromLatin1("Firefox\x01/\x7f 1.0\n\t(Linux\r)");
    // Built from a QChar because conversion from a C string stops at the first zero character.
    QTest::newRow("nul") << QString(QChar(0)) + "Android 4.4";
    QTest::newRow("only separators") << "()//  ((";
}

void TestUserAgentParser::oddTextsParse()
{
    QFETCH(QString, userAgent);
    const UserAgentInfo info = parse(userAgent);
    // Either outcome is accepted, as the point is that parse returns at all. A record that is not
    // null must have a system icon path, if only the placeholder.
    QVERIFY(info.isNull() || !info.osIconPath().isEmpty());
}

OC_TEST_GUI_MAIN(TestUserAgentParser)
#include "tst_UserAgentParser.moc"
