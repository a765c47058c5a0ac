/*
 * Checks that a text's length lies within inclusive bounds and words the outcome for the user in
 * several languages. The constructor fixes the bounds, validate() tests a text against them and
 * picks the matching phrase, and hint() states both bounds up front without needing a text. The
 * phrases carry numbered placeholders that are filled with the bounds at the moment of use, so the
 * numbers shown are the ones tested.
 */
#include "qtaux_core/input_validators/AbstractInputValidator.h"

#include "qtaux_core/internationalization/Tr.h"
#include "qtaux_core/prime/Assertion.h"

namespace abstract_input_validator_cpp {

// Goes into every result that validate() builds here, accepted texts included.
const QString errorColor = QStringLiteral("#ff0000");

// Every translation needs %1, which validate() replaces with the minimum length.
QString tooShortPhrase()
{
    return Tr({
        {Tr::German, "Muss mindestens %1 Zeichen enthalten"},
        {Tr::English, "Must be at least %1 characters"},
        {Tr::Spanish, "Debe tener al menos %1 caracteres"},
        {Tr::French, "Doit contenir au moins %1 caractères"},
        {Tr::Hungarian, "Legalább %1 karakterből kell állnia"},
        {Tr::Romanian, "Trebuie să aibă cel puțin %1 caractere"},
        {Tr::Russian, "Должно быть не менее %1 символов"},
        {Tr::Turkish, "En az %1 karakter olmalıdır"},
        {Tr::Ukrainian, "Має бути не менше %1 символів"},
        {Tr::Chinese, "必须至少包含%1个字符"},
    });
}

// Here %1 stands for the maximum length, so this phrase and the one for short texts take different
// bounds under the same placeholder.
QString tooLongPhrase()
{
    return Tr({
        {Tr::German, "Darf höchstens %1 Zeichen lang sein"},
        {Tr::English, "Must be max %1 characters long"},
        {Tr::Spanish, "Debe tener como máximo %1 caracteres"},
        {Tr::French, "Doit contenir au maximum %1 caractères"},
        {Tr::Hungarian, "Legfeljebb %1 karakter hosszú lehet"},
        {Tr::Romanian, "Trebuie să aibă maximum %1 caractere"},
        {Tr::Russian, "Должно быть не более %1 символов"},
        {Tr::Turkish, "En fazla %1 karakter uzunluğunda olmalıdır"},
        {Tr::Ukrainian, "Має бути максимум %1 символів"},
        {Tr::Chinese, "最多包含%1个字符"},
    });
}

// %1 is the minimum and %2 the maximum in every language. A translation may place them in another
// order in its sentence, but must not swap their numbers.
QString hintPhrase()
{
    return Tr({
        {Tr::German, "Das Feld muss zwischen %1 und %2 Zeichen lang sein"},
        {Tr::English, "Field must be between %1 and %2 characters long"},
        {Tr::Spanish, "El campo debe tener entre %1 y %2 caracteres"},
        {Tr::French, "Le champ doit contenir entre %1 et %2 caractères"},
        {Tr::Hungarian, "A mező hossza %1 és %2 karakter között kell legyen"},
        {Tr::Romanian, "Câmpul trebuie să aibă între %1 și %2 de caractere"},
        {Tr::Russian, "Поле должно иметь длину от %1 до %2 символов"},
        {Tr::Turkish, "Alanın uzunluğu %1 ile %2 karakter arasında olmalıdır"},
        {Tr::Ukrainian, "Поле має мати довжину від %1 до %2 символів"},
        {Tr::Chinese, "字段长度必须介于 %1 到 %2 个字符之间"},
    });
}

} // namespace abstract_input_validator_cpp

AbstractInputValidator::AbstractInputValidator(int minLength, int maxLength, QObject* parent)
    : QObject(parent)
    , m_minLength(minLength)
    , m_maxLength(maxLength)
{
    // A minimum of 0 is allowed and lets an empty text pass.
    OC_ASSERT(0 <= m_minLength);
    // Equal bounds demand one exact length. With the bounds reversed no text could pass: for 5 and
    // 3, a text of 4 is too short and a text of 5 is too long.
    OC_ASSERT(m_minLength <= m_maxLength);
}

// Tests the lower bound first and returns at the first failure, so a result carries at most one
// message. The text is handed back unchanged as the replacement text in all three cases; nothing
// is trimmed or cut to fit.
InputValidationResult AbstractInputValidator::validate(const QString& text) const
{
    using namespace abstract_input_validator_cpp;
    // A length equal to the minimum passes. With a minimum of 3, "ab" gives "Must be at least 3
    // characters" in English. A character outside the Basic Multilingual Plane, such as most
    // emoji, counts as two.
    if (text.size() < m_minLength)
        return InputValidationResult(false, text, tooShortPhrase().arg(m_minLength), errorColor);
    if (text.size() > m_maxLength)
        return InputValidationResult(false, text, tooLongPhrase().arg(m_maxLength), errorColor);
    // An accepted text has an empty message but still carries the error colour, so callers must go
    // by isValid() and not by the colour.
    return InputValidationResult(true, text, QString(), errorColor);
}

QString AbstractInputValidator::hint() const
{
    using namespace abstract_input_validator_cpp;
    // Each arg() call fills the lowest-numbered placeholder left, so the minimum must come first:
    // 3 and 20 give "Field must be between 3 and 20 characters long" in English.
    return hintPhrase().arg(m_minLength).arg(m_maxLength);
}
