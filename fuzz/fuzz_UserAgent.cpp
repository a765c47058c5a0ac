// A visitor's User-Agent text, read by the three lists of matchers (systems,
// robots, browsers), in time linear in the part of the text that is parsed.
#include "FuzzSupport.h"

#include "user_agent_http_header_parser/UserAgentHttpHeaderParser.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz_support::silenceMessages();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    user_agent_http_header_parser::parse(QStringLiteral("Mozilla/5.0 (X11; Linux x86_64) Firefox/115.0"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    user_agent_http_header_parser::parse(fuzz_support::textOf(data, size)).toString();
    fuzz_support::checkLinear(data, size, user_agent_http_header_parser::maxParsedLength / 8,
                              [](const QByteArray& input) { user_agent_http_header_parser::parse(QString::fromUtf8(input)); });
    return 0;
}
