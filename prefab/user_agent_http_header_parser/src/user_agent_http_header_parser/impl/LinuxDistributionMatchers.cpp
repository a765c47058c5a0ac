/*
 * Recognises Linux distributions and reads their versions, each with the rule that its texts need.
 * Debian and Ubuntu use the standard number behind the name, while the others have expressions of
 * their own, because their release is a single number, sits in a package suffix or stands further
 * off. Where a table of code names exists, the version is first brought to the form of its keys
 * and then passed to withQuotedCodeName(), which the macOS matcher uses as well.
 */
#include "user_agent_http_header_parser/impl/LinuxDistributionMatchers.h"

namespace user_agent_http_header_parser {

// The key must equal the version text exactly: "20.04" gives 20.04 "Focal Fossa", while "10" would
// miss a "10.0" key. An unlisted or empty version comes back unchanged, so callers need no check
// of their own.
QString withQuotedCodeName(const QString& version, const QHash<QString, QString>& codeNames)
{
    const QString codeName = codeNames.value(version);
    if (codeName.isEmpty())
        return version;
    return version + QStringLiteral(" \"") + codeName + QLatin1Char('"');
}

// Exactly ten characters, none a digit or a semicolon, must stand between the name and the number,
// with one optional blank after them: "ALTLinux-personal/4.0" gives "4.0", but "ALTLinux/4.0"
// gives nothing. The last argument turns the separator clean-up off, so "4_0" stays "4_0".
ALTLinuxMatcher::ALTLinuxMatcher()
    : OsMatcher(QStringLiteral("ALTLinux"), QStringLiteral("altlinux"))
    , m_versionAfterTenCharacters(QStringLiteral("altlinux"), QStringLiteral("[^\\d\\;]{10}\\s{0,1}"),
                                  QStringLiteral("\\d{1,2}[\\.\\_\\s]{1}\\d{1,2}"), false)
{
}

QString ALTLinuxMatcher::version(const QString& userAgent) const
{
    return m_versionAfterTenCharacters.extract(userAgent);
}

// Mint texts may name Debian too; the exclusion leaves them to the Mint matcher. The keys have two
// parts because the standard version pattern never yields a single number.
DebianMatcher::DebianMatcher()
    : OsMatcher(QStringLiteral("Debian"), QStringLiteral("debian"), QStringLiteral("mint"), QString())
    , m_codeNames{{"1.1", "buzz"}, {"1.2", "rex"}, {"1.3", "bo"}, {"2.0", "hamm"}, {"2.1", "slink"}, {"2.2", "potato"}, {"3.0", "woody"}, {"3.1", "sarge"}, {"4.0", "etch"}, {"5.0", "lenny"}, {"6.0", "squeeze"}, {"7.0", "wheezy"}, {"8.0", "jessie"}, {"9.0", "stretch"}, {"10.0", "buster"}, {"11.0", "bullseye"}, {"12.0", "bookworm"}, {"13.0", "trixie"}}
{
}

QString DebianMatcher::version(const QString& userAgent) const
{
    // "Debian/10.0" gives 10.0 "buster"; a point release such as "10.4" is not in the table and
    // stays plain.
    return withQuotedCodeName(baseVersion(userAgent), m_codeNames);
}

// The keys are whole numbers, as the expression captures just the one or two digits behind
// "Fedora/". The standard pattern would find nothing in "Fedora/20".
FedoraMatcher::FedoraMatcher()
    : OsMatcher(QStringLiteral("Fedora"), QStringLiteral("fedora"))
    , m_codeNames{{"1", "Yarrow"}, {"2", "Tettnang"}, {"3", "Heidelberg"}, {"4", "Stentz"}, {"5", "Bordeaux"}, {"6", "Zod"}, {"7", "Moonshine"}, {"8", "Werewolf"}, {"9", "Sulphur"}, {"10", "Cambridge"}, {"11", "Leonidas"}, {"12", "Constantine"}, {"13", "Goddard"}, {"14", "Laughlin"}, {"15", "Lovelock"}, {"16", "Verne"}, {"17", "Beefy Miracle"}, {"18", "Spherical Cow"}, {"19", QStringLiteral(u"Schr\u00f6dinger's Cat")}, {"20", "Heisenbug"}}
    , m_releaseExpression(caseInsensitiveExpression(QStringLiteral("Fedora/(\\d{1,2})")))
{
}

QString FedoraMatcher::version(const QString& userAgent) const
{
    const QRegularExpressionMatch match = firstMatch(m_releaseExpression, userAgent);
    // "Fedora/20" gives 20 "Heisenbug" and "Fedora/21" a plain 21. Without a match the null string
    // passes through the lookup unchanged.
    return withQuotedCodeName(match.hasMatch() ? match.captured(1) : QString(), m_codeNames);
}

// The release is taken from the package suffix and not from the number behind "Mandriva":
// "Mandriva Linux/1.9-1mdv2010.0" gives "2010.0". Four digits are required, a minor part is
// optional.
MandrivaMatcher::MandrivaMatcher()
    : OsMatcher(QStringLiteral("Mandriva"), QStringLiteral("mandriva"))
    , m_releaseExpression(caseInsensitiveExpression(QStringLiteral("(mdv|mib)[^\\d]*(\\d{4}(\\.\\d)?)")))
{
}

QString MandrivaMatcher::version(const QString& userAgent) const
{
    const QRegularExpressionMatch match = firstMatch(m_releaseExpression, userAgent);
    // Group 1 is the suffix word, group 2 the whole release with its minor part.
    return match.hasMatch() ? match.captured(2) : QString();
}

// Up to five characters may stand between the name and the number. The dot is inside group 2, so
// the two groups can be joined as they are.
MintMatcher::MintMatcher()
    : OsMatcher(QStringLiteral("Mint"), QStringLiteral("mint"))
    , m_codeNames{{"2.0", "Barbara"}, {"2.1", "Bea"}, {"2.2", "Bianca"}, {"3.0", "Cassandra"}, {"3.1", "Celena"}, {"4.0", "Daryna"}, {"5.0", "Elyssa"}, {"6.0", "Felicia"}, {"7.0", "Gloria"}, {"8.0", "Helena"}, {"9.0", "Isadora"}, {"10.0", "Julia"}, {"11.0", "Katya"}, {"12.0", "Lisa"}, {"13.0", "Maya"}, {"14.0", "Nadia"}, {"15.0", "Olivia"}, {"16.0", "Petra"}, {"17.0", "Qiana"}, {"17.1", "Rebecca"}, {"17.2", "Rafaela"}, {"17.3", "Rosa"}, {"18.0", "Sarah"}, {"18.1", "Serena"}, {"18.2", "Sonya"}, {"18.3", "Sylvia"}, {"19.0", "Tara"}, {"19.1", "Tessa"}, {"19.2", "Tina"}, {"19.3", "Tricia"}, {"20.0", "Ulyana"}, {"20.1", "Ulyssa"}, {"20.2", "Uma"}}
    , m_releaseExpression(caseInsensitiveExpression(QStringLiteral("mint[^\\d]{0,5}(\\d{1,2})(\\.\\d)?")))
{
}

QString MintMatcher::version(const QString& userAgent) const
{
    const QRegularExpressionMatch match = firstMatch(m_releaseExpression, userAgent);
    if (!match.hasMatch())
        return QString();
    const QString minor = match.captured(2);
    // The keys need a minor part: "Mint/9" is completed to "9.0" and finds "Isadora", while "Mint
    // 17.1" keeps ".1" and finds "Rebecca".
    const QString version = match.captured(1) + (minor.isEmpty() ? QStringLiteral(".0") : minor);
    return withQuotedCodeName(version, m_codeNames);
}

// Reads the number from a package suffix: "Red Hat/3.6-2.el5" gives "5" and not "3.6".
RedHatMatcher::RedHatMatcher()
    : OsMatcher(QStringLiteral("Red Hat"), QStringLiteral("red\\s*hat"))
    , m_releaseExpression(caseInsensitiveExpression(QStringLiteral("el[^\\d]{0,1}(\\d{1,2}([._]\\d)?)")))
{
}

QString RedHatMatcher::version(const QString& userAgent) const
{
    const QRegularExpressionMatch match = firstMatch(m_releaseExpression, userAgent);
    // The separator is kept as written, so "el6_2" gives "6_2".
    return match.hasMatch() ? match.captured(1) : QString();
}

UbuntuMatcher::UbuntuMatcher()
    : OsMatcher(QStringLiteral("Ubuntu"), QStringLiteral("ubuntu"))
    , m_codeNames{{"4.10", "Warty Warthog"}, {"5.04", "Hoary Hedgehog"}, {"5.10", "Breezy Badger"}, {"6.06", "Dapper Drake"}, {"6.10", "Edgy Eft"}, {"7.04", "Feisty Fawn"}, {"7.10", "Gutsy Gibbon"}, {"8.04", "Hardy Heron"}, {"8.10", "Intrepid Ibex"}, {"9.04", "Jaunty Jackalope"}, {"9.10", "Karmic Koala"}, {"10.04", "Lucid Lynx"}, {"10.10", "Maverick Meerkat"}, {"11.04", "Natty Narwhal"}, {"11.10", "Oneiric Ocelot"}, {"12.04", "Precise Pangolin"}, {"12.10", "Quantal Quetzal"}, {"13.04", "Raring Ringtail"}, {"13.10", "Saucy Salamander"}, {"14.04", "Trusty Tahr"}, {"14.10", "Utopic Unicorn"}, {"15.04", "Vivid Vervet"}, {"15.10", "Wily Werewolf"}, {"16.04", "Xenial Xerus"}, {"16.10", "Yakkety Yak"}, {"17.04", "Zesty Zapus"}, {"17.10", "Artful Aardvark"}, {"18.04", "Bionic Beaver"}, {"18.10", "Cosmic Cuttlefish"}, {"19.04", "Disco Dingo"}, {"19.10", "Eoan Ermine"}, {"20.04", "Focal Fossa"}, {"20.10", "Groovy Gorilla"}, {"21.04", "Hirsute Hippo"}, {"21.10", "Impish Indri"}}
{
}

QString UbuntuMatcher::version(const QString& userAgent) const
{
    // The standard pattern stops after two number parts, so "Ubuntu/10.04.1" is looked up as
    // "10.04" and gets "Lucid Lynx". Releases outside the table, such as "22.04", appear without a
    // name.
    return withQuotedCodeName(baseVersion(userAgent), m_codeNames);
}

} // namespace user_agent_http_header_parser
