/*
 * Turns plain numbers into checked visitor table columns: the constructor asserts the range,
 * fromInt() takes numbers that may be wrong, and name() looks up the enumerator's name through
 * Qt's meta-object data.
 */
#include "visitor_list_view/impl/VisitorTableColumn.h"

#include "qtaux_core/prime/Assertion.h"

#include <QDebug>

namespace visitor_list_view_impl {

VisitorTableColumn::VisitorTableColumn(int val)
    : m_value(val)
{
    OC_ASSERT(-1 <= val && val <= ColumnsCount);
}

VisitorTableColumn VisitorTableColumn::fromInt(int value)
{
    if (value < AllColumns || value > ColumnsCount) {
        qCritical() << "Trying to create VisitorTableColumn from invalid in value:" << value;
        return LocationColumn;
    }
    return value;
}

QMetaEnum VisitorTableColumn::metaEnum()
{
    return QMetaEnum::fromType<Value>();
}

QString VisitorTableColumn::name() const
{
    return QString::fromLatin1(metaEnum().valueToKey(m_value));
}

} // namespace visitor_list_view_impl
