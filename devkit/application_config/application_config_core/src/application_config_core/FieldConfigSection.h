#pragma once

#include "application_config_core/ConfigSectionBase.h"
#include "application_config_core/SectionFields.h"

// A section whose members are all plain options of a key table: toOpts and
// fromOpts walk the table that the class gives through its static fields().
template <typename Derived>
class FieldConfigSection : public ConfigSectionBase<Derived>
{
public:
    using ConfigSectionBase<Derived>::ConfigSectionBase;

    Opts toOpts() const override
    {
        Opts opts;
        Derived::fields().write(static_cast<const Derived&>(*this), &opts);
        return opts;
    }

    void fromOpts(const Opts& opts) override { Derived::fields().read(static_cast<Derived*>(this), opts); }

    bool operator==(const FieldConfigSection& other) const = default;
};
