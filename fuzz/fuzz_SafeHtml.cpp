// Markup from outside as the sanitizer gets it, straight and escaped once.
// Every tag left in the output must be one of the harmless ones in the form
// the sanitizer writes it, a link's target must be a web or mail address,
// and the time must stay linear in the markup.
#include "FuzzSupport.h"

#include "qtaux_core/prime/SafeHtml.h"

#include <QRegularExpression>

namespace fuzz_safe_html_cpp {

void checkTags(const QString& shown)
{
    static const QRegularExpression tag(QStringLiteral(
                                            R"re(^<(?:/(?:b|i|u|br|font|span|p|a)|b|i|u|br|span|p|font(?: color="#?[A-Za-z0-9]{1,20}")?|a(?: href="(?:https?|mailto):[^"]*")?)>$)re"),
                                        QRegularExpression::CaseInsensitiveOption);
    qsizetype open = shown.indexOf(QLatin1Char('<'));
    while (open >= 0) {
        const qsizetype close = shown.indexOf(QLatin1Char('>'), open);
        if (close < 0 || !tag.match(QStringView(shown).sliced(open, close + 1 - open)).hasMatch())
            fuzz_support::finding("a tag that is not one of the harmless ones");
        open = shown.indexOf(QLatin1Char('<'), close);
    }
}

} // namespace fuzz_safe_html_cpp

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_support::silenceMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = fuzz_support::textOf(data, size);
    fuzz_safe_html_cpp::checkTags(SafeHtml::sanitized(text));
    fuzz_safe_html_cpp::checkTags(SafeHtml::fromEscapedMarkup(text));
    fuzz_support::checkLinear(data, size, 1024, [](const QByteArray& input) {
        SafeHtml::fromEscapedMarkup(QString::fromUtf8(input));
    });
    return 0;
}
