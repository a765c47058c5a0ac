#pragma once

#include <QtGlobal>

namespace network_core_impl {

// Common head of the two kinds of network unit. A plain class without
// virtual functions: the kind tells which class the unit is; release a unit
// through NetworkUnit::destroy.
class NetworkUnit
{
public:
    enum Kind
    {
        DataFrameKind = 0,
        AckKind = 1,
    };

    int kind() const { return m_kind; }
    qint64 dataFrameId() const { return m_dataFrameId; }

    // Deletes a heap unit as the class its kind names.
    static void destroy(NetworkUnit* unit);

protected:
    NetworkUnit(int kind, qint64 dataFrameId)
        : m_kind(kind)
        , m_dataFrameId(dataFrameId)
    {
    }
    ~NetworkUnit() = default;

    int m_kind;
    qint64 m_dataFrameId;
};

} // namespace network_core_impl
