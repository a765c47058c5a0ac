#pragma once

#include "qtaux_core/input_validators/AbstractInputValidator.h"

namespace profile_manager_impl {

// The rules of a profile name: 1 to 32 characters, printable ASCII only, no
// leading, trailing or doubled spaces, nothing that would steer the store's
// key path ("/", "\", "." or ".."), and unique in the settings store with
// letter case ignored. The first rule broken gives the message.
class ProfileNameInputValidator : public AbstractInputValidator
{
public:
    explicit ProfileNameInputValidator(QObject* parent);

    InputValidationResult validate(const QString& text) const override;
    QString hint() const override;

    static QString notPrintableAsciiMessage();
    static QString extraSpacesMessage();
    static QString keyPathMessage();
    static QString alreadyInUseMessage();

private:
    static bool isPrintableAscii(const QString& text);
    static bool hasExtraSpaces(const QString& text);
    static bool steersKeyPath(const QString& text);
};

} // namespace profile_manager_impl
