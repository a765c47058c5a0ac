#include "network_core/impl/DataFrame.h"

#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_core/time/WallClock.h"

#include <charconv>

namespace network_core_impl {

namespace data_frame_cpp {

    qint64 nextDataFrameId()
    {
        static qint64 counter = WallClock::nowMillis();
        return ++counter;
    }

    // The command name and transaction id of an operator login, with the rest
    // (logins, password, presence) hidden.
    QString maskedNetworkString(const QString& networkString)
    {
        if (!DataFrame::isOperatorLogin(networkString))
            return networkString;
        const QStringList words = networkString.split(QLatin1Char(' '));
        return words.mid(0, 2).join(QLatin1Char(' ')) + QStringLiteral(" ******");
    }

    // Appends number in decimal, as QString::number writes it, without a
    // text of its own.
    void appendDecimal(QString& text, qint64 number)
    {
        char digits[24];
        const char* const end = std::to_chars(digits, digits + sizeof(digits), number).ptr;
        text += QLatin1String(digits, end - digits);
    }

} // namespace data_frame_cpp

DataFrame::DataFrame(const QString& networkString)
    : NetworkUnit(DataFrameKind, data_frame_cpp::nextDataFrameId())
    , m_networkString(networkString)
{
}

DataFrame::DataFrame(qint64 dataFrameId, const QString& networkString, bool isSynchronized)
    : NetworkUnit(DataFrameKind, dataFrameId)
    , m_networkString(networkString)
    , m_isSynchronized(isSynchronized)
{
}

QString DataFrame::head() const
{
    return QString::number(m_dataFrameId) + QLatin1Char(' ') + m_networkString;
}

int DataFrame::checksum() const
{
    return StringUtil::javaHashCode(head());
}

QString DataFrame::toUnitString() const
{
    return head() + QLatin1Char(' ') + QString::number(checksum());
}

bool DataFrame::isOperatorLogin(const QString& networkString)
{
    // The first word is the command name.
    const QLatin1String name("OPLOGIN");
    return networkString.startsWith(name)
        && (networkString.size() == name.size() || networkString.at(name.size()) == QLatin1Char(' '));
}

QString DataFrame::toString() const
{
    using namespace data_frame_cpp;
    // Built in one buffer: the network string may be long and is copied once.
    const QString networkString = maskedNetworkString(m_networkString);
    QString text;
    text.reserve(networkString.size() + 128);
    text += QLatin1String("DataFrame[m_dataFrameId=");
    appendDecimal(text, m_dataFrameId);
    text += QLatin1String(", m_networkString=\"");
    text += networkString;
    text += QLatin1String("\", m_isSynchronized=");
    text += m_isSynchronized ? QLatin1String("true") : QLatin1String("false");
    text += QLatin1String(", m_sendCounter=");
    appendDecimal(text, m_sendCounter);
    text += QLatin1String(", m_lastSendAttemptTimeMillis=");
    appendDecimal(text, m_lastSendAttemptTimeMillis);
    text += QLatin1Char(']');
    return text;
}

} // namespace network_core_impl
