#pragma once

#include "user_agent_http_header_parser/UserAgentInfo.h"

#include <QString>

// The user-agent parser: three ordered lists of matchers (operating systems,
// robots, browsers) built once per process. Parse on the GUI thread.
namespace user_agent_http_header_parser {

// Longer User-Agent texts are parsed on their first this many characters.
constexpr int maxParsedLength = 1024;

UserAgentInfo parse(const QString& userAgent);

// Builds the lists on the global worker pool and returns at once; a parse
// before the build finished waits for it. Call on the GUI thread: the
// primary screen's DPI is read here for the icons.
void warmUp();

// The icon path of the browser or system whose display text is given
// ("Firefox (115.0)" looks up "Firefox"); empty for an unknown name.
QString browserIconPathByName(const QString& displayText);
QString osIconPathByName(const QString& displayText);

} // namespace user_agent_http_header_parser
