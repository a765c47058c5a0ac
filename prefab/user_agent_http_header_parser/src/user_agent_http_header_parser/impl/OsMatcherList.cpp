/*
 * Fills the list of operating systems in the constructor. The order of the add() calls is part of
 * the logic, because find() returns the first matcher that accepts a text and a broad pattern
 * placed too early would hide the narrower ones behind it. A generic entry gives a name, a
 * pattern, an exclusion and a fixed version. A null fixed version lets the version be searched
 * behind the pattern, while an empty one suppresses it.
 */
#include "user_agent_http_header_parser/impl/OsMatcherList.h"

#include "user_agent_http_header_parser/impl/AndroidMatchers.h"
#include "user_agent_http_header_parser/impl/DesktopSystemMatchers.h"
#include "user_agent_http_header_parser/impl/LinuxDistributionMatchers.h"
#include "user_agent_http_header_parser/impl/MobileSystemMatchers.h"

namespace user_agent_http_header_parser {

namespace os_matcher_list_cpp {

    // A fixed version that is empty, not null: the entry never shows a version.
    const QString noVersion = QStringLiteral("");
    // Shared by the Windows entries from Vista on; XP spells out a longer list of its own. Both
    // constants are set during static initialisation, so do not build an OsMatcherList from a
    // static object of another source file.
    const QString windowsExclusion = QStringLiteral("blackberry|Nintendo|Wii|PlayStation|Xbox");

} // namespace os_matcher_list_cpp

OsMatcherList::OsMatcherList()
{
    using namespace os_matcher_list_cpp;
    add(new ALTLinuxMatcher);
    add(new BlackBerryMatcher);
    add(new DebianMatcher);
    add(new FedoraMatcher);
    add(new IOsMatcher);
    add(new MacOSXMatcher);
    add(new MandrivaMatcher);
    add(new MintMatcher);
    add(new OS2Matcher);
    add(new RedHatMatcher);
    // Must come before MobileMatcher: "Nokia5230 Series60" fits both patterns, and MobileMatcher
    // refuses the word symbian but not a series name.
    add(new SymbianMatcher);
    add(new SmartTVMatcher);
    add(new PlaystationMatcher);
    add(new UbuntuMatcher);
    add(new AndroidMatcher);
    add(new AndroidTVMatcher);
    add(new BrewMatcher);
    add(new LimoMatcher);
    add(new MobileMatcher);
    add(new NintendoMatcher);
    add(new WindowsCEMatcher);
    add(new WindowsMobileMatcher);
    // The handheld Windows matchers come before the desktop entries: a text with "Windows NT 6.2"
    // and "ARM" is then taken here and not by Windows 8.
    add(new WindowsPhoneMatcher);
    add(new XboxMatcher);
    add("Apple TV", "appletv", QString(), QString());
    add("AIX", "aix", QString(), QString());
    add("Amiga OS", "amiga\\s*os", QString(), QString());
    add("Arch Linux", "\\s+arch([\\s]+)?linux", QString(), QString());
    add("ASPLinux", "asplinux", QString(), QString());
    add("Bada", "bada", QString(), QString());
    add("BeOS", "beos", QString(), QString());
    add("Canaima Linux", "canaima", QString(), QString());
    add("Cent OS", "Cent\\s*OS", QString(), QString());
    // The blanks on both sides make CrOS count only as a word of its own.
    add("Chrome OS", "\\s+Cr\\s*OS\\s+", QString(), QString());
    add("Elementary OS", "elementary", QString(), QString());
    add("Foresight Linux", "foresight", QString(), QString());
    add("FreeBSD", "freebsd", QString(), QString());
    add("Game Console", "ouya", QString(), QString());
    add("Gentoo", "gentoo", QString(), noVersion);
    add("Google TV", "googletv|gtv", QString(), QString());
    add("Haiku", "haiku", QString(), QString());
    add("HbbTV", "hbbtv", QString(), QString());
    add("HP-UX", "hpux", QString(), QString());
    add("IRIX", "irix", QString(), QString());
    add("Joli OS", "(jolicloud|Joli\\s*OS)", QString(), QString());
    add("Knoppix", "knoppix", QString(), QString());
    add("Kubuntu", "W+kubuntu", QString(), QString());
    // The exclusion passes a text that also names Sailfish on to the later entries.
    add("Maemo", "maemo", "sailfish", QString());
    add("MeeGo", "(MeeGo|NokiaN9)", QString(), QString());
    add("NetBSD", "netbsd", QString(), QString());
    add("OpenBSD", "openbsd", QString(), QString());
    add("Oracle Linux", "oracle", QString(), noVersion);
    add("PCLinuxOS", "pclinuxos|pclos", QString(), noVersion);
    add("QNX", "qnx", QString(), QString());
    add("ReactOS", "react\\s*os", QString(), QString());
    add("RISK", "risk", QString(), QString());
    add("Sabayon Linux", "sabayon", QString(), QString());
    add("Sailfish OS", "sailfish[;\\s\\w]+:", QString(), QString());
    add("Slackware", "slackware", QString(), QString());
    add("SliTaz Linux", "slitaz", QString(), QString());
    add("SUSE", "suse", QString(), noVersion);
    add("SunOS", "sun\\s*os", QString(), QString());
    add("Tizen", "tizen", QString(), QString());
    add("Trisquel", "trisquel", QString(), noVersion);
    add("UNIX", "unix", QString(), noVersion);
    add("Vector Linux", "vector\\s*linux", QString(), QString());
    add("Web OS", "(webos|hpwos|P160UNA|P101U)", QString(), QString());
    add("Zenwalk", "zenwalk", QString(), QString());
    // The fixed version also answers for texts that say Win16 and hold no 3.1.
    add("Windows 3.x", "(Win\\w*\\s*16|Win\\w*\\s*3.1)", QString(), "3.1");
    add("Windows 95", "Win\\w*\\s*95", QString(), noVersion);
    add("Windows 98", "Win\\w*\\s*98", QString(), noVersion);
    add("Windows ME", "(Win\\s+9(\\.)?x 4\\.90|Win\\w*\\s*ME)", QString(), noVersion);
    add("Windows 2000", "(Win\\w*\\s*NT\\s*5.0|Win\\w*\\s*2000)", QString(), noVersion);
    // NT 5.1 and NT 5.2 both count as XP.
    add("Windows XP", "Win\\w*\\s*NT\\s*5.1|Win\\w*\\s*NT\\s*5.2|Win\\w*\\s*XP",
        "HTC|HD|blackberry|Nintendo|Wii|PlayStation|Xbox", noVersion);
    // From here the NT number selects the product name: 6.1 is Windows 7, 6.2 is Windows 8 and 6.3
    // is Windows 8.1. The empty fixed version stops the base class from searching for a further
    // number behind the matched one.
    add("Windows Vista", "Win\\w*\\s*NT\\s+6.0", windowsExclusion, noVersion);
    add("Windows 7", "Win\\w*\\s*NT\\s*6.1", windowsExclusion, noVersion);
    add("Windows 8", "Win\\w*\\s*NT\\s*6.2", windowsExclusion, noVersion);
    add("Windows 8.1", "Win\\w*\\s*NT\\s*6.3", windowsExclusion, noVersion);
    add("Windows 10", "Win\\w*\\s*NT\\s*10.0", windowsExclusion, noVersion);
    add("Windows 11", "Win\\w*\\s*NT\\s*11.0.*ps$", windowsExclusion, noVersion);
    // Stands behind the entries for single NT releases so that they are asked first.
    add(new WindowsNTMatcher);
    // The distributions are excluded here although they have entries above. A text with linux and
    // one of these names that no earlier matcher took is refused here too, and find() then returns
    // the null matcher.
    add("Linux", "linux",
        "android|cent\\s*os|\\s+Cr\\s*OS\\s+|debian|limo|fedora|foresight|gentoo|jolicloud|joli\\s*os|hpwOS|mandriva|"
        "mint|pclinuxos|pclos|red\\s*hat|sabayon|slackware|suse|ubuntu|kubuntu|knoppix|altlinux|webos|maemo|meego|"
        "zenwalk|asplinux|canaima|vector\\s*linux|trisquel|SliTaz|arch|oracle",
        noVersion);
}

void OsMatcherList::add(const QString& name, const QString& pattern, const QString& excludePattern,
                        const QString& fixedVersion)
{
    // Resolves to the base class overload, which takes ownership. It is visible next to this one
    // because of the using declaration in the class.
    add(new OsMatcher(name, pattern, excludePattern, fixedVersion));
}

} // namespace user_agent_http_header_parser
