/*
 * Gives events a default log text, with "[..]" standing for any payload.
 */
#include "model_core/model_events/ModelEvent.h"

QString ModelEvent::toString() const
{
    return m_type.name() + QStringLiteral("[..]");
}
