/*
 * Checks that MLabel measures, paints and colours plain text consistently. Much of it guards what
 * the label keeps between calls: layoutCount() and lineCount() show when the text is laid out, and
 * grabbed images show whether a changed label matches a freshly made one. The helpers at the top
 * work out expected sizes from the label's own font, so results don't depend on the machine's
 * fonts. The last test holds two labels side by side, one laying out only the part of the text it
 * shows, and requires the same pixels at many widths.
 */
#include "qtaux_widgets_base/common/MLabel.h"

#include "qtaux_gui/HslFilter.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/Typography.h"
#include "WidgetTestUtil.h"

#include "EventCounter.h"
#include "OcTest.h"
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QSignalSpy>
#include <QTest>
#include <QtMath>

#include <functional>

namespace tst_mlabel_cpp {

// Rounded up as a widget needs whole pixels: a font height of 15.2 gives 16.
int fontHeight(const QWidget& widget)
{
    return qCeil(QFontMetricsF(widget.font()).height());
}

// The width of the text on one line, rounded up so that a label this wide does not cut the last
// glyph.
int advance(const QWidget& widget, const QString& text)
{
    return qCeil(QFontMetricsF(widget.font()).horizontalAdvance(text));
}

// Scans until the first pixel whose red, green and blue all lie within the tolerance; alpha is
// ignored. With a tolerance of 30, a channel of 200 accepts 170 to 230, which leaves room for
// blending at edges. An empty image gives false.
bool hasColour(const QImage& image, const QColor& colour, int tolerance)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (qAbs(c.red() - colour.red()) <= tolerance && qAbs(c.green() - colour.green()) <= tolerance
                && qAbs(c.blue() - colour.blue()) <= tolerance)
                return true;
        }
    }
    return false;
}

// What a label is set to, all at once: a fresh label and one that had
// another state before must paint and measure alike.
struct LabelState
{
    // The default text is much wider than the default 80 pixels, so the base state is always one
    // that has to be cut.
    QString text = QStringLiteral("A label far too long for its narrow width");
    bool elided = true;
    bool wordWrap = false;
    bool multiLine = false;
    int width = 80;
    QMargins margins;
    bool bigFont = false;
    bool dark = false;
};

void setUp(MLabel* label, MPalette* palette, const LabelState& state)
{
    // The palette is rebuilt only when the side changes, and from the same grey both ways, so two
    // palettes brought to the same state hold the same colours.
    if (state.dark != palette->isDark()) {
        if (state.dark)
            palette->buildDark(QColor(0x80, 0x80, 0x80));
        else
            palette->buildLight(QColor(0x80, 0x80, 0x80));
    }
    label->setText(state.text);
    label->setElided(state.elided);
    label->setWordWrap(state.wordWrap);
    label->setMultiLine(state.multiLine);
    label->setContentsMargins(state.margins);
    // Starts from the application's default font, not the label's current one. The factor
    // therefore never piles up, 10 points becoming 15 however often this runs, and a state without
    // bigFont restores the default.
    QFont font;
    if (state.bigFont)
        font.setPointSizeF(font.pointSizeF() * 1.5);
    label->setFont(font);
    label->resize(state.width, 80);
}

} // namespace tst_mlabel_cpp

// QTest stores data columns in QVariant, which needs the type registered before addColumn and
// QFETCH use it. The macro has to stand at global scope.
Q_DECLARE_METATYPE(tst_mlabel_cpp::LabelState)

class TestMLabel : public QObject
{
    Q_OBJECT

private slots:
    void emptyText();
    void textChangedOnlyOnChange();
    void textIsNeverRich_data();
    void textIsNeverRich();
    void wordWrap();
    void lineBreaks_data();
    void lineBreaks();
    void elision();
    void measuredByThePaintLayout();
    void asksForALayoutWhenItsSizeChanges_data();
    void asksForALayoutWhenItsSizeChanges();
    void colours();
    void clickable();
    void highlights();
    void emojiRuns();
    void fontChange();
    void aPaintAfterAPaintLaysOutNothing_data();
    void aPaintAfterAPaintLaysOutNothing();
    void aChangedLabelLooksLikeAFreshOne_data();
    void aChangedLabelLooksLikeAFreshOne();
    void aShownPartLooksLikeTheWhole_data();
    void aShownPartLooksLikeTheWhole();
};

void TestMLabel::emptyText()
{
    MLabel label;
    label.setContentsMargins(2, 3, 4, 5);
    const int h = tst_mlabel_cpp::fontHeight(label);
    // No text leaves just the margins across, 2 + 4 = 6, but a full line down plus 3 + 5 = 8, so
    // clearing a label does not make its row collapse.
    QCOMPARE(label.sizeHint(), QSize(6, h + 8));
    QCOMPARE(label.minimumSizeHint(), QSize(6, h + 8));
    QCOMPARE(label.heightForWidth(100), h + 8);
    const QImage blank = label.grab().toImage();
    label.setText(QStringLiteral("x"));
    // Setting a text and clearing it again must leave no trace in the painting.
    label.clear();
    QCOMPARE(label.grab().toImage(), blank);
}

void TestMLabel::textChangedOnlyOnChange()
{
    MLabel label(QStringLiteral("same"), nullptr);
    QSignalSpy changed(&label, &MLabel::textChanged);
    label.setText(QStringLiteral("same"));
    QCOMPARE(changed.count(), 0);
    // Going through the property system must reach the same setter and emit the signal once.
    label.setProperty("text", QStringLiteral("other"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(label.text(), QStringLiteral("other"));
}

void TestMLabel::textIsNeverRich_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("markup") << QStringLiteral("<b>bold</b> & <i>more</i>");
    QTest::newRow("entity") << QStringLiteral("a &amp; b");
    QTest::newRow("script") << QStringLiteral("<script>alert(1)</script>");
    // An ampersand is an ordinary character here, not a shortcut marker.
    QTest::newRow("mnemonic") << QStringLiteral("&Save");
}

void TestMLabel::textIsNeverRich()
{
    QFETCH(QString, text);
    MLabel label(text, nullptr);
    QCOMPARE(label.text(), text);
    // The layout measures the literal characters: nothing is interpreted away.
    QVERIFY(qAbs(label.sizeHint().width() - tst_mlabel_cpp::advance(label, text)) <= 1);
}

void TestMLabel::wordWrap()
{
    const QString longWord = QStringLiteral("Supercalifragilistic");
    MLabel label(QStringLiteral("A few words and ") + longWord, nullptr);
    // Height depends on width only while word wrap is on; a parent layout asks for
    // heightForWidth() on the strength of this flag.
    QVERIFY(!label.hasHeightForWidth());
    label.setWordWrap(true);
    QVERIFY(label.hasHeightForWidth());
    // The longest word sets the least width, since words are not broken.
    QCOMPARE(label.minimumSizeHint().width(), tst_mlabel_cpp::advance(label, longWord));
    const int oneLine = label.heightForWidth(1000);
    QCOMPARE(oneLine, tst_mlabel_cpp::fontHeight(label));
    // The width holds the long word but not the whole sentence, so at least two lines are needed.
    QVERIFY(label.heightForWidth(tst_mlabel_cpp::advance(label, longWord) + 2) >= 2 * oneLine);
    // A width narrower than every word: one line per word, the long word not broken.
    QCOMPARE(label.heightForWidth(10), 5 * QFontMetrics(label.font()).height());
    // Painting at the same 10 pixels must reach the line count that heightForWidth() predicted:
    // "A", "few", "words", "and" and the long word make 5.
    label.resize(10, 200);
    label.grab();
    QCOMPARE(label.lineCount(), 5);
    // The size hint stays the one-line size.
    QCOMPARE(label.sizeHint().height(), oneLine);
}

void TestMLabel::lineBreaks_data()
{
    QTest::addColumn<bool>("multiLine");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<int>("lines");
    QTest::newRow("single line") << false << 0 << 1;
    // A carriage return with a line feed counts as one break, and each of the two alone counts as
    // one too: three breaks, four lines. A maximum of 0 means no limit.
    QTest::newRow("multi-line") << true << 0 << 4;
    QTest::newRow("multi-line, at most 2") << true << 2 << 2;
}

void TestMLabel::lineBreaks()
{
    QFETCH(bool, multiLine);
    QFETCH(int, maximum);
    QFETCH(int, lines);
    MLabel label(QStringLiteral("one\r\ntwo\nthree\rfour"), nullptr);
    label.setMultiLine(multiLine);
    label.setMaximumLineCount(maximum);
    label.resize(300, 200);
    // The grab forces a layout at the current size before the line count is read.
    label.grab();
    QCOMPARE(label.lineCount(), lines);
    QCOMPARE(label.sizeHint().height(), lines * QFontMetrics(label.font()).height());
}

// An unwrapped text is laid out once per change: the layout that measures
// it for the layout system is the one that paints it.
void TestMLabel::measuredByThePaintLayout()
{
    MLabel label(QStringLiteral("one\ntwo"), nullptr);
    label.setMultiLine(true);
    const QSize hint = label.sizeHint();
    // Nothing has been painted yet, so the count of 2 comes from the layout that sizeHint() made.
    QCOMPARE(label.lineCount(), 2);
    label.resize(hint);
    label.grab();
    QCOMPARE(label.sizeHint(), hint);
    label.setText(QStringLiteral("one"));
    // A new text has to drop the kept layout, or the old height of two lines would be returned.
    QCOMPARE(label.sizeHint().height(), QFontMetrics(label.font()).height());
    QCOMPARE(label.lineCount(), 1);
}

void TestMLabel::asksForALayoutWhenItsSizeChanges_data()
{
    QTest::addColumn<bool>("shown");
    QTest::addColumn<bool>("wordWrap");
    QTest::addColumn<QString>("next");
    QTest::addColumn<bool>("asks");
    // The same two letters swapped keep the width, so the size hint stays put and no parent layout
    // is needed.
    QTest::newRow("shown, same size") << true << false << "ba" << false;
    QTest::newRow("shown, wider") << true << false << "a wider text" << true;
    QTest::newRow("shown, word wrap") << true << true << "ba" << true;
    // A hidden label asks even when its size stays the same.
    QTest::newRow("hidden, same size") << false << false << "ba" << true;
}

// A shown label whose new text keeps its size hints is painted again
// without laying out its parent; any other change, or one while hidden,
// leaves the parent's layout to measure it again.
void TestMLabel::asksForALayoutWhenItsSizeChanges()
{
    QFETCH(bool, shown);
    QFETCH(bool, wordWrap);
    QFETCH(QString, next);
    QFETCH(bool, asks);
    QWidget parent;
    auto* layout = new QHBoxLayout(&parent);
    auto* label = new MLabel(QStringLiteral("ab"), &parent);
    label->setWordWrap(wordWrap);
    layout->addWidget(label);
    // The stretch takes up the spare width, so the label gets exactly the width its size hint asks
    // for and a change in the hint shows in its geometry.
    layout->addStretch(1);
    parent.resize(300, 60);
    if (shown) {
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
    }
    layout->activate();
    const QRect before = label->geometry();
    // Flushes what building and showing the widgets left in the queue, so the counters installed
    // below see only the effects of setText.
    QCoreApplication::sendPostedEvents();

    QMap<QObject*, int> layouts;
    QMap<QObject*, int> paints;
    EventCounter layoutCounter(QEvent::LayoutRequest, &layouts);
    EventCounter paintCounter(QEvent::Paint, &paints);
    // A child's changed size hint reaches its parent as a LayoutRequest event, so that filter sits
    // on the parent, while paints are counted on the label itself.
    parent.installEventFilter(&layoutCounter);
    label->installEventFilter(&paintCounter);
    label->setText(next);
    // LayoutRequest is posted, not sent, so it has to be delivered before the count is read.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(layouts.value(&parent) > 0, asks);
    // A hidden label receives no paint event, and waiting for one would only time out.
    if (!shown)
        return;
    QTRY_VERIFY(paints.value(label) > 0);
    if (asks)
        QCOMPARE(label->width(), label->sizeHint().width());
    else
        QCOMPARE(label->geometry(), before);
}

void TestMLabel::elision()
{
    MLabel label(QStringLiteral("A label far too long for its narrow width"), nullptr);
    label.resize(80, 30);
    const QImage clipped = label.grab().toImage();
    label.setElided(true);
    // An elided label can shrink to the width of its ellipsis, whatever its text.
    QCOMPARE(label.minimumSizeHint().width(), tst_mlabel_cpp::advance(label, QStringLiteral("...")));
    const QImage elided = label.grab().toImage();
    QVERIFY(clipped != elided);

    // Narrower than the ellipsis: the ellipsis sits at the left edge.
    label.resize(6, 30);
    const QImage tiny = label.grab().toImage();
    // A plain label holding just the three dots, cut at the same 6 pixels, shows what left-aligned
    // dots look like.
    MLabel dots(QStringLiteral("..."), nullptr);
    dots.resize(6, 30);
    QCOMPARE(tiny, dots.grab().toImage());

    // Word-wrapped and elided: only lines still too wide get an ellipsis.
    MLabel wrapped(QStringLiteral("short words Extraordinarily"), nullptr);
    wrapped.setWordWrap(true);
    wrapped.setElided(true);
    // Wide enough for "short words" and 4 pixels over, so the first line fits while the long word
    // falls alone on the second and is too wide for it.
    wrapped.resize(tst_mlabel_cpp::advance(wrapped, QStringLiteral("short words")) + 4, 100);
    const QImage image = wrapped.grab().toImage();
    MLabel plainWrapped(QStringLiteral("short words Extraordinarily"), nullptr);
    plainWrapped.setWordWrap(true);
    plainWrapped.resize(wrapped.size());
    const QImage plainImage = plainWrapped.grab().toImage();
    const int lineHeight = QFontMetrics(wrapped.font()).height();
    // The images are compared one line at a time: the fitting first line must match the label
    // without elision, and the second must differ because of its ellipsis.
    QCOMPARE(image.copy(0, 0, image.width(), lineHeight), plainImage.copy(0, 0, image.width(), lineHeight));
    QVERIFY(image.copy(0, lineHeight, image.width(), lineHeight) != plainImage.copy(0, lineHeight, image.width(), lineHeight));
}

void TestMLabel::colours()
{
    QWidget parent;
    MPalette palette;
    // Attached to the parent before the label is made; the label finds the palette through its
    // parent.
    MPalette::attach(&palette, &parent);
    auto* label = new MLabel(QStringLiteral("Colours"), &parent);
    QCOMPARE(label->effectiveTextColor(), palette.text(0));
    label->setTextContrastLevel(3);
    QCOMPARE(label->effectiveTextColor(), palette.text(3));
    label->setTextColor(QColor(Qt::red));
    QCOMPARE(label->effectiveTextColor(), QColor(Qt::red));
    // An invalid colour takes the override away, and the contrast level of 3 set earlier applies
    // again.
    label->setTextColor(QColor());
    label->setEnabled(false);
    QColor disabled = palette.text(3);
    // The expected disabled colour is built the same way as the label's: the level's colour is
    // filtered first, then given an alpha of 96.
    HslFilter(0, -100, 0).apply(&disabled);
    disabled.setAlpha(96);
    QCOMPARE(label->effectiveTextColor(), disabled);
    label->setEnabled(true);
    // Rebuilding the palette in place must reach the label with no further call, and its contrast
    // level survives.
    palette.buildDark(QColor(0x80, 0x80, 0x80));
    QCOMPARE(label->effectiveTextColor(), palette.text(3));
}

void TestMLabel::clickable()
{
    QWidget window;
    window.resize(200, 100);
    auto* label = new MLabel(QStringLiteral("Open the profile"), &window);
    label->resize(label->sizeHint());
    window.show();
    // No palette is attached in this test, so the label and the expected values both use whatever
    // fromObject() finds for the label.
    const MPalette* palette = MPalette::fromObject(label);
    label->setClickable(true);
    QVERIFY(label->isClickable());
    // The three flags after the colour stand for enabled, hovered and pressed. The test walks from
    // (true, false, false) through hover to (true, true, true) on the press, and ends with all
    // three false once the label is disabled.
    QCOMPARE(label->effectiveTextColor(), palette->stateColor(palette->link(), true, false, false));
    QSignalSpy clicked(label, &MLabel::clicked);
    widget_test_util::hoverEnter(label);
    QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(label->effectiveTextColor(), palette->stateColor(palette->link(), true, true, false));
    widget_test_util::press(label);
    QCOMPARE(label->effectiveTextColor(), palette->stateColor(palette->link(), true, true, true));
    widget_test_util::release(label);
    QCOMPARE(clicked.count(), 1);

    // Disabled: no click, and hovering changes nothing visible.
    label->setEnabled(false);
    widget_test_util::click(label);
    QCOMPARE(clicked.count(), 1);
    QColor disabled = palette->stateColor(palette->link(), false, false, false);
    disabled.setAlpha(96);
    QCOMPARE(label->effectiveTextColor(), disabled);

    // Off while hovered: the arrow cursor at once.
    label->setEnabled(true);
    // Hovered on purpose: the cursor is already the pointing hand, so setClickable(false) has to
    // put it back without waiting for the pointer to leave.
    widget_test_util::hoverEnter(label);
    label->setClickable(false);
    QVERIFY(!label->isClickable());
    QCOMPARE(label->cursor().shape(), Qt::ArrowCursor);
    QCOMPARE(label->effectiveTextColor(), palette->text(0));
}

void TestMLabel::highlights()
{
    MLabel label(QStringLiteral("Find the needle here"), nullptr);
    const QColor green = MPalette::fromObject(&label)->validationColor(true);
    label.highlightFirstMatch(QStringLiteral("NEEDLE"), Qt::CaseInsensitive);
    // "Find " takes 5 characters and "the " takes 4, so the match starts at 9 and is 6 long.
    QCOMPARE(label.highlights(), QList<MLabel::TextHighlight>({MLabel::TextHighlight(9, 6, green)}));
    label.resize(label.sizeHint());
    QVERIFY(tst_mlabel_cpp::hasColour(label.grab().toImage(), green, 30));
    label.highlightFirstMatch(QStringLiteral("NEEDLE"), Qt::CaseSensitive);
    // No match leaves one empty highlight at 0 with length 0, not an empty list, and nothing may
    // be painted for it.
    QCOMPARE(label.highlights(), QList<MLabel::TextHighlight>({MLabel::TextHighlight(0, 0, green)}));
    QVERIFY(!tst_mlabel_cpp::hasColour(label.grab().toImage(), green, 30));
    const MLabel::TextHighlight empty;
    // A default-made highlight starts at -1, which tells it apart from the empty highlight at 0
    // that a failed search leaves.
    QCOMPARE(empty.start(), -1);
    QVERIFY(!empty.color().isValid());
}

void TestMLabel::emojiRuns()
{
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80\xF0\x9F\x91\x8D");
    MLabel label(QStringLiteral("Thanks ") + emoji, nullptr);
    MLabel plain(QStringLiteral("Thanks "), nullptr);
    // The emoji run is laid out in the emoji font, measured like the rest.
    QTextLayout layout(label.text(), label.font());
    // Emoji standing next to each other share one format range, and the Latin text before them
    // gets none.
    QCOMPARE(Typography::emojiFormatRanges(layout).size(), 1);
    QVERIFY(label.sizeHint().width() > plain.sizeHint().width());
    label.resize(label.sizeHint());
    QVERIFY(label.grab().toImage() != QImage());
}

void TestMLabel::fontChange()
{
    MLabel label(QStringLiteral("Grows"), nullptr);
    label.setElided(true);
    const QSize before = label.sizeHint();
    // Read before the font changes so that the ellipsis width is already known to the label; an
    // old value kept past setFont would show in the last two checks.
    const int ellipsisBefore = label.minimumSizeHint().width();
    QFont big = label.font();
    big.setPointSizeF(big.pointSizeF() * 2);
    label.setFont(big);
    // The label's minimum height follows its font without anyone setting it.
    QCOMPARE(label.minimumHeight(), tst_mlabel_cpp::fontHeight(label));
    QVERIFY(label.sizeHint().width() > before.width());
    QVERIFY(label.sizeHint().height() > before.height());
    // The least width is the ellipsis of the new font, for any later text.
    label.setText(QStringLiteral("Grows more"));
    QCOMPARE(label.minimumSizeHint().width(), tst_mlabel_cpp::advance(label, QStringLiteral("...")));
    QVERIFY(label.minimumSizeHint().width() > ellipsisBefore);
}

// Painting again only draws: the text, its lines and its ellipsis were
// laid out for the first paint.
void TestMLabel::aPaintAfterAPaintLaysOutNothing_data()
{
    QTest::addColumn<bool>("elided");
    QTest::addColumn<bool>("wordWrap");
    QTest::newRow("plain") << false << false;
    QTest::newRow("elided") << true << false;
    QTest::newRow("wrapped and elided") << true << true;
}

void TestMLabel::aPaintAfterAPaintLaysOutNothing()
{
    QFETCH(bool, elided);
    QFETCH(bool, wordWrap);
    QWidget window;
    auto* label = new MLabel(QStringLiteral("A label far too long for its width, Extraordinarily"), &window);
    label->setElided(elided);
    label->setWordWrap(wordWrap);
    label->resize(60, 80);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QImage first = label->grab().toImage();
    // Read after the first grab, which has already done the layout needed for this text and width.
    const int layouts = label->layoutCount();
    // repaint() paints immediately, while update() calls could be merged into one paint or left
    // for later.
    for (int i = 0; i < 5; ++i)
        label->repaint();
    QCOMPARE(label->grab().toImage(), first);
    QCOMPARE(label->layoutCount(), layouts);
    // Wrapped text breaks at other places when the width changes, so it may need a new layout; the
    // check below holds for unwrapped text only.
    if (wordWrap)
        return;
    // A new width cuts the unwrapped line elsewhere, from the same layout.
    label->resize(90, 80);
    label->repaint();
    QCOMPARE(label->layoutCount(), layouts);
}

void TestMLabel::aChangedLabelLooksLikeAFreshOne_data()
{
    using tst_mlabel_cpp::LabelState;
    QTest::addColumn<LabelState>("before");
    QTest::addColumn<LabelState>("after");
    const LabelState base;
    LabelState wrapped = base;
    wrapped.wordWrap = true;
    LabelState plain = base;
    plain.elided = false;
    // Takes the state by value, so each row starts from an untouched copy of base, wrapped or
    // plain and changes only the fields its lambda names.
    const auto changed = [](LabelState state, const std::function<void(LabelState&)>& change) {
        change(state);
        return state;
    };
    QTest::newRow("text") << base << changed(base, [](LabelState& s) { s.text = QStringLiteral("Shorter"); });
    QTest::newRow("font") << base << changed(base, [](LabelState& s) { s.bigFont = true; });
    QTest::newRow("narrower") << base << changed(base, [](LabelState& s) { s.width = 33; });
    QTest::newRow("wider") << base << changed(base, [](LabelState& s) { s.width = 400; });
    QTest::newRow("wrapped, narrower") << wrapped << changed(wrapped, [](LabelState& s) { s.width = 50; });
    // Changes are tried in both directions, on and off, because dropping a kept ellipsis or wrap
    // is as easy to miss as adding one.
    QTest::newRow("elided") << plain << base;
    QTest::newRow("not elided") << base << plain;
    QTest::newRow("word wrap") << base << wrapped;
    QTest::newRow("no word wrap") << wrapped << base;
    // Two fields change together: the line break in the text matters only once multiLine is on.
    QTest::newRow("multi-line") << base << changed(base, [](LabelState& s) {
        s.text = QStringLiteral("two\nlines far too long for the label");
        s.multiLine = true;
    });
    QTest::newRow("margins") << base << changed(base, [](LabelState& s) { s.margins = QMargins(5, 3, 7, 2); });
    QTest::newRow("margins, wrapped") << wrapped << changed(wrapped, [](LabelState& s) { s.margins = QMargins(9, 0, 9, 0); });
    QTest::newRow("palette") << base << changed(base, [](LabelState& s) { s.dark = true; });
}

// Whatever the label's layout depends on drops what it keeps: after the
// change it paints and measures as a label made in the new state.
void TestMLabel::aChangedLabelLooksLikeAFreshOne()
{
    using tst_mlabel_cpp::LabelState;
    QFETCH(LabelState, before);
    QFETCH(LabelState, after);
    QWidget changedWindow;
    MPalette changedPalette;
    MPalette::attach(&changedPalette, &changedWindow);
    auto* changed = new MLabel(&changedWindow);
    tst_mlabel_cpp::setUp(changed, &changedPalette, before);
    // Paints and measures in the old state first so that the label has something to keep.
    // heightForWidth() is asked at the new width, the very one compared later, so an answer left
    // over from the old state would be caught.
    changed->grab();
    changed->sizeHint();
    changed->minimumSizeHint();
    changed->heightForWidth(after.width);
    tst_mlabel_cpp::setUp(changed, &changedPalette, after);

    QWidget freshWindow;
    // Each label has a palette of its own, since setUp may turn one dark while the other is still
    // in use.
    MPalette freshPalette;
    MPalette::attach(&freshPalette, &freshWindow);
    auto* fresh = new MLabel(&freshWindow);
    // The fresh label has never seen the earlier state, so it provides the expected results.
    tst_mlabel_cpp::setUp(fresh, &freshPalette, after);

    // Sizes are compared before the grabs, so measuring must be right without a paint to refresh
    // the label first.
    QCOMPARE(changed->sizeHint(), fresh->sizeHint());
    QCOMPARE(changed->minimumSizeHint(), fresh->minimumSizeHint());
    QCOMPARE(changed->heightForWidth(after.width), fresh->heightForWidth(after.width));
    QCOMPARE(changed->grab().toImage(), fresh->grab().toImage());
    QCOMPARE(changed->lineCount(), fresh->lineCount());
}

void TestMLabel::aShownPartLooksLikeTheWhole_data()
{
    QTest::addColumn<QString>("text");
    // Tells whether a label 215 pixels wide is expected to lay out less than the whole text. Rows
    // with false still have to look alike, but the text is laid out in full.
    QTest::addColumn<bool>("isPartAt215");
    const QString words = QStringLiteral("is item 123 in stock at the shop near me, or should I order it online? ");
    QTest::newRow("a visitor's message") << "Message 12345 from the busy site: is item 123 in stock?" << true;
    QTest::newRow("the operator's own") << "You: Message 12345 from the busy site: is item 123 in stock?" << true;
    QTest::newRow("long") << words.repeated(7) << true;
    QTest::newRow("kerning pairs") << "AVAVA Tony Tyre WAVE Yoyo LT AT VA To Ta We Yo P. F, r. y. AVAVAV WAWA" << true;
    QTest::newRow("Latin-1 accents") << "Größe: können Sie mir sagen, ob das Ärmelshirt in Übergröße lieferbar ist?"
                                     << true;
    QTest::newRow("numbers first") << "12345 67890 12345 67890 12345 67890 12345 67890 then the words" << false;
    // Short enough to fit, so there is nothing to leave out.
    QTest::newRow("short") << "ok, thanks" << false;
    // Without a space there is no word boundary at which the text could be divided.
    QTest::newRow("no space") << QString(120, u'm') << false;
    QTest::newRow("emoji") << "Hello \U0001F600 there, this message is long enough to be cut at most widths" << false;
    QTest::newRow("Cyrillic") << "Здравствуйте, подскажите пожалуйста, есть ли этот товар в наличии сегодня" << false;
    // In right-to-left text the shown part does not simply begin at the left edge, so these rows
    // expect the full layout.
    QTest::newRow("right to left") << "שלום, האם הפריט הזה נמצא במלאי? אני צריך אותו מחר בבוקר, תודה רבה" << false;
    QTest::newRow("mixed directions") << "Order 123 שלום עולם is it in stock at the shop near me, please tell me"
                                      << false;
    QTest::newRow("new lines") << "first line of the message\nsecond line, which is long enough to be cut" << false;
    QTest::newRow("tab") << "first part of the message\tsecond part, which is long enough to be cut" << false;
}

// An elided line that lays out only the part of its text it shows paints,
// measures and keeps its text exactly as one that lays out the whole, at
// every width it is given, growing or shrinking; it lays out less where a
// line of plain Latin is cut well before its end.
void TestMLabel::aShownPartLooksLikeTheWhole()
{
    QFETCH(QString, text);
    QFETCH(bool, isPartAt215);
    QWidget window;
    MPalette palette;
    MPalette::attach(&palette, &window);
    auto* part = new MLabel(&window);
    auto* whole = new MLabel(&window);
    for (MLabel* label : {part, whole}) {
        label->setElided(true);
        // Both labels get identical settings, so any difference in pixels comes from the partial
        // layout alone.
        label->setTextContrastLevel(1);
        label->setText(QStringLiteral("an earlier text of the label, long enough to be cut at 30 px"));
        label->setGeometry(0, label == part ? 0 : 30, 30, 20);
    }
    window.resize(1000, 60);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    for (MLabel* label : {part, whole}) {
        // Lays out the earlier text at 30 pixels, so the new text replaces an existing layout and
        // does not start from nothing.
        label->grab();
        label->setText(text);
    }
    // Switched on after the text is set, which also covers turning it on for a label that already
    // holds a long text.
    part->setLaysOutShownPartOnly(true);
    const auto verifyAlike = [&] {
        QCOMPARE(part->text(), text);
        QCOMPARE(part->grab().toImage(), whole->grab().toImage());
        // Only the heights of the size hints have to agree; their widths are deliberately not
        // compared. The minimum size hints must match in full.
        QCOMPARE(part->sizeHint().height(), whole->sizeHint().height());
        QCOMPARE(part->minimumSizeHint(), whole->minimumSizeHint());
        QCOMPARE(part->lineCount(), whole->lineCount());
    };
    const auto setWidthAndText = [&](int width) {
        for (MLabel* label : {part, whole}) {
            label->resize(width, 20);
            // Setting the text a label already has is no change, so it is cleared first to make
            // the next call count as a new text at the new width.
            label->clear();
            label->setText(text);
        }
    };

    // A line that narrows for a new text (a row's typing dots come) and
    // widens again (they go) is not laid out again.
    setWidthAndText(242);
    verifyAlike();
    setWidthAndText(215);
    verifyAlike();
    // Fewer characters laid out than the text holds means that the label stopped early.
    QCOMPARE(part->laidOutLength() < text.size(), isPartAt215);
    const int layouts = part->layoutCount();
    // Back from 215 to 242 with no new text. The unchanged layout count below means the part laid
    // out at 215 reaches far enough to fill 242 as well.
    for (MLabel* label : {part, whole})
        label->resize(242, 20);
    verifyAlike();
    QCOMPARE(part->layoutCount(), layouts);

    // Each width twice: the layout made for the width before, then one
    // made for this width by a new text. Widths growing, shrinking, and a
    // sweep over a tab's range.
    QList<int> widths{30, 1, 100, 215, 242, 120, 500, 1000, 215};
    // Runs from 5 to 418 in steps of 7, adding 60 widths to the 9 above; each of the 69 is
    // compared twice.
    for (int width = 5; width <= 420; width += 7)
        widths.append(width);
    // as_const keeps the range loop from detaching the list.
    for (const int width : std::as_const(widths)) {
        for (MLabel* label : {part, whole})
            label->resize(width, 20);
        // At this point the label still has the layout made for the previous width. Where the line
        // has grown, it must notice that the part it laid out no longer fills the new width.
        verifyAlike();
        setWidthAndText(width);
        verifyAlike();
    }
}

OC_TEST_MAIN(TestMLabel)
#include "tst_MLabel.moc"
