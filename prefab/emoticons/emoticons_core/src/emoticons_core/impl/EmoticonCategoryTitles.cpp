/*
 * Builds the map from category name to the title shown for it. A title starts as texts per
 * language and is resolved to one plain string on the spot, so the returned map holds finished
 * strings that a later language change does not reach. EmoticonListImpl calls this once in its
 * constructor and passes the titles on to its categories, where they stay fixed for the life of
 * the list. For a category name without an entry QMap::value() gives an empty title, and
 * EmoticonCategoryImpl then shows the name itself.
 */
#include "emoticons_core/impl/EmoticonCategoryTitles.h"

#include "qtaux_core/internationalization/Tr.h"

namespace emoticons_impl {

// The keys must equal the category names of the emoticon table letter for letter, number prefix
// included, or the title is not found. QMap sorts by key, so the order written here has no effect;
// the order of the categories comes from the table rows, where "08-hand-signs" stands second. The
// language is read while the map is built: with Tr::Spanish set, "08-hand-signs" gives "Gestos con
// la mano" and "03-food-and-drink" gives "Food & Drink". Titles in another language need a new
// call after the language was changed.
QMap<QString, QString> emoticonCategoryTitles()
{
    // No title has a Vietnamese text, so Vietnamese shows the English one.
    return {
        {QStringLiteral("01-smiles"),
         Tr({{Tr::German, "Emoji"},
             {Tr::English, "Emoji"},
             {Tr::Spanish, "Emoji"},
             {Tr::French, "Emoji"},
             {Tr::Hungarian, "Emoji"},
             {Tr::Romanian, "Emoji"},
             {Tr::Russian, "Эмодзи"},
             {Tr::Turkish, "Emoji"},
             {Tr::Ukrainian, "Емодзі"},
             {Tr::Chinese, "表情符号"}})
             .text()},
        {QStringLiteral("08-hand-signs"),
         Tr({{Tr::German, "Handzeichen"},
             {Tr::English, "Hand Signs"},
             {Tr::Spanish, "Gestos con la mano"},
             {Tr::French, "Gestes de la main"},
             {Tr::Hungarian, "Kézjelek"},
             {Tr::Romanian, "Semne cu mâna"},
             {Tr::Russian, "Жесты"},
             {Tr::Turkish, "El İşaretleri"},
             {Tr::Ukrainian, "Жести"},
             {Tr::Chinese, "手势"}})
             .text()},
        {QStringLiteral("02-animals-and-nature"),
         Tr({{Tr::German, "Tiere & Natur"},
             {Tr::English, "Animals & Nature"},
             {Tr::Spanish, "Animales y naturaleza"},
             {Tr::French, "Animaux et nature"},
             {Tr::Hungarian, "Állatok és természet"},
             {Tr::Romanian, "Animale și natură"},
             {Tr::Russian, "Животные и природа"},
             {Tr::Turkish, "Hayvanlar ve Doğa"},
             {Tr::Ukrainian, "Тварини та природа"},
             {Tr::Chinese, "动物与自然"}})
             .text()},
        // Only German and Russian have a text of their own; the other
        // languages show the English title.
        {QStringLiteral("03-food-and-drink"),
         Tr({{Tr::German, "Essen & Trinken"}, {Tr::English, "Food & Drink"}, {Tr::Russian, "Еда и напитки"}}).text()},
        {QStringLiteral("04-travel-and-places"),
         Tr({{Tr::German, "Reisen & Orte"},
             {Tr::English, "Travel & Places"},
             {Tr::Spanish, "Viajes y lugares"},
             {Tr::French, "Voyages et lieux"},
             {Tr::Hungarian, "Utazás és helyek"},
             {Tr::Romanian, "Călătorii și locuri"},
             {Tr::Russian, "Путешествия и места"},
             {Tr::Turkish, "Seyahat ve Yerler"},
             {Tr::Ukrainian, "Подорожі та місця"},
             {Tr::Chinese, "旅行与地点"}})
             .text()},
        {QStringLiteral("05-activities"),
         Tr({{Tr::German, "Aktivitäten"},
             {Tr::English, "Activities"},
             {Tr::Spanish, "Actividades"},
             {Tr::French, "Activités"},
             {Tr::Hungarian, "Tevékenységek"},
             {Tr::Romanian, "Activități"},
             {Tr::Russian, "Занятия"},
             {Tr::Turkish, "Etkinlikler"},
             {Tr::Ukrainian, "Заняття"},
             {Tr::Chinese, "活动"}})
             .text()},
        {QStringLiteral("06-objects"),
         Tr({{Tr::German, "Objekte"},
             {Tr::English, "Objects"},
             {Tr::Spanish, "Objetos"},
             {Tr::French, "Objets"},
             {Tr::Hungarian, "Tárgyak"},
             {Tr::Romanian, "Obiecte"},
             {Tr::Russian, "Предметы"},
             {Tr::Turkish, "Nesneler"},
             {Tr::Ukrainian, "Предмети"},
             {Tr::Chinese, "物品"}})
             .text()},
        {QStringLiteral("07-symbols"),
         Tr({{Tr::German, "Symbole"},
             {Tr::English, "Symbols"},
             {Tr::Spanish, "Símbolos"},
             {Tr::French, "Symboles"},
             {Tr::Hungarian, "Szimbólumok"},
             {Tr::Romanian, "Simboluri"},
             {Tr::Russian, "Символы"},
             {Tr::Turkish, "Semboller"},
             {Tr::Ukrainian, "Символи"},
             {Tr::Chinese, "符号"}})
             .text()},
    };
}

} // namespace emoticons_impl
