#pragma once

#include <QtGlobal>

// The 48-bit linear congruential generator of java.util.Random: the same seed
// gives exactly the same sequences as in Java.
class JavaRandom
{
public:
    // Seeded with the current time in milliseconds since the epoch.
    JavaRandom();
    explicit JavaRandom(qint64 seed);

    // Only the low 48 bits of the seed count. Discards a waiting Gaussian.
    void setSeed(qint64 seed);

    // The top bits (1..32) of the next state.
    quint32 next(int bits);

    qint32 nextInt();
    // A value from 0 towards bound, exclusive: 0..bound-1, or bound+1..0
    // for a negative bound. A bound of 0 gives 0.
    qint32 nextInt(qint32 bound);
    qint64 nextLong();
    bool nextBoolean();
    float nextFloat();
    double nextDouble();
    double nextGaussian();

private:
    quint64 m_seed = 0;
    double m_nextNextGaussian = 0.0;
    bool m_haveNextNextGaussian = false;
};
