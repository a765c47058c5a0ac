#pragma once

#include <QString>

// The system information part of error and crash reports: the application,
// process, hardware and operating-system facts, the active profiles (without
// secrets) and the recent log text.
class SystemInformationText
{
public:
    static constexpr int kMaxLogBytes = 1048576;

    static QString build();
};
