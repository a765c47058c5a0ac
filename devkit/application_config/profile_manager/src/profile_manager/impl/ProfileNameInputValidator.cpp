/*
 * Judges a candidate profile name by a chain of checks that goes from the text alone to a lookup
 * in the settings store. The base class checks the length first; characters, spaces, key-path
 * parts and uniqueness follow, and the first check that fails returns at once with its own
 * message. The verdict depends on the store as well as on the text, so a name accepted now can be
 * refused later. The messages are static functions, each with a translation table built on first
 * use.
 */
#include "profile_manager/impl/ProfileNameInputValidator.h"

#include "application_config_core/ApplicationConfig.h"
#include "qtaux_core/internationalization/Tr.h"

namespace profile_manager_impl {

namespace profile_name_input_validator_cpp {
    // Goes with every result that validate() builds itself, the accepted one included; a length
    // failure is returned just as the base class made it.
    const QString kProfileNameMessageColor = QStringLiteral("#ff0000");
} // namespace profile_name_input_validator_cpp

// The two numbers are the length limits handed to the base class. hint() reads them back through
// minLength() and maxLength(), so its wording follows a change made here.
ProfileNameInputValidator::ProfileNameInputValidator(QObject* parent)
    : AbstractInputValidator(1, 32, parent)
{
}

// The order of the checks decides which message the user sees. For " a/b" the leading space is
// reported first; the slash gets its message only once the space is gone. Later checks may also
// rely on what earlier ones have ruled out.
InputValidationResult ProfileNameInputValidator::validate(const QString& text) const
{
    using namespace profile_name_input_validator_cpp;
    const InputValidationResult lengthResult = AbstractInputValidator::validate(text);
    if (!lengthResult.isValid())
        return lengthResult;
    // Captures text by reference, which holds because the lambda is used only within this call.
    auto invalid = [&text](const QString& message) { return InputValidationResult(false, text, message, kProfileNameMessageColor); };
    if (!isPrintableAscii(text))
        return invalid(notPrintableAsciiMessage());
    if (hasExtraSpaces(text))
        return invalid(extraSpacesMessage());
    if (steersKeyPath(text))
        return invalid(keyPathMessage());
    // Last, as the only check that needs the store. It makes no exception for a profile being
    // renamed: that profile is in the store too, so its own unchanged name counts as in use.
    if (ApplicationConfig::global()->findProfile(text) != nullptr)
        return invalid(alreadyInUseMessage());
    return InputValidationResult(true, text, QString(), kProfileNameMessageColor);
}

// Goes through UTF-16 units and accepts 32 (space) to 126 (tilde). A tab (9), DEL (127) and "é"
// (233) fail, and so does an emoji, whose surrogate halves both lie far above 126. An empty text
// passes here, as emptiness is a matter of length.
bool ProfileNameInputValidator::isPrintableAscii(const QString& text)
{
    for (const QChar c : text) {
        if (c.unicode() < 32 || c.unicode() > 126)
            return false;
    }
    return true;
}

// Looks for the plain space only, which is enough because isPrintableAscii() has already turned
// away tabs and no-break spaces. "My profile" passes, while "My  profile" with two spaces and a
// lone " " do not.
bool ProfileNameInputValidator::hasExtraSpaces(const QString& text)
{
    const QChar space(QLatin1Char(' '));
    return text.startsWith(space) || text.endsWith(space) || text.contains(QLatin1String("  "));
}

// A slash or backslash is refused anywhere in the name, but dots only when they are the whole
// name: "a/b" and ".." are caught, "v1.2" and "..." are not.
bool ProfileNameInputValidator::steersKeyPath(const QString& text)
{
    return text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('\\')) || text == QLatin1String(".")
        || text == QLatin1String("..");
}

QString ProfileNameInputValidator::hint() const
{
    static const Tr tr({
        {Tr::German, "Der Profilname muss eindeutig und zwischen %1 und %2 Zeichen lang sein und darf nur englische Kleinbuchstaben, Ziffern und die Zeichen - und _ enthalten"},
        {Tr::English, "The profile name must be unique, between %1 and %2 characters long, and contain only lowercase English letters, numbers, and the characters - and _"},
        {Tr::Spanish, "El nombre del perfil debe ser único, tener entre %1 y %2 caracteres y contener solo letras minúsculas inglesas, números y los caracteres - y _"},
        {Tr::French, "Le nom du profil doit être unique, compter entre %1 et %2 caractères et ne contenir que des lettres anglaises minuscules, des chiffres et les caractères - et _"},
        {Tr::Hungarian, "A profilnévnek egyedinek kell lennie, %1 és %2 karakter közötti hosszúságúnak, és csak angol kisbetűket, számokat, valamint a - és _ karaktereket tartalmazhatja"},
        {Tr::Romanian, "Numele profilului trebuie să fie unic, să aibă între %1 și %2 caractere și să conțină doar litere mici englezești, cifre și caracterele - și _"},
        {Tr::Russian, "Имя профиля должно быть уникальным, длиной от %1 до %2 символов и содержать только строчные английские буквы, цифры и символы - и _"},
        {Tr::Turkish, "Profil adı benzersiz olmalı, %1 ile %2 karakter arasında olmalı ve yalnızca küçük İngilizce harfler, rakamlar ve - ile _ karakterlerini içermelidir"},
        {Tr::Ukrainian, "Ім'я профілю має бути унікальним, довжиною від %1 до %2 символів і містити лише малі англійські літери, цифри та символи - і _"},
        {Tr::Vietnamese, "Tên hồ sơ phải là duy nhất, dài từ %1 đến %2 ký tự và chỉ chứa chữ cái tiếng Anh viết thường, chữ số và các ký tự - và _"},
        {Tr::Chinese, "配置文件名称必须唯一，长度在 %1 到 %2 个字符之间，并且只能包含小写英文字母、数字以及字符 - 和 _"},
    });
    // Each arg() call fills the lowest-numbered placeholder left, so %1 becomes 1 and %2 becomes
    // 32. Every translation has to keep %1 for the minimum and %2 for the maximum, whatever its
    // word order.
    return tr.text().arg(minLength()).arg(maxLength());
}

QString ProfileNameInputValidator::notPrintableAsciiMessage()
{
    static const Tr tr({
        {Tr::German, "Verwenden Sie englische Buchstaben, Ziffern und Satzzeichen"},
        {Tr::English, "Use English letters, numbers and punctuation"},
        {Tr::Spanish, "Use letras inglesas, números y signos de puntuación"},
        {Tr::French, "Utilisez des lettres anglaises, des chiffres et des signes de ponctuation"},
        {Tr::Hungarian, "Használjon angol betűket, számokat és írásjeleket"},
        {Tr::Romanian, "Folosiți litere englezești, cifre și semne de punctuație"},
        {Tr::Russian, "Используйте английские буквы, цифры и знаки препинания"},
        {Tr::Turkish, "İngilizce harfler, rakamlar ve noktalama işaretleri kullanın"},
        {Tr::Ukrainian, "Використовуйте англійські літери, цифри та розділові знаки"},
        {Tr::Vietnamese, "Hãy dùng chữ cái tiếng Anh, chữ số và dấu câu"},
        {Tr::Chinese, "请使用英文字母、数字和标点符号"},
    });
    return tr.text();
}

// Can show up in the middle of normal typing: "My " ends with a space until the first letter of
// the next word arrives.
QString ProfileNameInputValidator::extraSpacesMessage()
{
    static const Tr tr({
        {Tr::German, "Entfernen Sie überflüssige Leerzeichen"},
        {Tr::English, "Remove extra spaces"},
        {Tr::Spanish, "Elimine los espacios sobrantes"},
        {Tr::French, "Supprimez les espaces superflus"},
        {Tr::Hungarian, "Távolítsa el a felesleges szóközöket"},
        {Tr::Romanian, "Eliminați spațiile în plus"},
        {Tr::Russian, "Удалите лишние пробелы"},
        {Tr::Turkish, "Fazla boşlukları kaldırın"},
        {Tr::Ukrainian, "Видаліть зайві пробіли"},
        {Tr::Vietnamese, "Hãy xóa các khoảng trắng thừa"},
        {Tr::Chinese, "请删除多余的空格"},
    });
    return tr.text();
}

// Names the same four cases that steersKeyPath() tests, so a change to one needs the same change
// in the other and in every translation.
QString ProfileNameInputValidator::keyPathMessage()
{
    static const Tr tr({
        {Tr::German, "Der Name darf weder \"/\" noch \"\\\" enthalten und nicht \".\" oder \"..\" sein"},
        {Tr::English, "The name must not contain \"/\" or \"\\\" and must not be \".\" or \"..\""},
        {Tr::Spanish, "El nombre no debe contener \"/\" ni \"\\\" ni ser \".\" o \"..\""},
        {Tr::French, "Le nom ne doit contenir ni \"/\" ni \"\\\" et ne doit pas être \".\" ou \"..\""},
        {Tr::Hungarian, "A név nem tartalmazhat \"/\" vagy \"\\\" karaktert, és nem lehet \".\" vagy \"..\""},
        {Tr::Romanian, "Numele nu trebuie să conțină \"/\" sau \"\\\" și nu poate fi \".\" sau \"..\""},
        {Tr::Russian, "Имя не должно содержать \"/\" или \"\\\" и не может быть \".\" или \"..\""},
        {Tr::Turkish, "Ad \"/\" veya \"\\\" içermemeli ve \".\" ya da \"..\" olmamalıdır"},
        {Tr::Ukrainian, "Ім'я не повинно містити \"/\" або \"\\\" і не може бути \".\" або \"..\""},
        {Tr::Vietnamese, "Tên không được chứa \"/\" hoặc \"\\\" và không được là \".\" hay \"..\""},
        {Tr::Chinese, "名称不能包含 \"/\" 或 \"\\\"，也不能是 \".\" 或 \"..\""},
    });
    return tr.text();
}

// The one message here whose cause lies outside the text: it can appear for a name that passed
// before, once another profile has taken it.
QString ProfileNameInputValidator::alreadyInUseMessage()
{
    static const Tr tr({
        {Tr::German, "Dieser Profilname wird bereits verwendet"},
        {Tr::English, "This profile name is already in use"},
        {Tr::Spanish, "Este nombre de perfil ya está en uso"},
        {Tr::French, "Ce nom de profil est déjà utilisé"},
        {Tr::Hungarian, "Ez a profilnév már használatban van"},
        {Tr::Romanian, "Acest nume de profil este deja folosit"},
        {Tr::Russian, "Это имя профиля уже используется"},
        {Tr::Turkish, "Bu profil adı zaten kullanılıyor"},
        {Tr::Ukrainian, "Це ім'я профілю вже використовується"},
        {Tr::Vietnamese, "Tên hồ sơ này đã được sử dụng"},
        {Tr::Chinese, "此配置文件名称已被使用"},
    });
    return tr.text();
}

} // namespace profile_manager_impl
