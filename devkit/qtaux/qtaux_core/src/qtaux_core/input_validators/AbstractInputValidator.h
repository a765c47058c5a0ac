#pragma once

#include <QObject>

#include "qtaux_core/input_validators/InputValidationResult.h"

// Base of the input fields' validators: checks that a text's length (in
// UTF-16 code units) lies between a minimum and a maximum. Derived
// validators call validate() and refine its result.
class AbstractInputValidator : public QObject
{
public:
    // Requires 0 <= minLength <= maxLength.
    AbstractInputValidator(int minLength, int maxLength, QObject* parent = nullptr);

    int minLength() const { return m_minLength; }
    int maxLength() const { return m_maxLength; }

    virtual InputValidationResult validate(const QString& text) const;
    // The allowed length as a sentence for the user.
    virtual QString hint() const;

private:
    int m_minLength = 0;
    int m_maxLength = 0;
};
