#pragma once

#include "referrer_http_header_parser/ReferrerInfo.h"

#include <QString>

// Classifies the referrers of visitors against the process-wide table of
// known referring sites. The table is built once: by the warm-up job, or by
// the first call of parse, iconPathByName or iconPathByHost, which waits
// while another thread builds it. Lookups are made from one thread at a time.
namespace referrer_http_header_parser {

// Longest part of a referrer that is looked at; the rest is ignored.
constexpr int maxExaminedLength = 4096;

// Never fails: every referrer, empty or malformed, gives a non-null record.
ReferrerInfo parse(const QString& referrer);
// The icon path of the first source whose display name occurs in the text,
// ignoring case; null when there is none.
QString iconPathByName(const QString& text);
// The icon path of the first source whose host pattern matches the text as it
// stands (no lower-casing); null when there is none or the text is excluded.
QString iconPathByHost(const QString& matchText);
// Queues the building of the table on the global thread pool and returns at
// once. Call it on the GUI thread, which reads the screen's DPI for the icons.
void warmUp();

} // namespace referrer_http_header_parser
