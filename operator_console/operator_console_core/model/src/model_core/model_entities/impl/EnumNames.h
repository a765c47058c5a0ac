#pragma once

#include <QString>

#include <span>

namespace model_entities_impl {

// One named value of a closed vocabulary of the model.
struct EnumName
{
    int value;
    const char* name;
};

using EnumNames = std::span<const EnumName>;

// The name of value in names; an unknown value is logged and named by its
// number.
QString nameOfValue(int value, EnumNames names);

// True when names holds value.
bool hasValue(int value, EnumNames names);

// value when names holds it; otherwise logs logText with the number and
// returns fallback.
int checkedValue(int value, EnumNames names, int fallback, const char* logText);

// The value named name (whole, case-sensitive, first match); otherwise logs
// the name and returns fallback.
int valueOfName(const QString& name, EnumNames names, int fallback);

} // namespace model_entities_impl
