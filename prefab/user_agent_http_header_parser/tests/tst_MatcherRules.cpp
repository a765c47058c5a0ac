/*
 * Pins down what single matchers claim and which version they read, one table row for each text.
 * The two rule tests fetch a matcher by its display name from the shared parser and call matches()
 * and version() on it directly, so neither the cleaning of the text nor the order of the lists
 * affects these rows. A third table drives the common version extraction with free prefixes. The
 * last test covers what the tables leave out: the size and order of the lists and the look-up of
 * unknown names. Many rows come in pairs that differ in one detail, and that detail is the rule
 * being held.
 */
#include "user_agent_http_header_parser/impl/UserAgentParser.h"

#include "OcTest.h"
#include <QTest>

using namespace user_agent_http_header_parser;

namespace tst_matcher_rules_cpp {

// Goes straight to the named matcher, so an earlier entry that would claim the same text cannot
// hide its answer.
const Matcher* osMatcher(const QString& name)
{
    return UserAgentParser::instance()->osMatchers().findByName(name);
}

// Searches the browser list alone; bots are kept in a list of their own and cannot be reached
// through this helper.
const Matcher* browserMatcher(const QString& name)
{
    return UserAgentParser::instance()->browserMatchers().findByName(name);
}

} // namespace tst_matcher_rules_cpp

// The claims and version rules of single matchers, each asked directly.
class TestMatcherRules : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots as test functions and pairs each one with the slot of the
    // same name plus "_data", which fills its table. Renaming one of a pair without the other
    // leaves the test without rows.
    void osMatcherRules_data();
    void osMatcherRules();
    void browserMatcherRules_data();
    void browserMatcherRules();
    void extractVersion_data();
    void extractVersion();
    void listsHoldTheirEntriesInOrder();
};

// Rows with claimed set to false carry an empty version as a filler, since the test does not
// compare it. An empty version in a claimed row is a real expectation: the system is recognised
// but its version is not reported.
void TestMatcherRules::osMatcherRules_data()
{
    // The values streamed into a row must follow the order and types of these columns, and QFETCH
    // finds them again by these names.
    QTest::addColumn<QString>("matcher");
    QTest::addColumn<QString>("userAgent");
    QTest::addColumn<bool>("claimed");
    QTest::addColumn<QString>("version");

    // A known release gets its code name in quotes after the number. "22.04" below has no name on
    // record and stays a bare number.
    QTest::newRow("ubuntu code name") << "Ubuntu"
                                      << "Ubuntu/10.04" << true << "10.04 \"Lucid Lynx\"";
    QTest::newRow("ubuntu blank") << "Ubuntu"
                                  << "Ubuntu 9.10" << true << "9.10 \"Karmic Koala\"";
    QTest::newRow("ubuntu unnamed") << "Ubuntu"
                                    << "Ubuntu/22.04" << true << "22.04";
    QTest::newRow("ubuntu no version") << "Ubuntu"
                                       << "Ubuntu; Linux" << true << "";
    // The third part is dropped before the name is chosen: "5.0.1" becomes "5.0", which leads to
    // "lenny".
    QTest::newRow("debian short minor") << "Debian"
                                        << "(Debian-5.0.1)" << true << "5.0 \"lenny\"";
    QTest::newRow("debian unnamed") << "Debian"
                                    << "Debian-2.6" << true << "2.6";
    // Mint texts may name Debian too, so the Debian matcher has to step back for them.
    QTest::newRow("debian refuses mint") << "Debian"
                                         << "Linux Mint; Debian" << false << "";
    // The digit right after the slash decides, which gives 3 and its name. The 13 in "fc13" is not
    // used.
    QTest::newRow("fedora after slash") << "Fedora"
                                        << "Fedora/3.6.3-4.fc13" << true << "3 \"Heidelberg\"";
    QTest::newRow("fedora unnamed") << "Fedora"
                                    << "Fedora/25" << true << "25";
    // The expected text holds a letter outside ASCII, so its bytes are decoded explicitly as UTF-8
    // before the comparison.
    QTest::newRow("fedora umlaut") << "Fedora"
                                   << "Fedora/19" << true << QString::fromUtf8("19 \"Schrödinger's Cat\"");
    QTest::newRow("fedora none") << "Fedora"
                                 << "X11; Fedora; Linux x86_64" << true << "";
    // A major number alone is completed with ".0", and "18.0" then finds its name.
    QTest::newRow("mint major") << "Mint"
                                << "Linux Mint 18" << true << "18.0 \"Sarah\"";
    QTest::newRow("mint minor") << "Mint"
                                << "Mint/17.1" << true << "17.1 \"Rebecca\"";
    // One digit is read after the dot, so "17.10" is taken as "17.1" and gets the name of that
    // release.
    QTest::newRow("mint one minor digit") << "Mint"
                                          << "Mint 17.10" << true << "17.1 \"Rebecca\"";
    QTest::newRow("mint unnamed") << "Mint"
                                  << "Mint/21.1" << true << "21.1";
    QTest::newRow("mandriva mdv") << "Mandriva"
                                  << "Mandriva Linux/1.9.0.1-1mdv2010.0" << true << "2010.0";
    QTest::newRow("mandriva mib") << "Mandriva"
                                  << "Mandriva mib2007" << true << "2007";
    QTest::newRow("mandriva none") << "Mandriva"
                                   << "Mandriva Linux" << true << "";
    // The release stands behind "el" at the end of the package version: "3.0.1-3.el4" gives "4",
    // not "3.0".
    QTest::newRow("red hat el") << "Red Hat"
                                << "Red Hat/3.0.1-3.el4" << true << "4";
    // The underscore is kept here, unlike in the macOS and iOS rows, where it becomes a dot.
    QTest::newRow("red hat underscore") << "Red Hat"
                                        << "Red Hat el6_4" << true << "6_4";
    // The blank, the eight letters of "Sisyphus" and the next blank make ten characters between
    // name and number. The row after this one has a single blank there and gives no version.
    QTest::newRow("altlinux ten characters") << "ALTLinux"
                                             << "ALTLinux Sisyphus 5.1" << true << "5.1";
    QTest::newRow("altlinux too close") << "ALTLinux"
                                        << "ALTLinux 5.1" << true << "";

    QTest::newRow("macos catalina") << "macOS"
                                    << "Intel Mac OS X 10_15_7" << true << "10.15 \"Catalina\"";
    QTest::newRow("macos mavericks") << "macOS"
                                     << "Mac OS X 10.9" << true << "10.9 \"Mavericks\"";
    // For the 10.x releases the first two parts select the name, so "10_4_11" is cut to "10.4"
    // before "Tiger" is added.
    QTest::newRow("macos tiger") << "macOS"
                                 << "Mac OS X 10_4_11" << true << "10.4 \"Tiger\"";
    // From 11 on the major number alone names the release, so the minor part is dropped: "11_6"
    // gives "11" and "12_3_1" gives "12".
    QTest::newRow("macos 11") << "macOS"
                              << "Mac OS X 11_6" << true << "11 \"Big Sur\"";
    QTest::newRow("macos 12") << "macOS"
                              << "Mac OS X 12_3_1" << true << "12 \"Monterey\"";
    // The text is still claimed, but its number is not passed on. The Darwin row behaves alike, so
    // the kernel version 19.6 does not appear as a system version.
    QTest::newRow("macos 13 hidden") << "macOS"
                                     << "Mac OS X 13_0" << true << "";
    QTest::newRow("darwin hidden") << "macOS"
                                   << "Darwin/19.6.0" << true << "";
    QTest::newRow("macos refuses chrome os") << "macOS"
                                             << "X11; CrOS x86_64 14541.0.0" << false << "";
    QTest::newRow("os2 warp") << "OS/2"
                              << "OS/2; Warp 4.5" << true << "4.5";
    // A lone major number gets ".0" added, so "Warp 3" reads "3.0".
    QTest::newRow("os2 major") << "OS/2"
                               << "OS/2 Warp 3" << true << "3.0";
    QTest::newRow("os2 none") << "OS/2"
                              << "(OS/2; U)" << true << "";
    QTest::newRow("nt 4") << "Windows NT"
                          << "Windows NT 4.0" << true << "4.0";
    QTest::newRow("nt joined") << "Windows NT"
                               << "WinNT4.0" << true << "4.0";
    // Both minor digits count here; a rule that kept one would report 3.5.
    QTest::newRow("nt 3.51") << "Windows NT"
                             << "Windows NT 3.51" << true << "3.51";
    // The matcher claims NT numbers it does not know but reports no version for them.
    QTest::newRow("nt newer") << "Windows NT"
                              << "Windows NT 6.4" << true << "";
    // The console sends the same "Windows NT 10.0" token as a desktop, so the word "Xbox" has to
    // outweigh it. The Xbox rows further down claim such texts.
    QTest::newRow("nt refuses xbox") << "Windows NT"
                                     << "Windows NT 10.0; Xbox" << false << "";
    // For consoles the version column holds the model instead of a number.
    QTest::newRow("nintendo wiiu") << "Nintendo"
                                   << "Nintendo WiiU" << true << "WiiU";
    QTest::newRow("nintendo 3ds") << "Nintendo"
                                  << "(Nintendo 3DS; U; ; en)" << true << "3DS";
    QTest::newRow("nintendo switch") << "Nintendo"
                                     << "(Nintendo Switch; WifiWebAuthApplet)" << true << "Switch";
    // "Nitro" is enough for a claim although the word "Nintendo" is absent, and it stands for the
    // DS.
    QTest::newRow("nintendo nitro") << "Nintendo"
                                    << "(compatible; MSIE 6.0; Nitro) Opera 8.50" << true << "DS";
    // Model and firmware are joined with " v.", so "4 5.55" becomes "4 v.5.55".
    QTest::newRow("playstation 4") << "PlayStation"
                                   << "(PlayStation 4 5.55)" << true << "4 v.5.55";
    QTest::newRow("playstation 3") << "PlayStation"
                                   << "(PLAYSTATION 3 4.81)" << true << "3 v.4.81";
    QTest::newRow("playstation vita") << "PlayStation"
                                      << "(PlayStation Vita 3.74)" << true << "Vita v.3.74";
    // The firmware number is found even though a closing bracket and a semicolon stand between it
    // and the model.
    QTest::newRow("playstation portable") << "PlayStation"
                                          << "(PlayStation Portable); 2.00)" << true
                                          << "Portable v.2.00";
    // The first "PlayStation" has no model behind it, so the second one supplies the 5. The number
    // after the slash is not added as firmware.
    QTest::newRow("playstation later word") << "PlayStation"
                                            << "(PlayStation; PlayStation 5/2.26)" << true << "5";
    QTest::newRow("xbox one") << "Xbox"
                              << "(Windows NT 10.0; Xbox; Xbox One)" << true << "One";
    // "Xbox" without "One" is reported as the 360.
    QTest::newRow("xbox 360") << "Xbox"
                              << "(compatible; MSIE 10.0; Trident/6.0; Xbox)" << true << "360";
    // The version column carries the name of the television platform, and the numbers in these
    // texts are ignored: "Roku/DVP-9.10" gives "Roku TV", not 9.10.
    QTest::newRow("tv netcast") << "Smart TV"
                                << "LG NetCast.TV-2012" << true << "LG NetCast TV";
    QTest::newRow("tv roku") << "Smart TV"
                             << "Roku/DVP-9.10" << true << "Roku TV";
    QTest::newRow("tv chromecast") << "Smart TV"
                                   << "CrKey/1.49.250946" << true << "Google Chromecast";
    QTest::newRow("tv opera only") << "Smart TV"
                                   << "(Linux sh4; Opera TV Store/4207)" << true << "";
    // A Tizen set also calls itself "SMART-TV", yet this matcher leaves it alone.
    QTest::newRow("tv refuses tizen") << "Smart TV"
                                      << "(SMART-TV; Linux; Tizen 2.3)" << false << "";

    // Android names follow the number without quotes, unlike those of the Linux distributions and
    // macOS. The third part is dropped, so "4.4.2" is named as 4.4.
    QTest::newRow("android kitkat") << "Android"
                                    << "Linux; U; Android 4.4.2; en-us" << true << "4.4 Kit Kat";
    QTest::newRow("android gingerbread") << "Android"
                                         << "Android 2.3.6" << true << "2.3 Gingerbread";
    // A minor release without a name falls back to its major number: "4.3" gives "4" and "12.1"
    // gives "12".
    QTest::newRow("android unnamed minor") << "Android"
                                           << "Android 4.3" << true << "4";
    QTest::newRow("android 12.1") << "Android"
                                  << "Android 12.1" << true << "12";
    QTest::newRow("android major pie") << "Android"
                                       << "Linux; Android 9; Pixel 3" << true << "9 Pie";
    QTest::newRow("android major 10") << "Android"
                                      << "Linux; Android 10; SM-G973F" << true << "10";
    // A number in the text beats the one known for the device. MS870 alone would give "4.0 Ice
    // Cream Sandwich", as the next row shows, but "Android 4" makes it "4".
    QTest::newRow("android major over model") << "Android"
                                              << "Android 4; MS870" << true << "4";
    QTest::newRow("android model only") << "Android"
                                        << "LG-MS870/V10f" << true << "4.0 Ice Cream Sandwich";
    // The device name still claims the text in lower case, but its version is found only in the
    // exact spelling.
    QTest::newRow("android model lower case") << "Android"
                                              << "lg-ms870" << true << "";
    QTest::newRow("android model with dash") << "Android"
                                             << "Huawei S7-312u" << true << "";
    // Television texts name Android as well, so the phone and tablet matcher gives them up. The
    // Android TV rows below claim this same text and read "9 Pie" from it.
    QTest::newRow("android refuses tv") << "Android"
                                        << "Linux; Android 9; SHIELD Android TV" << false << "";
    QTest::newRow("android refuses gtv") << "Android"
                                         << "Linux; Android 4.0; GTV" << false << "";
    QTest::newRow("android refuses ouya") << "Android"
                                          << "Linux; Android 4.1; OUYA" << false << "";
    // Windows Phone 8.1 texts can mention Android for compatibility, so the Windows name takes
    // precedence.
    QTest::newRow("android refuses windows") << "Android"
                                             << "Windows Phone 8.1; Android 4.0" << false << "";
    // Written as one word, "AndroidTV" does not trigger the refusal above, and the number behind
    // it is still read.
    QTest::newRow("android tv joined") << "Android"
                                       << "Linux; AndroidTV 7.0" << true << "7.0 Nougat";
    QTest::newRow("android tv pie") << "Android TV"
                                    << "Linux; Android 9; SHIELD Android TV" << true << "9 Pie";
    QTest::newRow("android tv oreo") << "Android TV"
                                     << "Linux; Android; TV 8.0" << true << "8.0 Oreo";
    QTest::newRow("android tv refuses gtv") << "Android TV"
                                            << "Android 4.2; GoogleTV gtv" << false << "";
    // Claimed by the device name alone; the text neither mentions Android nor states a version.
    QTest::newRow("android tv pov") << "Android TV"
                                    << "POV_TV-HDMI" << true << "";

    QTest::newRow("blackberry model") << "BlackBerry"
                                      << "BlackBerry9700/5.0.0.351" << true << "5.0";
    // The text states no system version, so "7.0" follows from the model 9900. The first mention
    // has no model behind it, and the second one is used.
    QTest::newRow("blackberry second model") << "BlackBerry"
                                             << "BlackBerry; U; BlackBerry 9900" << true << "7.0";
    // A model without a known version is still claimed and leaves the version empty.
    QTest::newRow("blackberry unknown model") << "BlackBerry"
                                              << "BlackBerry7100i" << true << "";
    // The tablet counts as a BlackBerry, but "2.1.0" after "RIM Tablet OS" is not taken as its
    // version.
    QTest::newRow("playbook") << "BlackBerry"
                              << "Mozilla/5.0 (PlayBook; U; RIM Tablet OS 2.1.0; en-US)" << true
                              << "";
    QTest::newRow("blackberry refuses android") << "BlackBerry"
                                                << "BlackBerry; Android 4.3" << false << "";
    QTest::newRow("brew") << "Brew"
                          << "BREW 3.1.5" << true << "3.1";
    // The model MOT-U960 supplies "3.1". The 6.2 belongs to the UP.Browser token and must not be
    // reported as the system version.
    QTest::newRow("brew model") << "Brew"
                                << "MOT-U960 UP.Browser/6.2" << true << "3.1";
    QTest::newRow("brew model without version") << "Brew"
                                                << "SCH-C395" << true << "";
    QTest::newRow("ios") << "iOS"
                         << "iPhone OS 14_4 like Mac OS X" << true << "14.4";
    // A major number without a minor part is completed to "9.0", while "4_2_1" below loses its
    // third part. iOS versions thus come out with two parts in these rows.
    QTest::newRow("ios major") << "iOS"
                               << "CPU OS 9 like Mac OS X" << true << "9.0";
    QTest::newRow("ios three parts") << "iOS"
                                     << "iPhone OS 4_2_1 like Mac OS X" << true << "4.2";
    // iOS texts contain "like Mac OS X", so the words "Mac OS X" cannot be enough for a claim. A
    // real Mac must be refused here.
    QTest::newRow("ios refuses intel mac") << "iOS"
                                           << "Macintosh; Intel Mac OS X 10_15_7" << false << "";
    QTest::newRow("ios refuses android") << "iOS"
                                         << "iPhone; Android 10" << false << "";
    QTest::newRow("limo base") << "LiMo"
                               << "Mozilla/5.0 (LinuxMotoAMB; LiMo; U; en) SAMSUNG-GT-i6410/1.0" << true
                               << "1.0";
    // The model gives "2.0" when it stands before the word "LiMo". The next two rows break one
    // condition each, the order and then the case of the "i", and both end with an empty version.
    QTest::newRow("limo model first") << "LiMo"
                                      << "i6410 LiMo" << true << "2.0";
    QTest::newRow("limo word first") << "LiMo"
                                     << "LiMo i6410" << true << "";
    QTest::newRow("limo model case") << "LiMo"
                                     << "I6410 LiMo" << true << "";
    QTest::newRow("mobile device") << "Mobile Device"
                                   << "Nokia3710fold/2.0" << true << "";
    // The 4.2 belongs to Opera Mini. The claimed texts of this generic matcher give no version,
    // since nothing in them states that of the system.
    QTest::newRow("mobile j2me") << "Mobile Device"
                                 << "Opera/9.80 (J2ME/MIDP; Opera Mini/4.2.14912/812; U; ru)"
                                 << true << "";
    // Java and similar tokens also occur on phones with a system of their own, so a text naming
    // Android or Symbian is left to those matchers.
    QTest::newRow("mobile refuses android") << "Mobile Device"
                                            << "Java; Android 2.3" << false << "";
    QTest::newRow("mobile refuses symbian") << "Mobile Device"
                                            << "Java; Symbian" << false << "";
    QTest::newRow("symbian os") << "Symbian"
                                << "SymbianOS/9.4; Series60/5.0" << true << "9.4";
    QTest::newRow("symbian major") << "Symbian"
                                   << "Symbian/3" << true << "3";
    // "9.4" appears nowhere in the text, which holds 21.0, 5.0, 2.1 and 1.1; it comes from the
    // model Nokia5230.
    QTest::newRow("symbian model")
        << "Symbian"
        << "Nokia5230/21.0.004 (Series60/5.0; Profile/MIDP-2.1 Configuration/CLDC-1.1)" << true << "9.4";
    QTest::newRow("symbian series 40") << "Symbian"
                                       << "Series40; Nokia311/03.81" << true << "";
    QTest::newRow("ce") << "Windows CE"
                        << "Windows CE 5.2" << true << "5.2";
    // A comma between the digits is read like a dot, so "4,21" gives "4.21".
    QTest::newRow("ce comma") << "Windows CE"
                              << "Windows CE 4,21" << true << "4.21";
    QTest::newRow("ce none") << "Windows CE"
                             << "Windows CE; PPC; 240x320" << true << "";
    // The model decides: CV41C stands for "6.0", and the 1.0 after the slash is not used.
    QTest::newRow("ce model") << "Windows CE"
                              << "CV41C/1.0" << true << "6.0";
    QTest::newRow("windows mobile") << "Windows Mobile"
                                    << "Windows Mobile 6.5" << true << "6.5";
    // No Windows token is present at all, so both the claim and "6.5" rest on the model. The row
    // after next shows that "Linux" in the same text withdraws the claim.
    QTest::newRow("windows mobile model") << "Windows Mobile"
                                          << "HTC T5353" << true << "6.5";
    QTest::newRow("windows mobile refuses linux") << "Windows Mobile"
                                                  << "HTC T5353; Linux" << false << "";
    QTest::newRow("phone os gap") << "Windows Phone"
                                  << "Windows Phone OS 7.5" << true << "7.5";
    QTest::newRow("phone 10") << "Windows Phone"
                              << "Windows Phone 10.0" << true << "10.0";
    // ARM beside a desktop NT token is claimed as a phone, but the 6.2 is not reported as a phone
    // version.
    QTest::newRow("phone arm") << "Windows Phone"
                               << "Windows NT 6.2; ARM; Trident/6.0" << true << "";
    QTest::newRow("phone armv7") << "Windows Phone"
                                 << "X11; Linux armv7l" << true << "";
    // Chromecast also runs on armv7, so its "CrKey" token takes the text out of this matcher.
    // Without it the same text is claimed, as the row above shows.
    QTest::newRow("phone refuses crkey") << "Windows Phone"
                                         << "X11; Linux armv7l; CrKey" << false << "";
    QTest::newRow("phone model") << "Windows Phone"
                                 << "PM23300" << true << "8.0";
    QTest::newRow("phone dotted model") << "Windows Phone"
                                        << "CF.31" << true << "";
    QTest::newRow("phone dotted model any character") << "Windows Phone"
                                                      << "CF-31" << true << "";

    QTest::newRow("freebsd any case") << "FreeBSD"
                                      << "FREEBSD 13.2" << true << "13.2";
    // The version is a constant of this matcher and is not read from the text, so 3.11 in the text
    // still gives "3.1".
    QTest::newRow("windows 3.1 fixed") << "Windows 3.x"
                                       << "Win16; Windows 3.11" << true << "3.1";
    // HTC phones can send a desktop NT number, so the maker's name blocks the claim. The next row
    // does the same with "hd2" in lower case.
    QTest::newRow("xp refuses htc") << "Windows XP"
                                    << "Windows NT 5.1; HTC" << false << "";
    QTest::newRow("xp refuses hd any case") << "Windows XP"
                                            << "Windows NT 5.1; hd2" << false << "";
    QTest::newRow("vista refuses wii") << "Windows Vista"
                                       << "Windows NT 6.0; Wii" << false << "";
    // The matcher returns nothing for the 64-bit tokens; UserAgentParser::parse() adds "x64"
    // afterwards, outside what is tested here.
    QTest::newRow("10 empty fixed") << "Windows 10"
                                    << "Windows NT 10.0; Win64; x64" << true << "";
    QTest::newRow("11 needs ps end") << "Windows 11"
                                     << "Windows NT 11.0; apps" << true << "";
    QTest::newRow("11 without ps end") << "Windows 11"
                                       << "Windows NT 11.0; app" << false << "";
    QTest::newRow("maemo refuses sailfish") << "Maemo"
                                            << "Maemo; Sailfish" << false << "";
    QTest::newRow("kubuntu needs w") << "Kubuntu"
                                     << "Wkubuntu 10.04" << true << "10.04";
    QTest::newRow("kubuntu without w") << "Kubuntu"
                                       << "kubuntu 10.04" << false << "";
    QTest::newRow("linux refuses research") << "Linux"
                                            << "Linux; research crawler" << false << "";
    QTest::newRow("linux refuses minty") << "Linux"
                                         << "Linux; Minty" << false << "";
    QTest::newRow("google tv split prefix") << "Google TV"
                                            << "GoogleTV 3.2" << true << "";
}

void TestMatcherRules::osMatcherRules()
{
    using namespace tst_matcher_rules_cpp;
    QFETCH(QString, matcher);
    QFETCH(QString, userAgent);
    QFETCH(bool, claimed);
    QFETCH(QString, version);

    const Matcher* found = osMatcher(matcher);
    // Stops with the matcher's name if a row refers to an entry the list does not have; otherwise
    // the null matcher would answer and the failure would look like a wrong rule.
    QVERIFY2(!found->isNull(), qPrintable(matcher));
    QCOMPARE(found->matches(userAgent), claimed);
    // A refused text has no meaningful version, so the filler value of such rows is left out of
    // the comparison.
    if (claimed)
        QCOMPARE(found->version(userAgent), version);
}

void TestMatcherRules::browserMatcherRules_data()
{
    QTest::addColumn<QString>("matcher");
    QTest::addColumn<QString>("userAgent");
    QTest::addColumn<bool>("claimed");
    QTest::addColumn<QString>("version");

    // The number follows "Chrome/", cut from four parts to two. "Version/4.0" stands earlier in
    // the text but only marks the webview.
    QTest::newRow("webview") << "Chromium WebView"
                             << "Mozilla/5.0 (Linux; Android 13; wv) AppleWebKit/537.36 (KHTML, like Gecko) "
                                "Version/4.0 Chrome/120.0.6099.144 Mobile Safari/537.36"
                             << true << "120.0";
    // An app that embeds the webview is named after the engine version with its own number, here
    // "312.0" from "312.0.0.32.112".
    QTest::newRow("webview in app") << "Chromium WebView"
                                    << "Mozilla/5.0 (Linux; Android 13; wv) AppleWebKit/537.36 (KHTML, like Gecko) "
                                       "Version/4.0 Chrome/120.0.6099.144 Mobile Safari/537.36 Instagram "
                                       "312.0.0.32.112 Android (33/13; 480dpi)"
                                    << true << "120.0, Instagram 312.0";
    QTest::newRow("webview needs version token")
        << "Chromium WebView"
        << "Mozilla/5.0 (Linux; Android 10; K) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Mobile "
           "Safari/537.36"
        << false << "";
    QTest::newRow("obigo letter") << "Obigo"
                                  << "Obigo/Q7" << true << "7.0";
    // Two digits without a dot are split into major and minor, which gives 4.5 rather than 45.
    QTest::newRow("qq two digits") << "QQBrowser"
                                   << "QQ/45" << true << "4.5";
    // Opera kept "Opera/9.80" at the front of its texts in later releases, so the mobile matcher
    // takes the real number from the "Version/" token.
    QTest::newRow("opera mobile version token")
        << "Opera Mobile"
        << "Opera/9.80 (Android 4.1.2; Linux; Opera Mobi/ADR-1305251841) Presto/2.11.355 Version/12.10" << true
        << "12.10";
    // The desktop matcher reads the number after "Opera/" first. It is present here, so
    // "Version/12.18" is not used.
    QTest::newRow("opera base wins") << "Opera"
                                     << "Opera/9.80 (Windows NT 6.1; WOW64) Presto/2.12.388 Version/12.18"
                                     << true << "9.80";
    // The text is claimed, but neither 17.2 nor 605.1 is reported.
    QTest::newRow("safari over 20")
        << "Safari"
        << "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7) AppleWebKit/605.1.15 (KHTML, like Gecko) Version/17.2 "
           "Safari/605.1.15"
        << true << "";
    // Neither "Version/" nor a number after "Safari" is present, so the WebKit build 525.20 is
    // translated into "3.2".
    QTest::newRow("safari build table")
        << "Safari"
        << "Mozilla/5.0 (Macintosh; U; PPC Mac OS X; en-us) AppleWebKit/525.20 (KHTML, like Gecko) Safari"
        << true << "3.2";
    QTest::newRow("safari refuses mobile") << "Safari"
                                           << "iPhone; Mobile/15E148 Safari/604.1" << false << "";
    QTest::newRow("vivaldi") << "Vivaldi"
                             << "Chrome/120.0.0.0 Safari/537.36 Vivaldi/6.5.3206.48" << true << "6.5";
    // Internet Explorer 11 dropped the "MSIE" token, so the number has to come from "rv:11.0".
    QTest::newRow("ie 11") << "Internet Explorer"
                           << "Mozilla/5.0 (Windows NT 10.0; WOW64; Trident/7.0; rv:11.0) like Gecko"
                           << true << "11.0";
    QTest::newRow("ie mobile") << "Mobile Internet Explorer"
                               << "Mozilla/5.0 (compatible; MSIE 10.0; Windows Phone 8.0; Trident/6.0; IEMobile/10.0; "
                                  "ARM; Touch; NOKIA; Lumia 920)"
                               << true << "10.0";
    QTest::newRow("android browser") << "Android Browser"
                                     << "Mozilla/5.0 (Linux; U; Android 4.0.3; ko-kr; LG-L160L Build/IML74K) "
                                        "AppleWebkit/534.30 (KHTML, like Gecko) Version/4.0 Mobile Safari/534.30"
                                     << true << "4.0";
    // "Version/4.0" next to "Chrome/" marks a webview on Android, so this matcher refuses a text
    // that the webview matcher claims.
    QTest::newRow("mobile chrome refuses android version token")
        << "Mobile Chrome"
        << "Mozilla/5.0 (Linux; Android 13; wv) AppleWebKit/537.36 Version/4.0 Chrome/120.0.6099.144 Mobile Safari/537.36"
        << false << "";
    // Chrome on iOS identifies itself as "CriOS" and has no "Chrome/" token, so the version must
    // be found behind that name too.
    QTest::newRow("mobile chrome crios") << "Mobile Chrome"
                                         << "Mozilla/5.0 (iPhone; CPU iPhone OS 17_2 like Mac OS X) AppleWebKit/605.1.15 "
                                            "(KHTML, like Gecko) CriOS/120.0.6099.119 Mobile/15E148 Safari/604.1"
                                         << true << "120.0";
    // The number after "Safari/" wins over "Version/17.2", so a WebKit build number is the
    // expected result.
    QTest::newRow("mobile safari number first")
        << "Mobile Safari"
        << "Mozilla/5.0 (iPhone; CPU iPhone OS 17_2 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
           "Version/17.2 Mobile/15E148 Safari/604.1"
        << true << "604.1";
    QTest::newRow("netfront alternation") << "NetFront"
                                          << "NetFront/3.5" << true << "";
    QTest::newRow("cobrowser alternation") << "CoBrowser"
                                           << "CoBrowser/2.1" << true << "";
    QTest::newRow("edge refuses mobile") << "Microsoft Edge"
                                         << "Mobile Safari/537.36 Edge/15.15063" << false << "";
    // The mobile entry takes the text its desktop counterpart refuses in the row above. Two minor
    // digits are read at most, so "15.15063" gives "15.15".
    QTest::newRow("edge mobile") << "Microsoft Edge Mobile"
                                 << "Chrome/52.0.2743.116 Mobile Safari/537.36 Edge/15.15063"
                                 << true << "15.15";
}

// Follows the same steps as the system test: find the matcher, compare the claim, then compare the
// version if there is a claim.
void TestMatcherRules::browserMatcherRules()
{
    using namespace tst_matcher_rules_cpp;
    QFETCH(QString, matcher);
    QFETCH(QString, userAgent);
    QFETCH(bool, claimed);
    QFETCH(QString, version);

    const Matcher* found = browserMatcher(matcher);
    QVERIFY2(!found->isNull(), qPrintable(matcher));
    QCOMPARE(found->matches(userAgent), claimed);
    if (claimed)
        QCOMPARE(found->version(userAgent), version);
}

// The prefix goes in as a regular expression, not as plain text, which is why one row can contain
// "\\s+".
void TestMatcherRules::extractVersion_data()
{
    QTest::addColumn<QString>("prefix");
    QTest::addColumn<QString>("userAgent");
    QTest::addColumn<QString>("version");

    // The prefix is in lower case and the text is not, so the row also holds that the search
    // ignores case.
    QTest::newRow("dot") << "freebsd"
                         << "X11; FreeBSD 13.2 amd64"
                         << "13.2";
    QTest::newRow("robot") << "googlebot"
                           << "compatible; Googlebot/2.1; +http"
                           << "2.1";
    // The underscore becomes a dot and the third part is dropped: "10_15_7" gives "10.15".
    QTest::newRow("underscore") << "OS\\s+X"
                                << "Mac OS X 10_15_7"
                                << "10.15";
    QTest::newRow("comma") << "Windows NT"
                           << "Windows NT 6,1"
                           << "6.1";
    // A blank may separate the two numbers and, unlike the underscore and the comma, is not turned
    // into a dot.
    QTest::newRow("blank kept") << "Foo"
                                << "Foo 3 4"
                                << "3 4";
    // A slash and five letters stand between prefix and number, which is too far. QString() is
    // expected instead of "" because a failed search must return a null string.
    QTest::newRow("too far") << "Foo"
                             << "Foo/abcde1.2" << QString();
    QTest::newRow("nothing") << "Foo"
                             << "Bar 1.2" << QString();
}

void TestMatcherRules::extractVersion()
{
    QFETCH(QString, prefix);
    QFETCH(QString, userAgent);
    QFETCH(QString, version);

    const QString found = Matcher::extractVersion(prefix, userAgent);
    QCOMPARE(found, version);
    // QString treats null and empty as equal, so the comparison above would let an empty string
    // pass for a null one. This line tells the two apart.
    QCOMPARE(found.isNull(), version.isNull());
}

void TestMatcherRules::listsHoldTheirEntriesInOrder()
{
    const UserAgentParser* parser = UserAgentParser::instance();
    const auto& os = parser->osMatchers().matchers();
    const auto& browsers = parser->browserMatchers().matchers();
    // These sizes and positions change whenever an entry is added, removed or moved, and must then
    // be updated together with the list.
    QCOMPARE(os.size(), 82);
    QCOMPARE(parser->botMatchers().matchers().size(), 36);
    QCOMPARE(browsers.size(), 113);
    QCOMPARE(os.first()->name(), "ALTLinux");
    QCOMPARE(os.at(23)->name(), "Xbox");
    QCOMPARE(os.at(80)->name(), "Windows NT");
    QCOMPARE(os.last()->name(), "Linux");
    QCOMPARE(browsers.first()->name(), "Chromium WebView");
    // Index 13 is the fourteenth entry. The fourteen matcher classes with rules of their own head
    // the list, so Opera is the last of them and the simpler entries follow.
    QCOMPARE(browsers.at(13)->name(), "Opera");
    QCOMPARE(browsers.last()->name(), "WeChat");

    // Unknown names give the shared null matcher.
    QVERIFY(parser->osMatchers().findByName("Plan 9")->isNull());
    // Compares the pointers, so two different unknown names must lead to the same object and not
    // just to two matchers that are both null.
    QCOMPARE(parser->osMatchers().findByName("Plan 9"), parser->osMatchers().findByName("BeOS 2"));
    QVERIFY(parser->browserMatchers().findByName("firefox")->isNull());
}

// The test class is declared with Q_OBJECT in a source file, so its generated moc code has to be
// included at the end, after the class definition.
OC_TEST_GUI_MAIN(TestMatcherRules)
#include "tst_MatcherRules.moc"
