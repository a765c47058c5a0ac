#pragma once

#include "qtaux_core/input_validators/AbstractInputValidator.h"

namespace core_actions_impl {

// Tells, while the operator types, which characters and lengths a name in
// login credentials may have: 1 to 20 of Latin letters, digits, "_" and "-".
class LoginNamesInputValidator : public AbstractInputValidator
{
public:
    explicit LoginNamesInputValidator(QObject* parent);

    InputValidationResult validate(const QString& text) const override;
    QString hint() const override;
};

} // namespace core_actions_impl
