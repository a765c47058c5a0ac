#pragma once

#include <QString>

// A platform permission a feature may need before it runs.
class ApplicationPermissionTarget
{
public:
    enum Value
    {
        Camera = 0,
        Microphone = 1,
        ScreenRecording = 2,
        RemoteControl = 3
    };

    ApplicationPermissionTarget(int value)
        : m_value(value)
    {
    }

    int value() const { return m_value; }
    // The table name; for an unknown value, the number (logged).
    QString name() const;

private:
    int m_value;
};
