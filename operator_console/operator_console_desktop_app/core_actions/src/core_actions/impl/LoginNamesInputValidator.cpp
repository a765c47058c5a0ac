/*
 * Checks account and login names as they are entered and offers a corrected form. The base class
 * judges the length first; only text that passes goes through the character check, which builds
 * the lower-case replacement.
 */
#include "core_actions/impl/LoginNamesInputValidator.h"

#include <QStringList>

namespace core_actions_impl {

namespace login_names_input_validator_cpp {

    const char kColor[] = "#ff0000";

    // Expects a character already in lower case: "A" itself would be refused, so validate()
    // converts first.
    bool isAllowed(QChar lowerCase)
    {
        const char16_t c = lowerCase.unicode();
        return (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') || c == u'_' || c == u'-';
    }

} // namespace login_names_input_validator_cpp

LoginNamesInputValidator::LoginNamesInputValidator(QObject* parent)
    : AbstractInputValidator(1, 20, parent)
{
}

InputValidationResult LoginNamesInputValidator::validate(const QString& text) const
{
    using namespace login_names_input_validator_cpp;
    const InputValidationResult lengthResult = AbstractInputValidator::validate(text);
    // Text over 20 characters is offered back cut to its first 20, with the base class's message;
    // its characters are not checked in this pass.
    if (!lengthResult.isValid())
        return InputValidationResult(false, text.left(maxLength()), lengthResult.message(), QLatin1String(kColor));
    QString replacement;
    QStringList messages;
    // "Anna" is valid with the replacement "anna"; "Anna B" is invalid, and its replacement
    // "annab" drops the space.
    for (const QChar character : text) {
        const QChar lowerCase = character.toLower();
        if (isAllowed(lowerCase))
            replacement += lowerCase;
        else
            messages.append(QStringLiteral("Use only Latin letters and numbers, '_' or '-'."));
    }
    // Only the first message is shown however many characters were refused; value(0) gives an
    // empty string when there is none.
    return InputValidationResult(messages.isEmpty(), replacement, messages.value(0), QLatin1String(kColor));
}

QString LoginNamesInputValidator::hint() const
{
    return QStringLiteral("Names in login credentials must be unique, from ") + QString::number(minLength())
        + QStringLiteral(" to ") + QString::number(maxLength())
        + QStringLiteral(" characters long, contain only Latin letters and numbers, '_' or '-'.");
}

} // namespace core_actions_impl
