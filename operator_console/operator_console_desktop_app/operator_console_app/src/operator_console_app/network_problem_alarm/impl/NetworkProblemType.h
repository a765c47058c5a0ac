#pragma once

#include <QString>

namespace operator_console_app_impl {

// How badly a main window's connection is failing: 0 no problem, 1 logged in
// but the channel is not streaming, 2 neither steadily offline nor logged in.
// A larger value is a worse problem.
class NetworkProblemType
{
public:
    enum Value
    {
        NoProblem = 0,
        UnstableChannel = 1,
        NotOnline = 2
    };

    constexpr NetworkProblemType(int value = NoProblem)
        : m_value(value)
    {
    }

    constexpr int value() const { return m_value; }
    // The fixed name; another value is logged and named by its number.
    QString name() const;

    constexpr bool operator==(const NetworkProblemType& other) const { return m_value == other.m_value; }
    constexpr bool operator!=(const NetworkProblemType& other) const { return m_value != other.m_value; }

private:
    qint32 m_value;
};

} // namespace operator_console_app_impl
