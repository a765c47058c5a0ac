#include "chat_server_event_handler/impl/ChatServerEvents.h"
#include "chat_server_event_handler/impl/InvalidArgsLog.h"
#include "model_core/Model.h"
#include "model_core/OperatorPool.h"
#include "model_core/model_entities/Operator.h"
#include "qtaux_core/prime/StringUtil.h"

#include <QDebug>

#include <algorithm>
#include <vector>

namespace chat_server_event_handler_impl {

namespace server_company_state_changed_event_cpp {

    // Reads the operator whose arguments start at first, in the nine-argument
    // layout (number and login on the wire) or the seven-argument one (neither:
    // the number is the hash of the nick name), and appends it to operators.
    bool readOperator(const Args& args, int first, int argsPerOperator, std::vector<Operator>& operators)
    {
        const bool isLong = argsPerOperator == 9;
        int index = first;
        qint64 operatorNumber = 0;
        qint64 operatorSessionId = 0;
        QString login;
        QString nickName;
        QString fullName;
        QString email;
        QString departments;
        int roomCount = 0;
        int presenceStatus = 0;
        if ((isLong && (!args.getInt64(index++, &operatorNumber) || !args.getInt64(index++, &operatorSessionId) || !args.get(index++, &login)))
            || (!isLong && !args.getInt64(index++, &operatorSessionId))) {
            return false;
        }
        if (!args.get(index++, &nickName) || !args.get(index++, &fullName) || !args.get(index++, &email)
            || !args.get(index++, &departments) || !args.getInt32(index++, &roomCount)
            || !args.getInt32(index++, &presenceStatus)) {
            return false;
        }
        if (!isLong) {
            operatorNumber = StringUtil::javaHashCode64(nickName);
        }
        operators.emplace_back(operatorNumber, operatorSessionId, login, nickName, fullName, email, departments, roomCount,
                               OperatorPresenceStatus::fromInt(presenceStatus));
        return true;
    }

} // namespace server_company_state_changed_event_cpp

void ServerCompanyStateChangedEvent::execute()
{
    using namespace server_company_state_changed_event_cpp;
    int operatorCount = 0;
    int argsPerOperator = 0;
    if (!m_args.getInt32(0, &operatorCount) || !m_args.getInt32(1, &argsPerOperator)) {
        logInvalidArgs(m_args);
        return;
    }
    if (argsPerOperator != 9 && argsPerOperator != 7) {
        qCritical() << "Wrong numberOfArgumentsPerOperator=" << argsPerOperator;
        return;
    }
    // Operators read before a malformed group are still applied.
    std::vector<Operator> operators;
    // No more operators than the arguments can hold.
    operators.reserve(std::max(0, std::min(operatorCount, (m_args.size() - 2) / argsPerOperator + 1)));
    for (int i = 0; i < operatorCount; ++i) {
        if (!readOperator(m_args, 2 + i * argsPerOperator, argsPerOperator, operators)) {
            logInvalidArgs(m_args);
            break;
        }
    }
    QList<Operator*> operatorPointers;
    operatorPointers.reserve(qsizetype(operators.size()));
    for (Operator& one : operators) {
        operatorPointers.append(&one);
    }
    m_pModel->operatorPool()->setOperators(operatorPointers);
}

} // namespace chat_server_event_handler_impl
