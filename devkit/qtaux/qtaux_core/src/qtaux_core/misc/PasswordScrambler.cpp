/*
 * Shifts each UTF-16 unit by an offset from a seeded number stream and writes the sum in base 36
 * behind its digit count, then reverses the whole. unscrambleString() undoes these steps and needs
 * the same OC_SCRAMBLER_SEED.
 */
#include "qtaux_core/misc/PasswordScrambler.h"

#include <QList>

#include <cstdlib>

#include "qtaux_core/misc/impl/JavaRandom.h"
#include "qtaux_core/prime/Scalars.h"
#include "qtaux_core/prime/StringUtil.h"

#ifndef OC_SCRAMBLER_SEED
#error "OC_SCRAMBLER_SEED must come from the build settings"
#endif

namespace password_scrambler_cpp {

// The offsets 0..65535 of the first count positions.
QList<int> keyStream(qsizetype count)
{
    QList<int> offsets;
    offsets.reserve(count);
    JavaRandom random(0);
    // The key is 32 bits wide; a wider setting contributes its low 32 bits.
    qint32 runningKey = static_cast<qint32>(static_cast<quint32>(OC_SCRAMBLER_SEED));
    for (qsizetype i = 0; i < count; ++i) {
        random.setSeed(runningKey);
        runningKey = random.nextInt();
        // Taking the remainder first keeps abs() away from the smallest int, which has no positive
        // counterpart.
        offsets.append(std::abs(runningKey % 65536));
    }
    return offsets;
}

bool isAlphanumeric(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= '0' && u <= '9') || (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z');
}

} // namespace password_scrambler_cpp

QString scrambleString(const QString& text)
{
    using namespace password_scrambler_cpp;
    const QList<int> offsets = keyStream(text.size());
    QString result;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // With offset 1000, "A" gives 65 + 1000 = 1065, "tl" in base 36, stored as "2tl". The
        // largest sum, 131070, has four digits, so the count always fits one character.
        const QString digits = QString::number(text[i].unicode() + offsets[i], 36);
        result += QString::number(digits.size(), 36) + digits;
    }
    return StringUtil::reversed(result);
}

QString unscrambleString(const QString& scrambled)
{
    using namespace password_scrambler_cpp;
    // Keeps signs and spaces away from the number parsing below. Malformed input gives an empty
    // text, as does empty input.
    for (const QChar c : scrambled) {
        if (!isAlphanumeric(c))
            return QString();
    }
    const QString text = StringUtil::reversed(scrambled);
    // Each character takes at least two positions.
    const QList<int> offsets = keyStream((text.size() + 1) / 2);
    QString result;
    qsizetype position = 0;
    qsizetype index = 0;
    while (position < text.size()) {
        qint32 digitCount = 0;
        if (!Scalars::toInt32(text.mid(position, 1), &digitCount, 36))
            return QString();
        ++position;
        qint32 value = 0;
        if (digitCount == 0 || !Scalars::toInt32(text.mid(position, digitCount), &value, 36))
            return QString();
        position += digitCount;
        // Reverses the shift: "2tl" gives 1065 - 1000 = 65, "A". The mask keeps any difference
        // within 16 bits.
        result.append(QChar(static_cast<char16_t>((value - offsets[index]) & 0xffff)));
        ++index;
    }
    return result;
}
