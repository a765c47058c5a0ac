#pragma once

#include <QObject>
#include <QString>

class LiveUpdateConfig;

namespace operator_console_app_impl {

// Hands the live-update service what it checks for: the program, its version
// and platform, the update address, the intervals and the accounts of all
// profiles, at once and again whenever a profile is created, changed or
// deleted. Keeps no state of its own.
class LiveUpdateConfigurator : public QObject
{
public:
    explicit LiveUpdateConfigurator(QObject* parent);

    // Builds the configuration from the stored settings and hands it over.
    void configure();

    // The configuration as it is built from the stored settings now.
    static LiveUpdateConfig buildConfig();

    // "company:operator1,operator2;company2..." over all profiles, by company
    // login in case-sensitive order, each company's operator logins without
    // duplicates and sorted.
    static QString accounts();
};

} // namespace operator_console_app_impl
