/*
 * Checks words and proposes corrections through the Hunspell library, converting between QString
 * and the dictionary's own encoding. The constructor opens the files first and then picks the
 * codec from the encoding that Hunspell reports. If either step fails, m_hunspell or m_codec stays
 * null, and both lookups test the two before any work.
 */
#include "spell_checker/impl/HunspellDictionary.h"

#include <hunspell.hxx>

#include <QDebug>
#include <QFileInfo>
#include <QTextCodec>

#include <string>
#include <utility>

namespace spell_checker_impl {

namespace hunspell_dictionary_cpp {

    bool isReadableFile(const QString& path)
    {
        const QFileInfo info(path);
        return info.isFile() && info.isReadable();
    }

} // namespace hunspell_dictionary_cpp

HunspellDictionary::HunspellDictionary(const DictionaryKey& key)
    : Dictionary(key)
    , m_caseSensitive(key.caseSensitive())
{
    const QString& affPath = key.info().additionalFilePathName();
    const QString& dicPath = key.info().dictFilePathName();
    // Hunspell reports neither a missing nor an unreadable file: it builds an empty dictionary.
    if (!hunspell_dictionary_cpp::isReadableFile(affPath) || !hunspell_dictionary_cpp::isReadableFile(dicPath)) {
        qCritical() << "Can't create Hunspell instance" << affPath << dicPath;
        // Leaving early keeps both pointers null, which marks the dictionary as failed; no
        // exception reaches the task that builds it.
        return;
    }
    try {
        // The temporary byte arrays live until the end of this full expression, so the path
        // pointers stay valid throughout the Hunspell constructor.
        m_hunspell = std::make_unique<Hunspell>(affPath.toLocal8Bit().constData(), dicPath.toLocal8Bit().constData());
    } catch (...) {
        qCritical() << "Can't create Hunspell instance";
        return;
    }
    // Must follow the creation of m_hunspell, because the encoding is read from it.
    const QString codecName = getCodecName();
    if (!codecName.isEmpty())
        m_codec = QTextCodec::codecForName(codecName.toLatin1());
}

// Defined here because the header only forward-declares Hunspell, and unique_ptr needs the full
// type to delete it.
HunspellDictionary::~HunspellDictionary() = default;

QString HunspellDictionary::getCodecName() const
{
    if (!m_hunspell)
        return QString();
    // Pairs the encoding name as Hunspell gives it, in capitals, with the name passed to Qt. A new
    // encoding needs a line here, or its dictionaries accept nothing.
    static const std::pair<const char*, const char*> kCodecNames[] = {
        {"ISO8859-1", "ISO 8859-1"},
        {"UTF-8", "UTF-8"},
        {"KOI8-R", "KOI8-R"},
        {"ISO8859-15", "ISO 8859-15"},
        {"ISO8859-14", "ISO 8859-14"},
        {"ISO8859-13", "ISO 8859-13"},
        {"ISO8859-2", "ISO 8859-2"},
        {"ISO8859-7", "ISO 8859-7"},
        {"MICROSOFT-CP1251", "Windows-1251"},
        {"TIS620-2533", "TIS-620"},
    };
    // Capitals make the match independent of case: "microsoft-cp1251" finds "MICROSOFT-CP1251" and
    // gives "Windows-1251".
    const QString encoding = QString::fromStdString(m_hunspell->get_dict_encoding()).toUpper();
    for (const auto& [hunspellName, qtName] : kCodecNames) {
        if (encoding == QLatin1String(hunspellName))
            return QString::fromLatin1(qtName);
    }
    qCritical().noquote() << "Unsupported dictionary encoding: encoding - " + encoding;
    return QString();
}

bool HunspellDictionary::isCorrect(const QString& word)
{
    if (!m_hunspell || m_codec == nullptr)
        return false;
    QString text = m_caseSensitive ? word : word.toUpper();
    if (key().info().name() == QLatin1String("Romanian")) {
        text.replace(QChar(0x0163), QChar(0x021B));
        text.replace(QChar(0x015F), QChar(0x0219));
    }
    return m_hunspell->spell(m_codec->fromUnicode(text).toStdString());
}

QStringList HunspellDictionary::suggestions(const QString& word)
{
    // The word is passed in its own case, whatever the case flag says.
    QStringList result;
    if (!m_hunspell || m_codec == nullptr)
        return result;
    for (const std::string& suggestion : m_hunspell->suggest(m_codec->fromUnicode(word).toStdString()))
        result.append(m_codec->toUnicode(suggestion.data(), int(suggestion.size())));
    return result;
}

} // namespace spell_checker_impl
