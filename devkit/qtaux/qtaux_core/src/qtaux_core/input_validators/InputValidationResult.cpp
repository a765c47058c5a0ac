/*
 * Stores a validator's verdict as given and renders it as text through a helper that collects name
 * and value pairs.
 */
#include "qtaux_core/input_validators/InputValidationResult.h"

#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_core/prime/ToStringHelper.h"

// The four values are not checked against each other, so keeping the message in line with the
// verdict is up to the caller.
InputValidationResult::InputValidationResult(bool isValid,
                                             const QString& autoreplaceText,
                                             const QString& message,
                                             const QString& color)
    : m_isValid(isValid)
    , m_autoreplaceText(autoreplaceText)
    , m_message(message)
    , m_color(color)
{
}

QString InputValidationResult::toString() const
{
    // The name is a literal, so renaming the class means changing it here by hand.
    ToStringHelper helper(StringUtil::shortClassNameFromFullMethodName("InputValidationResult::toString"));
    // Fields are listed one by one under their member names; a new field appears in the output
    // only once it gets its own line.
    helper.add("m_isValid", m_isValid);
    helper.add("m_autoreplaceText", m_autoreplaceText);
    helper.add("m_message", m_message);
    helper.add("m_color", m_color);
    return helper.toString();
}
