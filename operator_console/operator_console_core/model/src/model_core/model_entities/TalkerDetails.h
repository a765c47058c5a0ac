#pragma once

#include "model_core/model_entities/LabelValuePairs.h"

// Labelled details that the server sends about a room's participant, in
// the server's order.
class TalkerDetails : public model_entities_impl::LabelValuePairs
{
public:
    QString toString() const { return dump(QStringLiteral("TalkerDetails")); }
};
