#pragma once

#include <QString>

// Where the program takes its network proxy from.
class NetworkProxySettingsSource
{
public:
    enum Value
    {
        SystemProxySettings = 0,
        DoNotUseProxy = 1,
        CustomProxySettings = 2
    };

    // Keeps the number as given.
    NetworkProxySettingsSource(int value = SystemProxySettings)
        : m_value(value)
    {
    }

    int value() const { return m_value; }
    // "SystemProxySettings", "DoNotUseProxy" or "CustomProxySettings".
    QString name() const;
    // Any other number is logged and gives SystemProxySettings.
    static NetworkProxySettingsSource fromInt(int value);

    bool operator==(const NetworkProxySettingsSource& other) const = default;

private:
    int m_value;
};
