#pragma once

#include "spell_checker/impl/ssce/SsceEngine.h"

#include <QString>
#include <QStringList>

#include <memory>

namespace spell_checker_impl {

// The text's UTF-16 units followed by a 0 unit, unchanged.
std::unique_ptr<SsceChar[]> toSsceText(const QString& text);
// The units before the first 0.
QString fromSsceText(const SsceChar* text);
// The consecutive NUL-terminated strings of a suggestion buffer up to the
// first empty one, never reading past bufferSize units.
QStringList parseSsceSuggestions(const SsceChar* buffer, qint32 bufferSize);
// "(<code>) <name>", or "(<code>) Unknown SSCE Error".
QString ssceErrorText(qint16 code);

} // namespace spell_checker_impl
