/*
 * Supplies the headings, labels and option texts for spelling settings in the display language.
 * Each method owns a function-local static table of ten entries, one per language, which is built
 * on the method's first call and kept until the program ends. Later calls only run the lookup
 * through text() and return the result by value. The methods share no state, so they can be called
 * in any order.
 */
#include "impl/SpellCheckerPhrases.h"

#include "internationalization/Tr.h"

namespace spell_checker_impl {

// Every text in every display language but Romanian, which shows the English one.

QString SpellCheckerPhrases::spelling()
{
    // Static, so the strings are put together once, and C++ guards that first initialization when
    // several threads arrive together. A further display language needs an entry in each table
    // here to get its own wording.
    static const Tr tr({{Tr::German, "Rechtschreibung"}, {Tr::English, "Spelling"}, {Tr::Spanish, "Ortografía"},
        {Tr::French, "Orthographe"}, {Tr::Hungarian, "Helyesírás"}, {Tr::Russian, "Орфография"},
        {Tr::Turkish, "Yazım denetimi"}, {Tr::Ukrainian, "Правопис"}, {Tr::Vietnamese, "Chính tả"},
        {Tr::Chinese, "拼写检查"}});
    // Looked up on each call instead of being stored: a static QString would keep the text chosen
    // by the first call, even if the language changed later.
    return tr.text();
}

// The wording is negative in all ten languages, so a control that carries it must read as checking
// off when it is ticked. Turning the phrase positive means inverting the state shown beside it.
QString SpellCheckerPhrases::disableInstantSpellingCheck()
{
    // Russian and Ukrainian say "while typing" where the others say "instant"; the meaning is the
    // same, so the entries need not match word for word.
    static const Tr tr({{Tr::German, "Sofortige Rechtschreibprüfung deaktivieren"},
        {Tr::English, "Disable instant spelling check"},
        {Tr::Spanish, "Desactivar la revisión ortográfica instantánea"},
        {Tr::French, "Désactiver la vérification orthographique instantanée"},
        {Tr::Hungarian, "Azonnali helyesírás-ellenőrzés kikapcsolása"},
        {Tr::Russian, "Отключить проверку орфографии при вводе"},
        {Tr::Turkish, "Anında yazım denetimini devre dışı bırak"},
        {Tr::Ukrainian, "Вимкнути перевірку правопису під час введення"},
        {Tr::Vietnamese, "Tắt kiểm tra chính tả tức thì"}, {Tr::Chinese, "禁用即时拼写检查"}});
    return tr.text();
}

// A bare noun for a heading or label, without a colon; chooseLanguages() is the matching command.
QString SpellCheckerPhrases::languages()
{
    static const Tr tr({{Tr::German, "Sprachen"}, {Tr::English, "Languages"}, {Tr::Spanish, "Idiomas"},
        {Tr::French, "Langues"}, {Tr::Hungarian, "Nyelvek"}, {Tr::Russian, "Языки"}, {Tr::Turkish, "Diller"},
        {Tr::Ukrainian, "Мови"}, {Tr::Vietnamese, "Ngôn ngữ"}, {Tr::Chinese, "语言"}});
    return tr.text();
}

// Worded as an action, unlike languages(). No entry ends in an ellipsis or a colon, so a caller
// that wants one has to add it.
QString SpellCheckerPhrases::chooseLanguages()
{
    static const Tr tr({{Tr::German, "Sprachen auswählen"}, {Tr::English, "Choose Languages"},
        {Tr::Spanish, "Elegir idiomas"}, {Tr::French, "Choisir les langues"},
        {Tr::Hungarian, "Nyelvek kiválasztása"}, {Tr::Russian, "Выбрать языки"}, {Tr::Turkish, "Dilleri seçin"},
        {Tr::Ukrainian, "Вибрати мови"}, {Tr::Vietnamese, "Chọn ngôn ngữ"}, {Tr::Chinese, "选择语言"}});
    return tr.text();
}

// One of three group headings, with suggestOptions() and languageDependentOptions(). English
// writes these in title case and the single options in sentence case.
QString SpellCheckerPhrases::generalOptions()
{
    static const Tr tr({{Tr::German, "Allgemeine Optionen"}, {Tr::English, "General Options"},
        {Tr::Spanish, "Opciones generales"}, {Tr::French, "Options générales"},
        {Tr::Hungarian, "Általános beállítások"}, {Tr::Russian, "Общие параметры"},
        {Tr::Turkish, "Genel seçenekler"}, {Tr::Ukrainian, "Загальні параметри"},
        {Tr::Vietnamese, "Tùy chọn chung"}, {Tr::Chinese, "常规选项"}});
    return tr.text();
}

// The tables hold accented, Cyrillic and Chinese letters in plain narrow literals, so the source
// must keep its encoding; saved in another one, the texts would come out garbled.
QString SpellCheckerPhrases::caseSensitive()
{
    // The Spanish entry is empty: Spanish shows the English text.
    static const Tr tr({{Tr::German, "Groß-/Kleinschreibung beachten"}, {Tr::English, "Case sensitive"},
        {Tr::Spanish, ""}, {Tr::French, "Respecter la casse"},
        {Tr::Hungarian, "Kis- és nagybetűk megkülönböztetése"}, {Tr::Russian, "С учётом регистра"},
        {Tr::Turkish, "Büyük/küçük harfe duyarlı"}, {Tr::Ukrainian, "З урахуванням регістру"},
        {Tr::Vietnamese, "Phân biệt chữ hoa/thường"}, {Tr::Chinese, "区分大小写"}});
    return tr.text();
}

QString SpellCheckerPhrases::splitHyphenatedWords()
{
    // The French entry has a typographic apostrophe in "d’union", not the ASCII one, so a search
    // typed with the plain character does not find it.
    static const Tr tr({{Tr::German, "Wörter mit Bindestrich trennen"}, {Tr::English, "Split hyphenated words"},
        {Tr::Spanish, "Dividir palabras con guion"}, {Tr::French, "Séparer les mots à trait d’union"},
        {Tr::Hungarian, "Kötőjeles szavak szétválasztása"}, {Tr::Russian, "Разделять слова с дефисом"},
        {Tr::Turkish, "Kısa çizgili sözcükleri ayır"}, {Tr::Ukrainian, "Розділяти слова з дефісом"},
        {Tr::Vietnamese, "Tách các từ có gạch nối"}, {Tr::Chinese, "拆分带连字符的单词"}});
    return tr.text();
}

// German, Hungarian, Russian and Ukrainian speak of possessive endings, because the option
// concerns the ending and not the whole word; the English text leaves that implied.
QString SpellCheckerPhrases::stripPossessives()
{
    static const Tr tr({{Tr::German, "Possessivendungen entfernen"}, {Tr::English, "Strip possessives"},
        {Tr::Spanish, "Quitar posesivos"}, {Tr::French, "Supprimer les possessifs"},
        {Tr::Hungarian, "Birtokos végződések elhagyása"}, {Tr::Russian, "Отбрасывать притяжательные окончания"},
        {Tr::Turkish, "İyelik eklerini çıkar"}, {Tr::Ukrainian, "Відкидати присвійні закінчення"},
        {Tr::Vietnamese, "Bỏ hậu tố sở hữu"}, {Tr::Chinese, "去除所有格"}});
    return tr.text();
}

// Only the label of the setting. Whether the check is on, and whether two words count as repeated,
// is asked through SpellChecker.
QString SpellCheckerPhrases::checkRepeatedWords()
{
    static const Tr tr({{Tr::German, "Wortwiederholungen prüfen"}, {Tr::English, "Check repeated words"},
        {Tr::Spanish, "Comprobar palabras repetidas"}, {Tr::French, "Vérifier les mots répétés"},
        {Tr::Hungarian, "Ismétlődő szavak ellenőrzése"}, {Tr::Russian, "Проверять повторяющиеся слова"},
        {Tr::Turkish, "Tekrarlanan sözcükleri denetle"}, {Tr::Ukrainian, "Перевіряти повторювані слова"},
        {Tr::Vietnamese, "Kiểm tra từ lặp lại"}, {Tr::Chinese, "检查重复单词"}});
    return tr.text();
}

// The sample ASAP stays the same in every language, while the abbreviation for "for example" is
// translated with its own punctuation. It shows the case meant here: no small letter at all.
QString SpellCheckerPhrases::ignoreUpperCaseWords()
{
    static const Tr tr({{Tr::German, "Wörter in Großbuchstaben ignorieren (z. B. ASAP)"},
        {Tr::English, "Ignore upper case words (e.g. ASAP)"},
        {Tr::Spanish, "Ignorar palabras en mayúsculas (p. ej., ASAP)"},
        {Tr::French, "Ignorer les mots en majuscules (p. ex. ASAP)"},
        {Tr::Hungarian, "Nagybetűs szavak kihagyása (pl. ASAP)"},
        {Tr::Russian, "Пропускать слова из прописных букв (напр. ASAP)"},
        {Tr::Turkish, "Büyük harfli sözcükleri yoksay (ör. ASAP)"},
        {Tr::Ukrainian, "Пропускати слова з великих літер (напр. ASAP)"},
        {Tr::Vietnamese, "Bỏ qua từ viết hoa toàn bộ (vd. ASAP)"}, {Tr::Chinese, "忽略全部大写的单词（如 ASAP）"}});
    return tr.text();
}

// Differs from ignoreUpperCaseWords() in that only the first letter is a capital, as in Ameli. The
// two are easy to swap, so a changed translation has to keep saying "begins with a capital" and
// not "in capitals".
QString SpellCheckerPhrases::ignoreCapitalizedWords()
{
    static const Tr tr({{Tr::German, "Wörter mit großem Anfangsbuchstaben ignorieren (z. B. Ameli)"},
        {Tr::English, "Ignore capitalized words (e.g. Ameli)"},
        {Tr::Spanish, "Ignorar palabras que empiezan con mayúscula (p. ej., Ameli)"},
        {Tr::French, "Ignorer les mots commençant par une majuscule (p. ex. Ameli)"},
        {Tr::Hungarian, "Nagy kezdőbetűs szavak kihagyása (pl. Ameli)"},
        {Tr::Russian, "Пропускать слова с прописной буквы (напр. Ameli)"},
        {Tr::Turkish, "Büyük harfle başlayan sözcükleri yoksay (ör. Ameli)"},
        {Tr::Ukrainian, "Пропускати слова з великої літери (напр. Ameli)"},
        {Tr::Vietnamese, "Bỏ qua từ viết hoa chữ cái đầu (vd. Ameli)"},
        {Tr::Chinese, "忽略首字母大写的单词（如 Ameli）"}});
    return tr.text();
}

// The sample PrintScreen has a second capital inside the word, which sets it apart from Ameli,
// with one at the start, and from ASAP, with nothing but capitals.
QString SpellCheckerPhrases::ignoreMixedCase()
{
    static const Tr tr({{Tr::German, "Gemischte Groß-/Kleinschreibung ignorieren (z. B. PrintScreen)"},
        {Tr::English, "Ignore mixed case (e.g. PrintScreen)"},
        {Tr::Spanish, "Ignorar mayúsculas y minúsculas mezcladas (p. ej., PrintScreen)"},
        {Tr::French, "Ignorer la casse mixte (p. ex. PrintScreen)"},
        {Tr::Hungarian, "Vegyes kis- és nagybetűs szavak kihagyása (pl. PrintScreen)"},
        {Tr::Russian, "Пропускать слова со смешанным регистром (напр. PrintScreen)"},
        {Tr::Turkish, "Karışık büyük/küçük harfleri yoksay (ör. PrintScreen)"},
        {Tr::Ukrainian, "Пропускати слова зі змішаним регістром (напр. PrintScreen)"},
        {Tr::Vietnamese, "Bỏ qua từ viết hoa xen kẽ (vd. PrintScreen)"},
        {Tr::Chinese, "忽略大小写混合的单词（如 PrintScreen）"}});
    return tr.text();
}

// Meant are words that contain digits, as Win98 joins the letters Win to the digits 98; most
// translations say so more plainly than the English text.
QString SpellCheckerPhrases::ignoreMixedDigits()
{
    static const Tr tr({{Tr::German, "Wörter mit Ziffern ignorieren (z. B. Win98)"},
        {Tr::English, "Ignore mixed digits (e.g. Win98)"},
        {Tr::Spanish, "Ignorar palabras con números (p. ej., Win98)"},
        {Tr::French, "Ignorer les mots contenant des chiffres (p. ex. Win98)"},
        {Tr::Hungarian, "Számjegyet tartalmazó szavak kihagyása (pl. Win98)"},
        {Tr::Russian, "Пропускать слова с цифрами (напр. Win98)"},
        {Tr::Turkish, "Rakam içeren sözcükleri yoksay (ör. Win98)"},
        {Tr::Ukrainian, "Пропускати слова з цифрами (напр. Win98)"},
        {Tr::Vietnamese, "Bỏ qua từ có chữ số (vd. Win98)"}, {Tr::Chinese, "忽略包含数字的单词（如 Win98）"}});
    return tr.text();
}

// A heading, not a command: the other languages say "options for suggestions", so a new
// translation should not take the English "Suggest" as an imperative.
QString SpellCheckerPhrases::suggestOptions()
{
    static const Tr tr({{Tr::German, "Vorschlagsoptionen"}, {Tr::English, "Suggest Options"},
        {Tr::Spanish, "Opciones de sugerencias"}, {Tr::French, "Options de suggestion"},
        {Tr::Hungarian, "Javaslati beállítások"}, {Tr::Russian, "Параметры предложений"},
        {Tr::Turkish, "Öneri seçenekleri"}, {Tr::Ukrainian, "Параметри пропозицій"},
        {Tr::Vietnamese, "Tùy chọn gợi ý"}, {Tr::Chinese, "建议选项"}});
    return tr.text();
}

// About what is offered as a correction, namely writing one word as separate words. splitWords()
// and splitHyphenatedWords() are about taking words apart, so the texts are not interchangeable.
QString SpellCheckerPhrases::suggestSplitWords()
{
    static const Tr tr({{Tr::German, "Getrennte Schreibung vorschlagen"}, {Tr::English, "Suggest split words"},
        {Tr::Spanish, "Sugerir palabras separadas"}, {Tr::French, "Suggérer des mots séparés"},
        {Tr::Hungarian, "Különírt szavak javaslata"}, {Tr::Russian, "Предлагать раздельное написание"},
        {Tr::Turkish, "Ayrı yazılan sözcükler öner"}, {Tr::Ukrainian, "Пропонувати роздільне написання"},
        {Tr::Vietnamese, "Gợi ý tách từ"}, {Tr::Chinese, "建议拆分单词"}});
    return tr.text();
}

// The one phrase here that brings its own colon, so it suits a label in front of a value and the
// caller must not append another.
QString SpellCheckerPhrases::maxWordsInSuggestionList()
{
    // The colon follows each language's typography: French puts a space before it and Chinese uses
    // the full-width sign. That is why it belongs to the entries and is not added in code.
    static const Tr tr({{Tr::German, "Max. Wörter in der Vorschlagsliste:"},
        {Tr::English, "Max words in suggestion list:"},
        {Tr::Spanish, "Máximo de palabras en la lista de sugerencias:"},
        {Tr::French, "Nombre max. de mots dans la liste de suggestions :"},
        {Tr::Hungarian, "Javaslatlista szavainak max. száma:"}, {Tr::Russian, "Макс. слов в списке предложений:"},
        {Tr::Turkish, "Öneri listesindeki en fazla sözcük:"}, {Tr::Ukrainian, "Макс. слів у списку пропозицій:"},
        {Tr::Vietnamese, "Số từ tối đa trong danh sách gợi ý:"}, {Tr::Chinese, "建议列表中的最大单词数："}});
    return tr.text();
}

// Heading for options tied to certain languages; the three phrases after it name those languages
// in brackets.
QString SpellCheckerPhrases::languageDependentOptions()
{
    static const Tr tr({{Tr::German, "Sprachabhängige Optionen"}, {Tr::English, "Language Dependent Options"},
        {Tr::Spanish, "Opciones según el idioma"}, {Tr::French, "Options propres à la langue"},
        {Tr::Hungarian, "Nyelvfüggő beállítások"}, {Tr::Russian, "Параметры, зависящие от языка"},
        {Tr::Turkish, "Dile bağlı seçenekler"}, {Tr::Ukrainian, "Параметри, що залежать від мови"},
        {Tr::Vietnamese, "Tùy chọn theo ngôn ngữ"}, {Tr::Chinese, "语言相关选项"}});
    return tr.text();
}

// The bracketed language names are part of the text and translated in each entry, so a change to
// the languages covered means editing all ten.
QString SpellCheckerPhrases::splitContractedWords()
{
    static const Tr tr({{Tr::German, "Zusammengezogene Wörter trennen (Französisch, Italienisch)"},
        {Tr::English, "Split contracted words (French, Italian)"},
        {Tr::Spanish, "Dividir palabras contraídas (francés, italiano)"},
        {Tr::French, "Séparer les mots élidés (français, italien)"},
        {Tr::Hungarian, "Összevont szavak szétválasztása (francia, olasz)"},
        {Tr::Russian, "Разделять слитные формы (французский, итальянский)"},
        {Tr::Turkish, "Kaynaşmış sözcükleri ayır (Fransızca, İtalyanca)"},
        {Tr::Ukrainian, "Розділяти злиті форми (французька, італійська)"},
        {Tr::Vietnamese, "Tách từ rút gọn (tiếng Pháp, tiếng Ý)"}, {Tr::Chinese, "拆分缩合词（法语、意大利语）"}});
    return tr.text();
}

// The English text says only "Split words"; the other nine entries say compound words, which is
// the sense to keep when translating. German, Finnish and Danish are named in each entry.
QString SpellCheckerPhrases::splitWords()
{
    static const Tr tr({{Tr::German, "Zusammengesetzte Wörter trennen (Deutsch, Finnisch, Dänisch)"},
        {Tr::English, "Split words (German, Finnish, Danish)"},
        {Tr::Spanish, "Dividir palabras compuestas (alemán, finés, danés)"},
        {Tr::French, "Séparer les mots composés (allemand, finnois, danois)"},
        {Tr::Hungarian, "Összetett szavak szétválasztása (német, finn, dán)"},
        {Tr::Russian, "Разделять составные слова (немецкий, финский, датский)"},
        {Tr::Turkish, "Birleşik sözcükleri ayır (Almanca, Fince, Danca)"},
        {Tr::Ukrainian, "Розділяти складні слова (німецька, фінська, данська)"},
        {Tr::Vietnamese, "Tách từ ghép (tiếng Đức, tiếng Phần Lan, tiếng Đan Mạch)"},
        {Tr::Chinese, "拆分复合词（德语、芬兰语、丹麦语）"}});
    return tr.text();
}

// Names English alone in its brackets, in contrast to the two phrases before it, which list
// several languages.
QString SpellCheckerPhrases::suggestPhonetic()
{
    static const Tr tr({{Tr::German, "Phonetische Vorschläge (Englisch)"}, {Tr::English, "Suggest phonetic (English)"},
        {Tr::Spanish, "Sugerencias fonéticas (inglés)"}, {Tr::French, "Suggestions phonétiques (anglais)"},
        {Tr::Hungarian, "Hangzás szerinti javaslatok (angol)"}, {Tr::Russian, "Фонетические предложения (английский)"},
        {Tr::Turkish, "Sesçil öneriler (İngilizce)"}, {Tr::Ukrainian, "Фонетичні пропозиції (англійська)"},
        {Tr::Vietnamese, "Gợi ý theo phát âm (tiếng Anh)"}, {Tr::Chinese, "语音建议（英语）"}});
    return tr.text();
}

} // namespace spell_checker_impl
