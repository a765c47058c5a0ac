#pragma once

#include <QString>

// Whether a permission was granted.
class ApplicationPermissionStatus
{
public:
    enum Value
    {
        NotDetermined = 0,
        Denied = 1,
        Granted = 2
    };

    ApplicationPermissionStatus(int value)
        : m_value(value)
    {
    }

    int value() const { return m_value; }
    // The table name; for an unknown value, the number (logged).
    QString name() const;

private:
    int m_value;
};
