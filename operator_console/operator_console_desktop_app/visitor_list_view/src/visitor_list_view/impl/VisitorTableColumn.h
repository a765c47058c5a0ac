#pragma once

#include <QMetaEnum>
#include <QObject>
#include <QString>

namespace visitor_list_view_impl {

// One column of the visitor table, or one of the two markers ColumnsCount
// (the number of columns) and AllColumns (no single column).
class VisitorTableColumn
{
    Q_GADGET

public:
    enum Value
    {
        AllColumns = -1,
        LocationColumn = 0,
        LocalTimeColumn = 1,
        IpAddressColumn = 2,
        HostColumn = 3,
        IspColumn = 4,
        ChatStatusColumn = 5,
        HitsColumn = 6,
        DurationColumn = 7,
        CurrentPageColumn = 8,
        CustomFieldsColumn = 9,
        ReferrerColumn = 10,
        BrowserColumn = 11,
        OsColumn = 12,
        UserAgentColumn = 13,
        ColumnsCount = 14
    };
    Q_ENUM(Value)

    // A value outside -1 .. 14 is a programming error (fatal assertion).
    VisitorTableColumn(int value);

    // A value outside -1 .. 14 is logged and gives LocationColumn.
    static VisitorTableColumn fromInt(int value);
    static QMetaEnum metaEnum();

    operator int() const { return m_value; }
    QString name() const;

private:
    int m_value;
};

} // namespace visitor_list_view_impl
