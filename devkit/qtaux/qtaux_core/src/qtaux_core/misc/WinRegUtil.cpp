/*
 * Stands in for registry access on a system without one: nothing is stored or looked up, and every
 * call gives a fixed answer. Calls that must find or change something report failure, while
 * deleting a value and enumerating report success, because an absent entry is no error to them.
 * Output pointers are not written, so a caller keeps what it had put there.
 */
#include "qtaux_core/misc/WinRegUtil.h"

#include <QDebug>

#include <cerrno>
#include <cstring>

namespace win_reg_util_cpp {

// The code a registry reports for a key or value that is not there.
constexpr quint32 NotFound = ENOENT;

// ENOSYS is the code for a function the system does not offer, which sets these failures apart
// from the ENOENT of a missing value.
void logNoRegistry(const char* call)
{
    qCritical() << call << WinRegUtil::errorMessage(ENOSYS);
}

} // namespace win_reg_util_cpp

bool WinRegUtil::readString(RootKey, const QString&, const QString&, QString*)
{
    using namespace win_reg_util_cpp;
    // The value pointer stays untouched, so callers must check the result before they use the
    // value.
    qCritical() << "::SHGetValueA(..) failed;" << errorMessage(NotFound);
    return false;
}

QString WinRegUtil::readString(RootKey, const QString& subKey, const QString& valueName, const QString& defaultValue)
{
    qDebug() << "No REG_SZ value found by subKey=" << subKey << ", valueName=" << valueName << ".";
    return defaultValue;
}

bool WinRegUtil::readUInt32(RootKey, const QString&, const QString&, quint32*)
{
    using namespace win_reg_util_cpp;
    qCritical() << "::SHGetValueA(..) failed;" << errorMessage(NotFound);
    return false;
}

quint32 WinRegUtil::readUInt32(RootKey, const QString& subKey, const QString& valueName, quint32 defaultValue)
{
    // Logged at debug level, not as critical, since the caller has a default ready.
    qDebug() << "No REG_DWORD value found by subKey=" << subKey << ", valueName=" << valueName << ".";
    return defaultValue;
}

bool WinRegUtil::writeString(RootKey, const QString&, const QString&, const QString&)
{
    using namespace win_reg_util_cpp;
    logNoRegistry("::SHSetValueA(..) falied;");
    return false;
}

bool WinRegUtil::deleteStringIfAny(RootKey, const QString&, const QString&)
{
    return true;
}

bool WinRegUtil::enumKeys(RootKey, const QString& subKey, QList<QString>*)
{
    qDebug() << "::RegOpenKey(..) failed; No keys found by subKey=" << subKey << ".";
    return true;
}

bool WinRegUtil::enumStringValues(RootKey, const QString& subKey, StringToStringOrderedMap*)
{
    qDebug() << "::RegOpenKey(..) failed; No keys found by subKey=" << subKey << ".";
    return true;
}

bool WinRegUtil::createKey(RootKey, const QString&)
{
    using namespace win_reg_util_cpp;
    logNoRegistry("::RegCreateKey(..) falied;");
    return false;
}

bool WinRegUtil::deleteKey(RootKey, const QString&)
{
    using namespace win_reg_util_cpp;
    logNoRegistry("::SHDeleteKey(..) falied;");
    return false;
}

QString WinRegUtil::snapshot(const QString& key)
{
    return QStringLiteral("Cannot make registry snapshot by key ") + key;
}

QString WinRegUtil::errorMessage(quint32 code)
{
    // The text may sit in a buffer that a later strerror call reuses, so it is copied into a
    // QString before returning. On Linux code 2 gives "Error(2) - No such file or directory" in an
    // English locale.
    const char* text = std::strerror(int(code));
    if (!text || !*text)
        return QStringLiteral("Cannot extract error message by error code: ") + QString::number(code);
    return QStringLiteral("Error(") + QString::number(code) + QStringLiteral(") - ") + QString::fromLocal8Bit(text);
}
