/*
 * Lays the weights end to end as ranges of numbers and picks the index whose range holds a random
 * draw. Index 0 is also returned for an empty or weightless list, so callers need to check
 * lbfSum() first.
 */
#include "network_profile/impl/LbfMath.h"

#include <QDebug>
#include <QRandomGenerator>

namespace network_profile_impl {

void LbfMath::addLbf(int lbf)
{
    m_lbfList.append(qMax(lbf, 0));
}

qint64 LbfMath::lbfSum() const
{
    qint64 sum = 0;
    for (int lbf : m_lbfList)
        sum += lbf;
    return sum;
}

int LbfMath::selectChatWebIndexByRandomAndLbf() const
{
    if (m_lbfList.isEmpty()) {
        qCritical() << "m_lbfList.isEmpty(). Must never enter here.";
        return 0;
    }
    const qint64 sum = lbfSum();
    if (sum == 0) {
        qCritical() << "Must never enter here.";
        return 0;
    }
    // bounded() excludes its limit, so the draw is at most sum * 1000 - 1 and falls within a
    // range.
    return selectChatWebIndexByDraw(QRandomGenerator::global()->bounded(sum * 1000));
}

int LbfMath::selectChatWebIndexByDraw(qint64 draw) const
{
    qint64 lowerBound = 0;
    for (int i = 0; i < m_lbfList.size(); ++i) {
        // Weights 1 and 3 cover 0 to 999 and 1000 to 3999.
        const qint64 upperBound = lowerBound + qint64(m_lbfList.at(i)) * 1000;
        if (draw >= lowerBound && draw < upperBound)
            return i;
        lowerBound = upperBound;
    }
    qCritical() << "Must never enter here.";
    return 0;
}

} // namespace network_profile_impl
