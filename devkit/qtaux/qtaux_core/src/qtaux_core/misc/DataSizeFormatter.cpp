/*
 * Splits the byte count into base-1024 digits, takes the highest nonzero one as the unit and
 * derives up to two decimals from the digit below. For example, 1536 has the digits 1 and 512, and
 * 512 * 100 / 1024 = 50 gives "1.50KB".
 */
#include "qtaux_core/misc/DataSizeFormatter.h"

#include <QDebug>

namespace data_size_formatter_cpp {

constexpr int placeCount = 7;
const char* const units[placeCount] = {"B", "KB", "MB", "GB", "TB", "PB", "EB"};

} // namespace data_size_formatter_cpp

QString DataSizeFormatter::format(qint64 dataSize)
{
    using namespace data_size_formatter_cpp;
    if (dataSize < 0) {
        qCritical() << "Invalid dataSize:" << dataSize;
        dataSize = 0;
    }
    int digits[placeCount] = {};
    qint64 rest = dataSize;
    for (int i = 0; i < placeCount; ++i) {
        digits[i] = static_cast<int>(rest % 1024);
        rest /= 1024;
    }

    int unit = 0;
    for (int i = placeCount - 1; i >= 0; --i) {
        if (digits[i] != 0) {
            unit = i;
            break;
        }
    }
    // 1000 to 1023 of one unit are written as a fraction of the next one.
    if (digits[unit] >= 1000)
        ++unit;

    const int integerPart = digits[unit];
    QString text = QString::number(integerPart);
    if (unit > 0 && integerPart < 100) {
        const int fraction = digits[unit - 1] * 100 / 1024;
        if (integerPart < 10)
            text += QStringLiteral(".%1").arg(fraction, 2, 10, QLatin1Char('0'));
        else
            text += QLatin1Char('.') + QString::number(fraction / 10);
    }
    return text + QLatin1String(units[unit]);
}
