/*
 * Recognises Android and Android TV in a User-Agent text and works out the release to display. A
 * version written in the text is preferred; failing that, a table from device model codes to
 * releases supplies one. The same table feeds the search pattern, so a model code added there is
 * both recognised and given a version. The TV matcher strips "tv" from the text and leaves the
 * version to a shared Android matcher.
 */
#include "user_agent_http_header_parser/impl/AndroidMatchers.h"

#include <QStringList>

namespace user_agent_http_header_parser {

namespace android_matchers_cpp {

    bool isAsciiLetterOrDigit(QChar c)
    {
        const char16_t u = c.unicode();
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
    }

} // namespace android_matchers_cpp

QString versionOfFirstModelCode(const QString& userAgent, const QHash<QString, QString>& modelVersions)
{
    using namespace android_matchers_cpp;
    qsizetype start = 0;
    const qsizetype length = userAgent.size();
    // Runs one step past the end so that a run reaching the end of the text is looked up too. In
    // "LG-P999" the runs are "LG", which the table lacks, and "P999", which gives "2.2". The
    // lookup is case-sensitive.
    for (qsizetype i = 0; i <= length; ++i) {
        if (i < length && isAsciiLetterOrDigit(userAgent.at(i)))
            continue;
        if (i > start) {
            const QString value = modelVersions.value(userAgent.mid(start, i - start));
            if (!value.isEmpty())
                return value;
        }
        start = i + 1;
    }
    return QString();
}

const QHash<QString, QString>& AndroidMatcher::modelVersions()
{
    // Written by release for easy editing, then inverted once into model to release. A model
    // listed twice would keep the later release.
    static const QHash<QString, QString> table = [] {
        const QList<QPair<QString, QStringList>> byVersion{
            {"1.5", {"MB300"}},
            {"1.6", {"A3232", "X10a"}},
            {"2.1", {"i897", "MB520", "MB511", "MB508"}},
            {"2.2", {"P504", "P925", "VS910", "US760", "P999", "P506", "P505", "LW690", "VM670", "VS660", "PD98120", "A6363", "A3333", "A6366", "A6380", "ADR6325", "P8000", "i857", "i997", "i987", "MB860", "U8800", "ASD1"}},
            {"2.3", {"L75C", "AS695", "LS696", "LS840", "MS695", "VS920", "LG855", "MS840", "L55C", "AS680", "AS855", "LGC800DG", "LGC800VL", "LGE739BK", "C729", "VM701", "MS910", "VS700", "LS855", "PH06130", "A8181", "ADR6300", "A9292", "ADR6400", "U8665", "P9070", "P9060", "i827", "i577", "i717", "i847", "i927", "i777", "i727", "i900", "LT28at", "R800", "MB865", "U8652", "Z990"}},
            {"3.0", {"A501", "M02M", "M01M", "V03B", "PRD09TW"}},
            {"3.1", {"PG09410"}},
            {"3.2", {"S7-312u", "P4100", "i957", "AT105"}},
            {"4.0", {"MS870", "LW770", "LS860", "LS970", "P769", "E970", "LG730", "P870", "VS930", "US730", "VS950", "MS770", "VS840", "P930", "PM36100", "PJ83100", "PH39100", "S510e", "P9090", "P8010", "i437", "i547", "i747", "LT30at", "MB886", "TF101", "SL101"}},
            {"4.1", {"63100", "i317"}},
            {"4.2", {"LGE960"}}};
        QHash<QString, QString> versions;
        for (const auto& [version, models] : byVersion) {
            for (const QString& model : models)
                versions.insert(model, version);
        }
        return versions;
    }();
    return table;
}

QString AndroidMatcher::makePattern()
{
    QString pattern = QStringLiteral("(android");
    // Codes enter the expression unescaped, so one with special characters such as "." or "+"
    // would change what the pattern matches.
    for (auto it = modelVersions().cbegin(); it != modelVersions().cend(); ++it)
        pattern += QLatin1Char('|') + it.key();
    return pattern + QLatin1Char(')');
}

AndroidMatcher::AndroidMatcher()
    : OsMatcher(QStringLiteral("Android"), makePattern(), QStringLiteral("\\stv|gtv|ouya"), QString())
    , m_androidVersion(QStringLiteral("android"))
    , m_windowsExpression(caseInsensitiveExpression(QStringLiteral("Windows")))
    , m_majorOnlyExpression(caseInsensitiveExpression(QStringLiteral("android\\s(\\d{1,2})")))
{
}

bool AndroidMatcher::matches(const QString& userAgent) const
{
    return OsMatcher::matches(userAgent) && !containsMatch(m_windowsExpression, userAgent);
}

QString AndroidMatcher::codeName(const QString& version) const
{
    // The first fitting prefix wins: "4.1.2" gives "Jelly Bean", while "4.3" fits none and gives
    // an empty name. Entries such as "5." end in a dot so that they cover a whole major release.
    static const QList<QPair<QString, QString>> codeNames{
        {"1.0", "Apple Pie"}, {"1.1", "Banana Bread"}, {"1.5", "Cupcake"}, {"1.6", "Donut"}, {"2.0", "Eclair"}, {"2.1", "Eclair"}, {"2.2", "Froyo"}, {"2.3", "Gingerbread"}, {"3.", "Honeycomb"}, {"4.0", "Ice Cream Sandwich"}, {"4.1", "Jelly Bean"}, {"4.2", "Jelly Bean"}, {"4.4", "Kit Kat"}, {"5.", "Lollipop"}, {"6.", "Marshmallow"}, {"7.", "Nougat"}, {"8.", "Oreo"}, {"9.", "Pie"}};
    for (const auto& [prefix, name] : codeNames) {
        if (version.startsWith(prefix))
            return name;
    }
    return QString();
}

QString AndroidMatcher::version(const QString& userAgent) const
{
    QString version = m_androidVersion.extract(userAgent);
    bool majorOnly = false;
    if (version.isEmpty()) {
        version = versionOfFirstModelCode(userAgent, modelVersions());
        const QRegularExpressionMatch match = firstMatch(m_majorOnlyExpression, userAgent);
        // A number written after "android" overrides the release guessed from the model code.
        if (match.hasMatch()) {
            version = match.captured(1);
            majorOnly = true;
        }
    }
    if (version.isEmpty())
        return QString();
    if (majorOnly) {
        // The dot is added to suit the prefixes: "9" is looked up as "9." and gives "9 Pie". "10"
        // finds no name and is returned alone.
        const QString name = codeName(version + QLatin1Char('.'));
        return name.isEmpty() ? version : version + QLatin1Char(' ') + name;
    }
    const QString name = codeName(version);
    if (!name.isEmpty())
        return version + QLatin1Char(' ') + name;
    // Without a code name the last two characters go, so "4.3.1" becomes "4.3" and "10.0" becomes
    // "10". The minimum is needed because chopped must not be asked for more characters than there
    // are.
    return version.chopped(qMin<qsizetype>(2, version.size()));
}

AndroidTVMatcher::AndroidTVMatcher()
    : OsMatcher(QStringLiteral("Android TV"), QStringLiteral("android[\\w\\s\\d.;-]*tv|pov_tv"),
                QStringLiteral("gtv"), QString())
{
    requireWords({QStringLiteral("tv")});
}

const AndroidMatcher* AndroidTVMatcher::androidMatcher()
{
    static const AndroidMatcher matcher;
    return &matcher;
}

QString AndroidTVMatcher::version(const QString& userAgent) const
{
    QString withoutTv = userAgent;
    // Removes each "tv" in any case, turning "AndroidTV 9" into "Android 9", a form the Android
    // expressions can read. Only version is called on the shared matcher, so its own refusal of
    // texts does not matter here.
    withoutTv.remove(QStringLiteral("tv"), Qt::CaseInsensitive);
    return androidMatcher()->version(withoutTv);
}

} // namespace user_agent_http_header_parser
