// A visitor's referrer as the browser sends it, classified against the table
// of known sites: never a null record, and time linear in the part of the
// referrer that is looked at.
#include "FuzzSupport.h"

#include "referrer_http_header_parser/ReferrerHttpHeaderParser.h"

#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    fuzz_support::silenceMessages();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication application(*argc, *argv);
    referrer_http_header_parser::parse(QStringLiteral("http://www.example.org/?q=warm"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (referrer_http_header_parser::parse(fuzz_support::textOf(data, size)).isNull())
        fuzz_support::finding("a referrer without a record");
    fuzz_support::checkLinear(data, size, referrer_http_header_parser::maxExaminedLength / 8,
                              [](const QByteArray& input) { referrer_http_header_parser::parse(QString::fromUtf8(input)); });
    return 0;
}
