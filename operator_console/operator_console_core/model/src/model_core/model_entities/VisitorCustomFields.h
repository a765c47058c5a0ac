#pragma once

#include "model_core/model_entities/LabelValuePairs.h"

// A visitor's custom fields as the server sends them, as (name, value)
// pairs in the server's order.
class VisitorCustomFields : public model_entities_impl::LabelValuePairs
{
public:
    QString toString() const { return dump(QStringLiteral("VisitorCustomFields")); }
};
