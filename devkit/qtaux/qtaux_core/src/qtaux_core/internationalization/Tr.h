#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <initializer_list>
#include <utility>

// One translated phrase: a table of texts by display language. Lookups yield
// the current display language's text, else the English one, else a shared
// empty text. Phrase functions are written with OC_PHRASE below.
class Tr
{
public:
    enum LanguageId : qint32
    {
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

    // UTF-8 texts named by language code; a language left out (null) gets the
    // English text.
    struct Texts
    {
        const char* de = nullptr;
        const char* en = nullptr;
        const char* es = nullptr;
        const char* fr = nullptr;
        const char* hu = nullptr;
        const char* ro = nullptr;
        const char* ru = nullptr;
        const char* tr = nullptr;
        const char* uk = nullptr;
        const char* vi = nullptr;
        const char* zh = nullptr;
    };

    explicit Tr(const QMap<LanguageId, QString>& texts);
    explicit Tr(const Texts& texts);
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

// Defines the phrase function `const QString& Class::name()`, which yields its
// text in the current display language. The texts follow as designated
// initializers of Tr::Texts, in the order of its fields:
//
//     OC_PHRASE(CommonPhrases, cancel, .de = "Abbrechen", .en = "Cancel", .fr = "Annuler")
#define OC_PHRASE(Class, name, ...)                 \
    const QString& Class::name()                    \
    {                                               \
        static const Tr tr(Tr::Texts{__VA_ARGS__}); \
        return tr.text();                           \
    }
