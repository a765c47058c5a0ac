#pragma once

#include <QList>

namespace network_profile_impl {

// Weighted draw among candidates by their load-balancing factors.
class LbfMath
{
public:
    // Negative weights count as 0.
    void addLbf(int lbf);
    // Summed in 64 bits, so that large weights cannot overflow.
    qint64 lbfSum() const;
    // Candidate i with probability lbf(i) / sum.
    int selectChatWebIndexByRandomAndLbf() const;
    // The candidate whose range [lower, lower + lbf * 1000) holds draw, for 0 <= draw < sum * 1000.
    int selectChatWebIndexByDraw(qint64 draw) const;

private:
    QList<int> m_lbfList;
};

} // namespace network_profile_impl
