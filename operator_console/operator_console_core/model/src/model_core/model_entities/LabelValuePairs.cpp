/*
 * Formats the pairs in insertion order for logs.
 */
#include "model_core/model_entities/LabelValuePairs.h"

#include <QStringList>

namespace model_entities_impl {

QString LabelValuePairs::dump(const QString& className) const
{
    QStringList parts;
    for (const Pair& pair : m_pairs) {
        parts.append(pair.first + QLatin1Char('=') + pair.second);
    }
    // Pairs (a, 1) and (b, 2) give "Name[a=1, b=2]"; no pairs give "Name[]".
    return className + QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

} // namespace model_entities_impl
