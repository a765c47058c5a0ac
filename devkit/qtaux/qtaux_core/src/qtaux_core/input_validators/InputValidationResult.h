#pragma once

#include <QString>

// What a validator says about an input field's text: whether it is
// acceptable, the text the field should hold, and a message with its colour.
class InputValidationResult
{
public:
    InputValidationResult() = default;
    InputValidationResult(bool isValid, const QString& autoreplaceText, const QString& message, const QString& color);

    bool isValid() const { return m_isValid; }
    const QString& autoreplaceText() const { return m_autoreplaceText; }
    const QString& message() const { return m_message; }
    const QString& color() const { return m_color; }

    QString toString() const;

private:
    bool m_isValid = false;
    QString m_autoreplaceText;
    QString m_message;
    QString m_color;
};
