#pragma once

#include "qtaux_core/prime/StringToStringOrderedMap.h"

#include <QString>

// The named texts of one level of an option tree, in insertion order.
class OptsValues : public StringToStringOrderedMap
{
public:
    // "OptsValues[name=text, ...]"; values with secret names are left out.
    QString toString() const;
};
