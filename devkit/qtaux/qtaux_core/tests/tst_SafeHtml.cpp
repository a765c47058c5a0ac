/*
 * Checks that foreign HTML is reduced to a small set of tags and attributes, and that the work
 * grows in step with the input. The table rows go through fromEscapedMarkup, which decodes
 * entities, replaces images and then cleans the tags; one slot calls sanitized directly to choose
 * a stricter link policy. The timing slots build long inputs from a prefix, a repeated piece and a
 * suffix and compare the cost at two sizes.
 */
#include "qtaux_core/prime/SafeHtml.h"

#include "GrowthRatio.h"
#include "OcTest.h"

#include <QTest>

// Markup from outside cut down to harmless tags, after decoding markup that
// arrives escaped once and naming its images.
class TestSafeHtml : public QObject
{
    Q_OBJECT

private slots:
    void fromEscapedMarkup_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("escaped bold") << "&lt;b&gt;VIP&lt;/b&gt;"
                                      << "<b>VIP</b>";
        QTest::newRow("plain bold") << "<b>VIP</b>"
                                    << "<b>VIP</b>";
        // The order of decoding shows here: &amp; has to be decoded before the quotes, so that
        // &amp;quot; becomes &quot; and then a plain quotation mark.
        QTest::newRow("entities in order") << "&amp;quot;x&amp;apos;"
                                           << "\"x'";
        // The placeholder stands in for the whole tag, and the address in src does not reach the
        // result. In the next row there is no src, so no placeholder appears.
        QTest::newRow("escaped image") << "a &lt;img class=&quot;i&quot; src=&quot;http://t.example/x.png&quot;&gt; b"
                                       << "a [image] b";
        QTest::newRow("image without source") << "<img alt=\"x\">b"
                                              << "b";
        // The one closing bracket ends all three unfinished starts, and nothing of them may be
        // left in the output.
        QTest::newRow("many starts before one end") << "<img<img<img x>y"
                                                    << "y";
        // Just the tags are removed. The script body stays behind as ordinary text, which no
        // longer runs.
        QTest::newRow("script") << "<script>alert(1)</script>ok"
                                << "alert(1)ok";
        QTest::newRow("iframe") << "<iframe src=\"https://t.example/\">f</iframe>"
                                << "f";
        QTest::newRow("event attribute") << "<span onclick=\"x()\" style=\"y\">s</span>"
                                         << "<span>s</span>";
        // A refused address costs the link its href, but the tag and its text stay.
        QTest::newRow("script link") << "<a href=\"javascript:alert(1)\">x</a>"
                                     << "<a>x</a>";
        QTest::newRow("mail link") << "<a href=\"mailto:a@example.com\">m</a>"
                                   << "<a href=\"mailto:a@example.com\">m</a>";
        // The kept address is written anew: in double quotes, whatever the input used, and with
        // its ampersand escaped once.
        QTest::newRow("web link") << "<a href='https://shop.example/?a=1&amp;b=2'>w</a>"
                                  << "<a href=\"https://shop.example/?a=1&amp;b=2\">w</a>";
        // Tags are also rewritten without inner blanks, and a closing tag is kept even though
        // nothing opened it.
        QTest::newRow("blanks around a closing slash") << "< / b >x"
                                                       << "</b>x";
        QTest::newRow("blanks before a name") << "<\t\n b>x"
                                              << "<b>x";
        QTest::newRow("only blanks") << "<   >x"
                                     << "x";
        QTest::newRow("blanks and a slash only") << "<  /  >x"
                                                 << "x";
        QTest::newRow("font colour") << "<font color=\"#ff0000\" face=\"x\">r</font>"
                                     << "<font color=\"#ff0000\">r</font>";
    }

    void fromEscapedMarkup()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        QCOMPARE(SafeHtml::fromEscapedMarkup(text), shown);
    }

    // Shapes that a backtracking reading of a tag makes quadratic, at 4 and
    // 32 KiB.
    void longMarkupStaysLinear_data()
    {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QString>("repeated");
        QTest::addColumn<QString>("suffix");
        QTest::newRow("one tag of blanks") << "<"
                                           << " "
                                           << ">";
        QTest::newRow("blanks after a slash") << "</"
                                              << " "
                                              << ">";
        QTest::newRow("blanks between attributes") << "<a"
                                                   << " "
                                                   << " href=x>";
        QTest::newRow("many attributes") << "<a"
                                         << " x=\"y\""
                                         << ">";
        QTest::newRow("many tags") << ""
                                   << "<  b>"
                                   << "";
        QTest::newRow("escaped tag of blanks") << "&lt;"
                                               << " "
                                               << "&gt;";
    }

    void longMarkupStaysLinear()
    {
        QFETCH(QString, prefix);
        QFETCH(QString, repeated);
        QFETCH(QString, suffix);
        const auto markup = [&](int factor) {
            // Whole pieces are repeated up to about 4096 characters per factor. The five
            // characters of "<  b>" fit 819 times at factor 1 and 6553 times at factor 8.
            return prefix + repeated.repeated(factor * 4096 / repeated.size()) + suffix;
        };
        // Eight times the input costs about 8 times as much when the reading is linear and about
        // 64 times when it is quadratic. Building the text is part of the measured call, but that
        // is linear too.
        const double ratio = growth_ratio::overEightfoldInput(
            [&](int factor) { SafeHtml::fromEscapedMarkup(markup(factor)); });
        QVERIFY2(ratio < growth_ratio::linearBound, qPrintable(QString::number(ratio)));
    }

    void mailLinksCanBeRefused()
    {
        // The same link keeps its address in the "mail link" row above, so it is the WebOnly
        // argument that removes it here.
        QCOMPARE(SafeHtml::sanitized("<a href=\"mailto:a@example.com\">m</a>", ExternalLinks::WebOnly), "<a>m</a>");
    }
};

OC_TEST_GUILESS_MAIN(TestSafeHtml)
#include "tst_SafeHtml.moc"
