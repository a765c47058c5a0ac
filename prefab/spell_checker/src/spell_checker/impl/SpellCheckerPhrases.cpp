#include "spell_checker/impl/SpellCheckerPhrases.h"

#include "qtaux_core/internationalization/Tr.h"

namespace spell_checker_impl {

// Every text in every display language but Romanian, which shows the English one.

OC_PHRASE(SpellCheckerPhrases, spelling, .de = "Rechtschreibung", .en = "Spelling", .es = "Ortografía",
          .fr = "Orthographe", .hu = "Helyesírás", .ru = "Орфография", .tr = "Yazım denetimi", .uk = "Правопис",
          .vi = "Chính tả", .zh = "拼写检查")
OC_PHRASE(SpellCheckerPhrases, disableInstantSpellingCheck, .de = "Sofortige Rechtschreibprüfung deaktivieren",
          .en = "Disable instant spelling check", .es = "Desactivar la revisión ortográfica instantánea",
          .fr = "Désactiver la vérification orthographique instantanée",
          .hu = "Azonnali helyesírás-ellenőrzés kikapcsolása", .ru = "Отключить проверку орфографии при вводе",
          .tr = "Anında yazım denetimini devre dışı bırak", .uk = "Вимкнути перевірку правопису під час введення",
          .vi = "Tắt kiểm tra chính tả tức thì", .zh = "禁用即时拼写检查")
OC_PHRASE(SpellCheckerPhrases, languages, .de = "Sprachen", .en = "Languages", .es = "Idiomas", .fr = "Langues",
          .hu = "Nyelvek", .ru = "Языки", .tr = "Diller", .uk = "Мови", .vi = "Ngôn ngữ", .zh = "语言")
OC_PHRASE(SpellCheckerPhrases, chooseLanguages, .de = "Sprachen auswählen", .en = "Choose Languages",
          .es = "Elegir idiomas", .fr = "Choisir les langues", .hu = "Nyelvek kiválasztása", .ru = "Выбрать языки",
          .tr = "Dilleri seçin", .uk = "Вибрати мови", .vi = "Chọn ngôn ngữ", .zh = "选择语言")
OC_PHRASE(SpellCheckerPhrases, generalOptions, .de = "Allgemeine Optionen", .en = "General Options",
          .es = "Opciones generales", .fr = "Options générales", .hu = "Általános beállítások", .ru = "Общие параметры",
          .tr = "Genel seçenekler", .uk = "Загальні параметри", .vi = "Tùy chọn chung", .zh = "常规选项")

// Spanish shows the English text.
OC_PHRASE(SpellCheckerPhrases, caseSensitive, .de = "Groß-/Kleinschreibung beachten", .en = "Case sensitive",
          .fr = "Respecter la casse", .hu = "Kis- és nagybetűk megkülönböztetése", .ru = "С учётом регистра",
          .tr = "Büyük/küçük harfe duyarlı", .uk = "З урахуванням регістру", .vi = "Phân biệt chữ hoa/thường",
          .zh = "区分大小写")
OC_PHRASE(SpellCheckerPhrases, splitHyphenatedWords, .de = "Wörter mit Bindestrich trennen",
          .en = "Split hyphenated words", .es = "Dividir palabras con guion", .fr = "Séparer les mots à trait d’union",
          .hu = "Kötőjeles szavak szétválasztása", .ru = "Разделять слова с дефисом",
          .tr = "Kısa çizgili sözcükleri ayır", .uk = "Розділяти слова з дефісом", .vi = "Tách các từ có gạch nối",
          .zh = "拆分带连字符的单词")
OC_PHRASE(SpellCheckerPhrases, stripPossessives, .de = "Possessivendungen entfernen", .en = "Strip possessives",
          .es = "Quitar posesivos", .fr = "Supprimer les possessifs", .hu = "Birtokos végződések elhagyása",
          .ru = "Отбрасывать притяжательные окончания", .tr = "İyelik eklerini çıkar",
          .uk = "Відкидати присвійні закінчення", .vi = "Bỏ hậu tố sở hữu", .zh = "去除所有格")
OC_PHRASE(SpellCheckerPhrases, checkRepeatedWords, .de = "Wortwiederholungen prüfen", .en = "Check repeated words",
          .es = "Comprobar palabras repetidas", .fr = "Vérifier les mots répétés", .hu = "Ismétlődő szavak ellenőrzése",
          .ru = "Проверять повторяющиеся слова", .tr = "Tekrarlanan sözcükleri denetle",
          .uk = "Перевіряти повторювані слова", .vi = "Kiểm tra từ lặp lại", .zh = "检查重复单词")
OC_PHRASE(SpellCheckerPhrases, ignoreUpperCaseWords, .de = "Wörter in Großbuchstaben ignorieren (z. B. ASAP)",
          .en = "Ignore upper case words (e.g. ASAP)", .es = "Ignorar palabras en mayúsculas (p. ej., ASAP)",
          .fr = "Ignorer les mots en majuscules (p. ex. ASAP)", .hu = "Nagybetűs szavak kihagyása (pl. ASAP)",
          .ru = "Пропускать слова из прописных букв (напр. ASAP)", .tr = "Büyük harfli sözcükleri yoksay (ör. ASAP)",
          .uk = "Пропускати слова з великих літер (напр. ASAP)", .vi = "Bỏ qua từ viết hoa toàn bộ (vd. ASAP)",
          .zh = "忽略全部大写的单词（如 ASAP）")
OC_PHRASE(SpellCheckerPhrases, ignoreCapitalizedWords,
          .de = "Wörter mit großem Anfangsbuchstaben ignorieren (z. B. Ameli)",
          .en = "Ignore capitalized words (e.g. Ameli)",
          .es = "Ignorar palabras que empiezan con mayúscula (p. ej., Ameli)",
          .fr = "Ignorer les mots commençant par une majuscule (p. ex. Ameli)",
          .hu = "Nagy kezdőbetűs szavak kihagyása (pl. Ameli)",
          .ru = "Пропускать слова с прописной буквы (напр. Ameli)",
          .tr = "Büyük harfle başlayan sözcükleri yoksay (ör. Ameli)",
          .uk = "Пропускати слова з великої літери (напр. Ameli)", .vi = "Bỏ qua từ viết hoa chữ cái đầu (vd. Ameli)",
          .zh = "忽略首字母大写的单词（如 Ameli）")
OC_PHRASE(SpellCheckerPhrases, ignoreMixedCase, .de = "Gemischte Groß-/Kleinschreibung ignorieren (z. B. PrintScreen)",
          .en = "Ignore mixed case (e.g. PrintScreen)",
          .es = "Ignorar mayúsculas y minúsculas mezcladas (p. ej., PrintScreen)",
          .fr = "Ignorer la casse mixte (p. ex. PrintScreen)",
          .hu = "Vegyes kis- és nagybetűs szavak kihagyása (pl. PrintScreen)",
          .ru = "Пропускать слова со смешанным регистром (напр. PrintScreen)",
          .tr = "Karışık büyük/küçük harfleri yoksay (ör. PrintScreen)",
          .uk = "Пропускати слова зі змішаним регістром (напр. PrintScreen)",
          .vi = "Bỏ qua từ viết hoa xen kẽ (vd. PrintScreen)", .zh = "忽略大小写混合的单词（如 PrintScreen）")
OC_PHRASE(SpellCheckerPhrases, ignoreMixedDigits, .de = "Wörter mit Ziffern ignorieren (z. B. Win98)",
          .en = "Ignore mixed digits (e.g. Win98)", .es = "Ignorar palabras con números (p. ej., Win98)",
          .fr = "Ignorer les mots contenant des chiffres (p. ex. Win98)",
          .hu = "Számjegyet tartalmazó szavak kihagyása (pl. Win98)", .ru = "Пропускать слова с цифрами (напр. Win98)",
          .tr = "Rakam içeren sözcükleri yoksay (ör. Win98)", .uk = "Пропускати слова з цифрами (напр. Win98)",
          .vi = "Bỏ qua từ có chữ số (vd. Win98)", .zh = "忽略包含数字的单词（如 Win98）")
OC_PHRASE(SpellCheckerPhrases, suggestOptions, .de = "Vorschlagsoptionen", .en = "Suggest Options",
          .es = "Opciones de sugerencias", .fr = "Options de suggestion", .hu = "Javaslati beállítások",
          .ru = "Параметры предложений", .tr = "Öneri seçenekleri", .uk = "Параметри пропозицій",
          .vi = "Tùy chọn gợi ý", .zh = "建议选项")
OC_PHRASE(SpellCheckerPhrases, suggestSplitWords, .de = "Getrennte Schreibung vorschlagen", .en = "Suggest split words",
          .es = "Sugerir palabras separadas", .fr = "Suggérer des mots séparés", .hu = "Különírt szavak javaslata",
          .ru = "Предлагать раздельное написание", .tr = "Ayrı yazılan sözcükler öner",
          .uk = "Пропонувати роздільне написання", .vi = "Gợi ý tách từ", .zh = "建议拆分单词")
OC_PHRASE(SpellCheckerPhrases, maxWordsInSuggestionList, .de = "Max. Wörter in der Vorschlagsliste:",
          .en = "Max words in suggestion list:", .es = "Máximo de palabras en la lista de sugerencias:",
          .fr = "Nombre max. de mots dans la liste de suggestions :", .hu = "Javaslatlista szavainak max. száma:",
          .ru = "Макс. слов в списке предложений:", .tr = "Öneri listesindeki en fazla sözcük:",
          .uk = "Макс. слів у списку пропозицій:", .vi = "Số từ tối đa trong danh sách gợi ý:", .zh = "建议列表中的最大单词数：")
OC_PHRASE(SpellCheckerPhrases, languageDependentOptions, .de = "Sprachabhängige Optionen",
          .en = "Language Dependent Options", .es = "Opciones según el idioma", .fr = "Options propres à la langue",
          .hu = "Nyelvfüggő beállítások", .ru = "Параметры, зависящие от языка", .tr = "Dile bağlı seçenekler",
          .uk = "Параметри, що залежать від мови", .vi = "Tùy chọn theo ngôn ngữ", .zh = "语言相关选项")
OC_PHRASE(SpellCheckerPhrases, splitContractedWords, .de = "Zusammengezogene Wörter trennen (Französisch, Italienisch)",
          .en = "Split contracted words (French, Italian)", .es = "Dividir palabras contraídas (francés, italiano)",
          .fr = "Séparer les mots élidés (français, italien)", .hu = "Összevont szavak szétválasztása (francia, olasz)",
          .ru = "Разделять слитные формы (французский, итальянский)",
          .tr = "Kaynaşmış sözcükleri ayır (Fransızca, İtalyanca)",
          .uk = "Розділяти злиті форми (французька, італійська)", .vi = "Tách từ rút gọn (tiếng Pháp, tiếng Ý)",
          .zh = "拆分缩合词（法语、意大利语）")
OC_PHRASE(SpellCheckerPhrases, splitWords, .de = "Zusammengesetzte Wörter trennen (Deutsch, Finnisch, Dänisch)",
          .en = "Split words (German, Finnish, Danish)", .es = "Dividir palabras compuestas (alemán, finés, danés)",
          .fr = "Séparer les mots composés (allemand, finnois, danois)",
          .hu = "Összetett szavak szétválasztása (német, finn, dán)",
          .ru = "Разделять составные слова (немецкий, финский, датский)",
          .tr = "Birleşik sözcükleri ayır (Almanca, Fince, Danca)",
          .uk = "Розділяти складні слова (німецька, фінська, данська)",
          .vi = "Tách từ ghép (tiếng Đức, tiếng Phần Lan, tiếng Đan Mạch)", .zh = "拆分复合词（德语、芬兰语、丹麦语）")
OC_PHRASE(SpellCheckerPhrases, suggestPhonetic, .de = "Phonetische Vorschläge (Englisch)",
          .en = "Suggest phonetic (English)", .es = "Sugerencias fonéticas (inglés)",
          .fr = "Suggestions phonétiques (anglais)", .hu = "Hangzás szerinti javaslatok (angol)",
          .ru = "Фонетические предложения (английский)", .tr = "Sesçil öneriler (İngilizce)",
          .uk = "Фонетичні пропозиції (англійська)", .vi = "Gợi ý theo phát âm (tiếng Anh)", .zh = "语音建议（英语）")

OC_PHRASE(SpellCheckerPhrases, userDictionaryNotSaved,
          .de = "Das Wort gilt nur für diese Sitzung: Das Benutzerwörterbuch konnte nicht in %1 gespeichert werden.",
          .en = "The word is known for this session only: the user dictionary could not be saved to %1.",
          .es = "La palabra solo se conoce en esta sesión: no se pudo guardar el diccionario de usuario en %1.",
          .fr = "Le mot n’est connu que pour cette session : le dictionnaire personnel n’a pas pu être enregistré "
                "dans %1.",
          .hu = "A szó csak ebben a munkamenetben ismert: a felhasználói szótárt nem sikerült menteni ide: %1.",
          .ru = "Слово известно только в этом сеансе: не удалось сохранить пользовательский словарь в %1.",
          .tr = "Sözcük yalnızca bu oturumda biliniyor: kullanıcı sözlüğü %1 konumuna kaydedilemedi.",
          .uk = "Слово відоме лише в цьому сеансі: не вдалося зберегти словник користувача в %1.",
          .vi = "Từ này chỉ được ghi nhận trong phiên này: không thể lưu từ điển người dùng vào %1.",
          .zh = "该词仅在本次会话中有效：无法将用户词典保存到 %1。")

} // namespace spell_checker_impl
