/*
 * Builds the ordered list of browser matchers and picks the one that fits a user agent text. The
 * constructor first adds the matchers that have classes of their own, then makes one
 * BrowserMatcher from each row of a table, so a browser without special rules needs just a new
 * row. find() takes the common Mozilla tokens out of a copy of the text and leaves the choice to
 * the base list. Patterns are looked for anywhere in the text, so order and exclusions decide
 * between browsers whose texts carry several names.
 */
#include "user_agent_http_header_parser/impl/BrowserMatcherList.h"

#include "user_agent_http_header_parser/impl/RuledBrowserMatchers.h"

namespace user_agent_http_header_parser {

namespace browser_matcher_list_cpp {

    // Compiled at the first call and shared by later ones. Just the 4.0 and 5.0 tokens go, so a
    // text with "Mozilla/3.0" keeps its token and can still fit the plain "mozilla" row.
    const QRegularExpression& mozillaTokenExpression()
    {
        static const QRegularExpression expression = caseInsensitiveExpression(QStringLiteral("Mozilla/5.0|Mozilla/4.0"));
        return expression;
    }

} // namespace browser_matcher_list_cpp

BrowserMatcherList::BrowserMatcherList()
{
    // With the list in priority order, a text that fits one of these and a general row such as
    // "Webkit Based Browser" goes to the special matcher. Moving a line can change the answer for
    // texts with several browser names.
    add(new ChromiumWebViewMatcher);
    add(new ObigoMatcher);
    add(new OperaMiniMatcher);
    add(new OperaMobileMatcher);
    add(new QQBrowserMatcher);
    add(new SafariMatcher);
    add(new VivaldiMatcher);
    add(new MobileMSIEMatcher);
    add(new AndroidBrowserMatcher);
    add(new ChromeMatcher);
    add(new MSIEMatcher);
    add(new MobileChromeMatcher);
    add(new MobileSafariMatcher);
    add(new OperaMatcher);

    // A row holds the name, the pattern and, where needed, a pattern that rules the browser out.
    // "links" is also found in "ELinks", so ELinks stands above Links. "ibrowse[^r]" wants a
    // character other than r behind the word, which keeps "MiuiBrowser" out. "uc?\s*browser" finds
    // "ubrowser" in "bidubrowser", hence the exclusion for UC Browser. Firefox excludes relatives
    // that may name it too: "Firefox/60.0 SeaMonkey/2.49" is refused there.
    const QList<QStringList> plainEntries{
        {"Mobile DuckDuckGo", "Mobile DuckDuckGo/5"},
        {"360 Browser", "360\\s?browser"},
        {"AOL", "aol"},
        {"Amazon Silk", "silk"},
        {"Amaya", "amaya"},
        {"America Online Browser", "america\\s*online\\s*browser"},
        {"Amiga Voyager", "amiga\\s*voyager"},
        {"Arora", "arora"},
        {"Avant Browser", "avant\\s*browser"},
        {"Baidu Browser", "ba?idubrowser"},
        {"Beonex", "beonex"},
        {"Bolt", "bolt"},
        {"BonEcho", "bonecho"},
        {"Bsalsa", "(embeddedwb|bsalsa)"},
        {"Camino", "(camino|chimera)"},
        {"Cheshire", "cheshire"},
        {"Chromium", "chromium"},
        {"CoBrowser", "cobrowser|quorvane"},
        {"CometBird", "cometbird"},
        {"Comodo Dragon", "comodo.{0,1}dragon"},
        {"CoolNovo", "(coolnovo|chromeplus)"},
        {"Crazy Browser", "crazy\\s*browser"},
        {"Dillo", "dillo"},
        {"Dolphin", "(dolphin|dolfin)"},
        {"ELinks", "elinks"},
        {"Enigma Browser", "enigma"},
        {"Epic", "epic"},
        {"Epiphany", "epiphany"},
        {"Fennec", "fennec"},
        {"Firebird", "firebird"},
        {"Flock", "flock"},
        {"Galeon", "galeon"},
        {"GoogleEarth", "googleearth"},
        {"GreenBrowser", "greenbrowser"},
        {"IBrowse", "ibrowse[^r]"},
        {"ICab", "icab"},
        {"IceCat", "icecat"},
        {"IceDragon", "icedragon"},
        {"Iceape", "iceape"},
        {"Iceweasel", "iceweasel"},
        {"Iris", "iris"},
        {"Iron", "iron"},
        {"K-Meleon", "K.{0,1}Meleon"},
        {"K-Ninja", "K.{0,1}Ninja"},
        {"Kazehakase", "kazehakase"},
        {"Konqueror", "konqueror"},
        {"Links", "links"},
        {"Lynx", "lynx"},
        {"Maxthon", "maxthon"},
        {"Microb", "microb"},
        {"Microsoft Edge", "(Edge|Edg)", "Mobile"},
        {"Microsoft Edge Mobile", "Mobile+.+Edge"},
        {"Midori", "midori"},
        {"Minefield", "Minefield"},
        {"MIUI Browser", "miuibrowser"},
        {"Mosaic", "mosaic"},
        {"Mozilla", "mozilla"},
        {"Multizilla", "multizilla"},
        {"MZ Browser", "mzbrowser"},
        {"NetFront", "netfront|lifebrowser|nx"},
        {"NetNewsWire", "netnewswire"},
        {"Netscape Navigator", "(netscape|navigator)"},
        {"Nichrome", "nichrome"},
        {"Nokia Browser", "(nokia\\s*browser|browserng|SymbianOS)"},
        {"OmniWeb", "omniweb"},
        {"Oppo Browser", "oppobrowser"},
        {"Ovi Browser", "ovi.{0,1}browser"},
        {"Palemoon", "Palemoon"},
        {"PhantomJS", "phantomjs"},
        {"Phoenix", "phoenix"},
        {"Polaris", "polaris"},
        {"Puffin", "puffin"},
        {"QtTestBrowser", "qttestbrowser"},
        {"Quark", "quark"},
        {"Rekonq", "rekonq"},
        {"RockMelt", "rockmelt"},
        {"Sailfish Browser", "sailfish\\s?browser"},
        {"Samsung Browser", "samsung(\\s)?browser"},
        {"SeaMonkey", "seamonkey"},
        {"Shiira", "shiiraInfo"},
        {"Sogou Explorer", "se\\s[\\w.]+"},
        {"Sogou Mobile Browser", "sogoumobilebrowser"},
        {"Surf", "surf"},
        {"HbbTV Browser", "hbbtv"},
        {"Tao Browser", "tao.{0,1}browser"},
        {"Tizen Browser", "tizen[\\s\\d\\.;\\w)\\/(,]+\\)\\sversion"},
        {"Thunderbird", "thunderbird"},
        {"UC Browser", "(uc?\\s*browser|ucweb)", "bidubrowser"},
        {"Vivo Browser", "vivobrowser"},
        {"WebOS Browser", "hpwos|webos"},
        {"WebPositive", "webpositiveInfo"},
        {"Yandex Browser", "ya\\s*browser"},
        {"Blackberry Browser", "blackberry.*safari|playbook.*safari|blackberry[\\d]+"},
        {"Firefox", "(firefox|namoroka|granparadiso|shiretoko|fxios)",
         "beonex|OviBrowser|Navigator|Flock|Epiphany|BonEcho|Cheshire|Camino|Chimera|CometBird|Fennec|firebird|"
         "Galeon|Iceape|Iceweasel|Avant.{0,1}Browser|Kazehakase|K.{0,1}Meleon|K.{0,1}Ninja|Microb|Minefield|"
         "Multizilla|Palemoon|Phoenix|SeaMonkey|IceCat|Thunderbird|Epic|IceDragon|Opera"},
        {"Espial", "espial"},
        {"LG Browser", "lg\\sbrowser"},
        {"iTunes", "itunes[\\w-]*tv"},
        {"Webkit Based Browser", "(applewebkit)", "safari|version"},
        {"WeChat", "micromessenger"}};
    for (const QStringList& entry : plainEntries) {
        // For a row of two strings value(2) gives a null string, which the Matcher constructor
        // reads as no exclusion; at(2) would be out of range. The null fixed version has the
        // version read from the text. The name also yields the icon path: "UC Browser" looks for
        // uc-browser.png.
        auto* matcher = new BrowserMatcher(entry.at(0), entry.at(1), entry.value(2), QString());
        // Found by name, so renaming the row would silently drop the words. The pattern
        // "Mobile+.+Edge" cannot match without both, and matches() tests them before it; the
        // pattern still demands that Edge comes after Mobile.
        if (matcher->name() == QLatin1String("Microsoft Edge Mobile"))
            matcher->requireWords({QStringLiteral("mobile"), QStringLiteral("edge")});
        add(matcher);
    }
}

const BrowserMatcher* BrowserMatcherList::find(const QString& userAgent) const
{
    using namespace browser_matcher_list_cpp;
    // A copy, so the caller's text keeps its tokens: "Mozilla/5.0 (X11) Firefox/115.0" is searched
    // as " (X11) Firefox/115.0".
    QString withoutMozilla = userAgent;
    withoutMozilla.remove(mozillaTokenExpression());
    // The qualified name is needed: this class's find() hides the base one, and a plain call would
    // recurse without end.
    return MatcherList<BrowserMatcher>::find(withoutMozilla);
}

} // namespace user_agent_http_header_parser
