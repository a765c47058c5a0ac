/*
 * Gives each known problem value its fixed text.
 */
#include "operator_console_app/network_problem_alarm/impl/NetworkProblemType.h"

#include <QDebug>

namespace operator_console_app_impl {

QString NetworkProblemType::name() const
{
    switch (m_value) {
    case NoProblem:
        return QStringLiteral("NoProblem");
    case UnstableChannel:
        return QStringLiteral("UnstableChannel");
    case NotOnline:
        return QStringLiteral("NotOnline");
    }
    // Reached for a value outside the enumeration, which the constructor accepts unchecked: 7
    // gives "7".
    qCritical().noquote() << "Unhandled case:" << m_value;
    return QString::number(m_value);
}

} // namespace operator_console_app_impl
