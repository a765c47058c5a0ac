// Link detection in a chat message: the tokens must cover the text once, in
// order, with every link inside it; a link parser that has read the text's
// earlier candidates must read every candidate as a fresh parser does (each
// start of the first 512 characters, with and without a scheme), and its
// verdict must be the one QUrl gives the whole URL it found, as QUrl's
// verdict on the start it is handed of any text is the one on the whole;
// and the time must stay linear in the text (repeated candidates whose URL
// runs to the end of the text and is turned down among them).
#include "FuzzSupport.h"

#include "qtaux_core/href_tokenizer/HrefTokenizer.h"
#include "qtaux_core/href_tokenizer/impl/UrlParser.h"

#include <QUrl>

namespace fuzz_href_tokenizer_cpp {

void checkCoverage(const QString& text, const QList<HrefToken>& tokens)
{
    int position = 0;
    for (const HrefToken& token : tokens) {
        if (token.startIndex() != position || token.text().isEmpty() || token.endIndex() > text.size()
            || token.text() != QStringView(text).sliced(token.startIndex(), token.text().size())) {
            fuzz_support::finding("the tokens do not cover the text once, in order");
        }
        position = token.endIndex();
    }
    if (position != text.size())
        fuzz_support::finding("the tokens end before the text");
}

bool sameView(QStringView a, QStringView b)
{
    return a.data() == b.data() && a.size() == b.size();
}

bool sameReading(bool resultA, const UrlParser& a, bool resultB, const UrlParser& b)
{
    return resultA == resultB && a.isValid() == b.isValid() && sameView(a.url(), b.url())
        && a.errorString() == b.errorString() && sameView(a.scheme(), b.scheme())
        && sameView(a.userName(), b.userName()) && sameView(a.password(), b.password())
        && sameView(a.host(), b.host()) && sameView(a.port(), b.port()) && sameView(a.path(), b.path())
        && sameView(a.query(), b.query()) && sameView(a.fragment(), b.fragment())
        && a.hasAuthority() == b.hasAuthority();
}

bool qUrlTakes(QStringView text)
{
    return QUrl(text.toString(), QUrl::TolerantMode).isValid();
}

void checkDecisiveStart(QStringView text)
{
    if (qUrlTakes(text.first(UrlParser::decisiveLength(text))) != qUrlTakes(text))
        fuzz_support::finding("QUrl's verdict on the decisive start of a text differs from the one on the whole");
}

void checkVerdict(const UrlParser& parser)
{
    if (parser.isValid() != (!parser.url().isEmpty() && qUrlTakes(parser.url())))
        fuzz_support::finding("a link parser's verdict differs from QUrl's on the whole URL");
}

void checkReuse(const QString& text)
{
    const QString head = text.first(std::min<qsizetype>(text.size(), 512));
    const QStringView whole(head);
    UrlParser reused;
    for (qsizetype start = 0; start < whole.size(); ++start) {
        checkDecisiveStart(whole.sliced(start));
        for (const bool withoutScheme : {false, true}) {
            const bool reusedResult = reused.parse(whole.sliced(start), withoutScheme);
            UrlParser fresh;
            const bool freshResult = fresh.parse(whole.sliced(start), withoutScheme);
            if (!sameReading(reusedResult, reused, freshResult, fresh))
                fuzz_support::finding("a reused link parser reads a candidate unlike a fresh one");
            checkVerdict(fresh);
        }
    }
}

} // namespace fuzz_href_tokenizer_cpp

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    fuzz_support::silenceMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = fuzz_support::textOf(data, size);
    HrefTokenizer tokenizer;
    fuzz_href_tokenizer_cpp::checkCoverage(text, tokenizer.tokenize(text));
    fuzz_href_tokenizer_cpp::checkReuse(text);
    fuzz_support::checkLinear(data, size, 1024, [](const QByteArray& input) {
        HrefTokenizer linearTokenizer;
        linearTokenizer.tokenize(QString::fromUtf8(input));
    });
    return 0;
}
