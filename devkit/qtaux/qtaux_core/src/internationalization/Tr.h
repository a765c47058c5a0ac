#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <initializer_list>
#include <utility>

// One translated phrase: a table of texts by display language. Lookups yield
// the current display language's text, else the English one, else a shared
// empty text. Phrase functions keep one Tr in a function-local static:
//
//     const QString& CommonPhrases::cancel()
//     {
//         static const Tr tr({{Tr::German, "Abbrechen"}, {Tr::English, "Cancel"}});
//         return tr.text();
//     }
class Tr
{
public:
    enum LanguageId : qint32 {
        German = 0,
        English = 1,
        Spanish = 2,
        French = 3,
        Hungarian = 4,
        Romanian = 5,
        Russian = 6,
        Turkish = 7,
        Ukrainian = 8,
        Vietnamese = 9,
        Chinese = 10,
    };

    explicit Tr(const QMap<LanguageId, QString>& texts);
    // UTF-8 texts; a later pair for the same language replaces an earlier one.
    Tr(std::initializer_list<std::pair<LanguageId, const char*>> pairs);

    // Valid as long as this phrase object lives.
    const QString& text() const;
    operator QString() const { return text(); }

    static void setLanguage(LanguageId languageId);
    static LanguageId language();

    static QString toLanguageCode(LanguageId languageId);
    static LanguageId toLanguageId(const QString& languageCode);
    static QString toLanguageName(LanguageId languageId);
    static QList<LanguageId> allLanguageIds();

private:
    QMap<LanguageId, QString> m_texts;
};
