/*
 * Produces pseudo-random numbers from a 48-bit state that next() advances; the other draws are
 * built on it, so each one moves the shared sequence on. The number and order of next() calls in a
 * method are part of its result: changing either changes what follows for a given seed. There is
 * no locking.
 */
#include "qtaux_core/misc/impl/JavaRandom.h"

#include <QDateTime>

#include <cmath>
#include <limits>

namespace java_random_cpp {

constexpr quint64 multiplier = 0x5DEECE66DULL;
constexpr quint64 addend = 0xBULL;
constexpr quint64 mask = (quint64(1) << 48) - 1;

} // namespace java_random_cpp

JavaRandom::JavaRandom()
    : JavaRandom(QDateTime::currentMSecsSinceEpoch())
{
}

JavaRandom::JavaRandom(qint64 seed)
{
    setSeed(seed);
}

void JavaRandom::setSeed(qint64 seed)
{
    using namespace java_random_cpp;
    m_seed = (static_cast<quint64>(seed) & mask) ^ multiplier;
    m_haveNextNextGaussian = false;
}

quint32 JavaRandom::next(int bits)
{
    using namespace java_random_cpp;
    // The product may overflow 64 bits without harm: unsigned arithmetic wraps, and the mask keeps
    // only the low 48 bits.
    m_seed = (m_seed * multiplier + addend) & mask;
    return static_cast<quint32>(m_seed >> (48 - bits));
}

qint32 JavaRandom::nextInt()
{
    return static_cast<qint32>(next(32));
}

qint32 JavaRandom::nextInt(qint32 bound)
{
    const bool negative = bound < 0;
    const qint64 magnitude = negative ? -qint64(bound) : qint64(bound);
    qint64 value = 0;
    // True for powers of two and also for 0, which therefore never reaches the modulo below. With
    // bound 8 the result is the top 3 of the 31 bits.
    if ((magnitude & -magnitude) == magnitude) {
        value = (magnitude * qint64(next(31))) >> 31;
    } else {
        qint64 drawn = 0;
        // Draws from the incomplete last block are repeated, or small values would come up more
        // often. For bound 10 that block starts at 2147483640; adding 9 passes 2147483647, so it
        // is rejected.
        do {
            drawn = next(31);
            value = drawn % magnitude;
        } while (drawn - value + (magnitude - 1) > std::numeric_limits<qint32>::max());
    }
    return static_cast<qint32>(negative ? -value : value);
}

qint64 JavaRandom::nextLong()
{
    const qint64 high = static_cast<qint32>(next(32));
    const qint64 low = static_cast<qint32>(next(32));
    // The low half is sign-extended, so a negative one takes 1 from the high half: high 1 and low
    // -1 give 0xFFFFFFFF.
    return static_cast<qint64>((static_cast<quint64>(high) << 32) + static_cast<quint64>(low));
}

bool JavaRandom::nextBoolean()
{
    return next(1) != 0;
}

float JavaRandom::nextFloat()
{
    return static_cast<float>(next(24)) / static_cast<float>(1 << 24);
}

double JavaRandom::nextDouble()
{
    const quint64 high = next(26);
    const quint64 low = next(27);
    return static_cast<double>((high << 27) + low) * 0x1.0p-53;
}

double JavaRandom::nextGaussian()
{
    if (m_haveNextNextGaussian) {
        m_haveNextNextGaussian = false;
        return m_nextNextGaussian;
    }
    double x = 0.0;
    double y = 0.0;
    double s = 0.0;
    // Keeps points inside the unit circle and excludes s = 0, whose logarithm is not finite. Each
    // accepted point yields two values, the second kept for the next call.
    do {
        x = 2 * nextDouble() - 1;
        y = 2 * nextDouble() - 1;
        s = x * x + y * y;
    } while (s >= 1 || s == 0);
    const double factor = std::sqrt(-2 * std::log(s) / s);
    m_nextNextGaussian = y * factor;
    m_haveNextNextGaussian = true;
    return x * factor;
}
