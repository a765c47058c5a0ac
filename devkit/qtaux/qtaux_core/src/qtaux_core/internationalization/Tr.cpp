/*
 * Keeps one process-wide display language and picks each phrase's text by it. The constructors
 * turn their input into a map by language, which text() searches on every call, so a switch
 * through setLanguage() takes effect at the next lookup. The conversions between ids, codes and
 * names all read one constant table. A further language needs an enum value, a table row, a field
 * in Tr::Texts and a pair in mapFromTexts().
 */
#include "qtaux_core/internationalization/Tr.h"

#include <QDebug>

#include <atomic>

namespace tr_cpp {

// Atomic so that threads may look up phrases while another switches the language. Relaxed order is
// enough because no other data is published along with the value.
std::atomic<qint32> currentLanguage{Tr::English};

struct LanguageInfo
{
    QString code;
    QString name;
};

// Built on first use. QMap sorts by key, so walks over the table follow the numbers of the enum,
// not the order of the rows.
const QMap<Tr::LanguageId, LanguageInfo>& languageTable()
{
    static const QMap<Tr::LanguageId, LanguageInfo> table{
        {Tr::German, {QStringLiteral("de"), QString::fromUtf8("Deutsch - German")}},
        {Tr::English, {QStringLiteral("en"), QString::fromUtf8("English")}},
        {Tr::Spanish, {QStringLiteral("es"), QString::fromUtf8("Español - Spanish")}},
        {Tr::French, {QStringLiteral("fr"), QString::fromUtf8("Français - French")}},
        {Tr::Hungarian, {QStringLiteral("hu"), QString::fromUtf8("Magyar - Hungarian")}},
        {Tr::Romanian, {QStringLiteral("ro"), QString::fromUtf8("Română - Romanian")}},
        {Tr::Russian, {QStringLiteral("ru"), QString::fromUtf8("Русский - Russian")}},
        {Tr::Turkish, {QStringLiteral("tr"), QString::fromUtf8("Türkçe - Turkish")}},
        {Tr::Ukrainian, {QStringLiteral("uk"), QString::fromUtf8("Українська - Ukrainian")}},
        {Tr::Vietnamese, {QStringLiteral("vi"), QString::fromUtf8("Tiếng Việt - Vietnamese")}},
        {Tr::Chinese, {QStringLiteral("zh"), QString::fromUtf8("中文 - Chinese")}},
    };
    return table;
}

// Gives text() an object that outlives the call, since it returns a reference.
const QString& emptyText()
{
    static const QString empty;
    return empty;
}

QMap<Tr::LanguageId, QString> mapFromPairs(std::initializer_list<std::pair<Tr::LanguageId, const char*>> pairs)
{
    QMap<Tr::LanguageId, QString> texts;
    for (const auto& pair : pairs)
        texts.insert(pair.first, QString::fromUtf8(pair.second));
    return texts;
}

// The pairs tie each field to its id, so their order here does not matter. Null fields get no
// entry, which leads text() to the English fallback.
QMap<Tr::LanguageId, QString> mapFromTexts(const Tr::Texts& texts)
{
    const std::pair<Tr::LanguageId, const char*> pairs[] = {
        {Tr::German, texts.de},
        {Tr::English, texts.en},
        {Tr::Spanish, texts.es},
        {Tr::French, texts.fr},
        {Tr::Hungarian, texts.hu},
        {Tr::Romanian, texts.ro},
        {Tr::Russian, texts.ru},
        {Tr::Turkish, texts.tr},
        {Tr::Ukrainian, texts.uk},
        {Tr::Chinese, texts.zh},
        {Tr::Vietnamese, texts.vi},
    };
    QMap<Tr::LanguageId, QString> map;
    for (const auto& pair : pairs) {
        if (pair.second)
            map.insert(pair.first, QString::fromUtf8(pair.second));
    }
    return map;
}

} // namespace tr_cpp

Tr::Tr(const QMap<LanguageId, QString>& texts)
    : m_texts(texts)
{
}

Tr::Tr(const Texts& texts)
    : m_texts(tr_cpp::mapFromTexts(texts))
{
}

Tr::Tr(std::initializer_list<std::pair<LanguageId, const char*>> pairs)
    : m_texts(tr_cpp::mapFromPairs(pairs))
{
}

// An empty text counts as missing, just like an absent entry: with de = "" and en = "Cancel",
// German shows "Cancel".
const QString& Tr::text() const
{
    using namespace tr_cpp;
    auto it = m_texts.constFind(language());
    if (it != m_texts.constEnd() && !it->isEmpty())
        return *it;
    it = m_texts.constFind(English);
    if (it != m_texts.constEnd() && !it->isEmpty())
        return *it;
    return emptyText();
}

void Tr::setLanguage(LanguageId languageId)
{
    using namespace tr_cpp;
    currentLanguage.store(languageId, std::memory_order_relaxed);
}

Tr::LanguageId Tr::language()
{
    using namespace tr_cpp;
    return static_cast<LanguageId>(currentLanguage.load(std::memory_order_relaxed));
}

QString Tr::toLanguageCode(LanguageId languageId)
{
    using namespace tr_cpp;
    // value() yields an empty LanguageInfo for an unknown id, so the empty code marks a failed
    // lookup.
    const QString code = languageTable().value(languageId).code;
    if (code.isEmpty()) {
        qCritical() << "Language code not found by languageId:" << QString::number(languageId);
        return QStringLiteral("en");
    }
    return code;
}

// The match is exact and case-sensitive: "de" gives German, while "DE" or "de-AT" is logged and
// gives English.
Tr::LanguageId Tr::toLanguageId(const QString& languageCode)
{
    using namespace tr_cpp;
    const auto& table = languageTable();
    for (auto it = table.cbegin(); it != table.cend(); ++it) {
        if (it->code == languageCode)
            return it.key();
    }
    qCritical() << "LanguageId not found by languageCode:" << languageCode;
    return English;
}

// An unknown id gives an empty name, without a log entry.
QString Tr::toLanguageName(LanguageId languageId)
{
    using namespace tr_cpp;
    return languageTable().value(languageId).name;
}

QList<Tr::LanguageId> Tr::allLanguageIds()
{
    using namespace tr_cpp;
    static const QList<LanguageId> ids = languageTable().keys();
    return ids;
}
