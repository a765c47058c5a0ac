#pragma once

#include <QString>

class Operator;

// The operator list's columns and the texts of their titles and cells, for
// every list that shows operators the way the operator list does.
class OperatorColumnTexts
{
public:
    enum Column
    {
        StatusColumn,
        NickNameColumn,
        FullNameColumn,
        DepartmentsColumn,
        EmailAddressColumn,
        RoomsColumn,
        ColumnCount
    };

    static QString columnTitle(int column);
    // "Online", "Offline", "Away", or the number.
    static QString statusText(const Operator& op);
    // The departments separated by commas.
    static QString departmentsText(const Operator& op);
};
