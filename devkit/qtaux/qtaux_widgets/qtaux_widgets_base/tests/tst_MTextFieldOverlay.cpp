/*
 * Checks where a text field's overlay lies, what it paints and how its message strip opens and
 * closes. Each test builds a small window with a field above a button, sets a message or the
 * required mark directly on the overlay, and compares geometry, colours or grabbed pixels. The
 * strip opens only while the editor has focus, so tests that need it open activate the window
 * first or expand the strip by hand. Layout changes arrive through the event loop, which is why
 * many checks retry until they hold.
 */
#include "qtaux_widgets_base/mtext_field/MTextField.h"
#include "qtaux_widgets_base/mtext_field/MTextFieldOverlay.h"
#include "qtaux_widgets_base/mtext_field/MTextFieldSupportBar.h"

#include "qtaux_gui/ColorUtil.h"
#include "qtaux_gui/MPalette.h"

#include "OcTest.h"
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace tst_mtext_field_overlay_cpp {

// A window with a field above a button, shown and laid out.
struct Form
{
    explicit Form(bool dark = false)
    {
        if (dark)
            palette.buildDark(QColor(0x80, 0x80, 0x80));
        // The palette is finished before it is attached, so the field made below starts out with
        // the right colours.
        MPalette::attach(&palette, &window);
        auto* box = new QVBoxLayout(&window);
        field = new MTextField(&window);
        other = new QPushButton(QStringLiteral("Below"), &window);
        box->addWidget(field);
        box->addWidget(other);
        // The stretch takes up the spare height, so the button's top depends on the field above it
        // and not on the window's size.
        box->addStretch();
        window.resize(300, 200);
        window.show();
    }

    // The editor's rectangle in window coordinates. The overlay is a child of the window, so its
    // geometry can be compared with this directly.
    QRect editorInWindow() const { return QRect(field->editor()->mapTo(&window, QPoint(0, 0)), field->editor()->size()); }

    // Declared before the window, and so destroyed after it: the window and its children can use
    // the palette to the end.
    MPalette palette;
    QWidget window;
    MTextField* field;
    QPushButton* other;
};

} // namespace tst_mtext_field_overlay_cpp

class TestMTextFieldOverlay : public QObject
{
    Q_OBJECT

private slots:
    void coversEditorPlusMargin();
    void messageStripWhileFocused();
    void messageIsEscapedAndColoured_data();
    void messageIsEscapedAndColoured();
    void frameColourIsBlended();
    void framePaintedOutsideEditor();
    void requiredMarkWinsOverFrame_data();
    void requiredMarkWinsOverFrame();
    void mouseGoesThrough();
    void roomForTheMessage_data();
    void roomForTheMessage();
};

void TestMTextFieldOverlay::coversEditorPlusMargin()
{
    using namespace tst_mtext_field_overlay_cpp;
    Form form;
    QVERIFY(QTest::qWaitForWindowExposed(&form.window));
    MTextFieldOverlay* overlay = form.field->overlay();
    // The margin is 2 pixels on each side. An editor of 200 by 30 at (10, 10) gives an overlay of
    // 204 by 34 at (8, 8).
    QTRY_COMPARE(overlay->geometry(), form.editorInWindow().marginsAdded(QMargins(2, 2, 2, 2)));
    QCOMPARE(overlay->supportBar()->height(), 0);
    // editorRect is in the overlay's own coordinates, so the editor starts at (2, 2), just inside
    // the margin.
    QCOMPARE(overlay->editorRect(), QRect(QPoint(2, 2), form.field->editor()->size()));
    QCOMPARE(overlay->focusPolicy(), Qt::NoFocus);

    form.window.resize(400, 250);
    QTRY_COMPARE(overlay->geometry(), form.editorInWindow().marginsAdded(QMargins(2, 2, 2, 2)));
}

void TestMTextFieldOverlay::roomForTheMessage_data()
{
    QTest::addColumn<bool>("keepsRoom");
    QTest::newRow("message over what follows (default)") << false;
    QTest::newRow("room kept for the message") << true;
}

void TestMTextFieldOverlay::roomForTheMessage()
{
    using namespace tst_mtext_field_overlay_cpp;
    QFETCH(bool, keepsRoom);
    Form form;
    if (keepsRoom)
        form.field->setKeepsRoomForMessage(true);
    // Focus takes effect only in an active window, and without focus in the editor the message
    // strip would stay closed.
    form.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    form.field->editor()->setFocus();
    // Taken before the message is set, as the reference for both cases below.
    const int buttonTop = form.other->y();
    MTextFieldOverlay* overlay = form.field->overlay();
    overlay->setMessage(QStringLiteral("Use only Latin letters and numbers"), QColor(0xFF, 0, 0));
    MTextFieldSupportBar* bar = overlay->supportBar();
    QTRY_VERIFY(bar->height() > 0);
    if (keepsRoom) {
        // What follows moves down by the message's height, and back once it goes.
        QTRY_COMPARE(form.other->y(), buttonTop + bar->height());
        // Mapped to window coordinates first, since the bar's own position is relative to the
        // overlay.
        QVERIFY(!QRect(bar->mapTo(&form.window, QPoint(0, 0)), bar->size()).intersects(form.other->geometry()));
        overlay->setMessage(QString(), QColor());
        QTRY_COMPARE(form.other->y(), buttonTop);
    } else {
        // The strip already has its height here, so an unchanged top means that it lies over the
        // button instead of pushing it down.
        QCOMPARE(form.other->y(), buttonTop);
    }
}

void TestMTextFieldOverlay::messageStripWhileFocused()
{
    using namespace tst_mtext_field_overlay_cpp;
    Form form;
    form.window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form.window));
    MTextFieldOverlay* overlay = form.field->overlay();
    // Focus on the button keeps the strip collapsed although a message is set.
    form.other->setFocus();
    overlay->setMessage(QStringLiteral("Must be at least 3 characters"), QColor(0xFF, 0, 0));
    QVERIFY(overlay->supportBar()->isCollapsed());
    QTRY_COMPARE(overlay->height(), form.field->editor()->height() + 4);

    // The collapsed state flips together with the focus, but the height follows on a later pass,
    // so only the height is retried.
    form.field->editor()->setFocus();
    QVERIFY(!overlay->supportBar()->isCollapsed());
    QTRY_VERIFY(overlay->supportBar()->height() > 0);
    // The 4 is the margin above and below. With an editor 30 high and a strip 20 high the overlay
    // is 54 high, and the strip starts at 34.
    QCOMPARE(overlay->height(), form.field->editor()->height() + 4 + overlay->supportBar()->height());
    QCOMPARE(overlay->supportBar()->y(), overlay->height() - overlay->supportBar()->height());
    // The strip grows over the widgets below without moving them.
    QVERIFY(overlay->geometry().bottom() > form.other->y());
    // The label exists only while the strip is open; the last check finds none once it has
    // collapsed again.
    QVERIFY(overlay->supportBar()->findChild<QLabel*>());

    form.other->setFocus();
    QVERIFY(overlay->supportBar()->isCollapsed());
    QTRY_COMPARE(overlay->supportBar()->height(), 0);
    QVERIFY(!overlay->supportBar()->findChild<QLabel*>());
}

void TestMTextFieldOverlay::messageIsEscapedAndColoured_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("textColor");

    // The message colour is adjusted for contrast with the background. On light it is darkened:
    // 255 divided by 1.2 gives 212, or d4. On dark it is lightened: red cannot rise above 255, so
    // green and blue go up to 33 hexadecimal.
    QTest::newRow("light red") << false << QColor(QStringLiteral("#ff0000")) << "#d40000";
    QTest::newRow("dark red") << true << QColor(QStringLiteral("#ff0000")) << "#ff3333";
    // An empty expected colour stands for the palette's normal text colour, which is known only
    // once the form has been built.
    QTest::newRow("light, no colour") << false << QColor() << "";
    QTest::newRow("dark, no colour") << true << QColor() << "";
}

void TestMTextFieldOverlay::messageIsEscapedAndColoured()
{
    using namespace tst_mtext_field_overlay_cpp;
    QFETCH(bool, dark);
    QFETCH(QColor, color);
    QFETCH(QString, textColor);

    Form form(dark);
    MTextFieldSupportBar* bar = form.field->overlay()->supportBar();
    const QString expectedColor = textColor.isEmpty() ? form.palette.text(0).name() : textColor;
    // Expanded by hand, because a collapsed strip makes no label to look at.
    bar->setCollapsed(false);
    bar->setMessage(QStringLiteral("a < b & c"), color);
    QCOMPARE(bar->textColor().name(), expectedColor);
    auto* label = bar->findChild<QLabel*>();
    QVERIFY(label);
    QVERIFY(label->wordWrap());
    // The label shows rich text, so the message has to be escaped, or "<" and "&" in it would be
    // read as markup.
    QCOMPARE(label->text(), QStringLiteral("<span style=\"color: %1\">a &lt; b &amp; c</span>").arg(expectedColor));

    // Clears out events still pending from the first message, so that the spy counts only what the
    // next call causes.
    QCoreApplication::processEvents();
    QSignalSpy heightChanged(bar, &MTextFieldSupportBar::heightForWidthChanged);
    bar->setMessage(QString(), color);
    // The signal is deferred: nothing is sent inside setMessage itself, and it arrives once the
    // event loop runs.
    QCOMPARE(heightChanged.count(), 0);
    QTRY_VERIFY(heightChanged.count() >= 1);
    QCOMPARE(bar->heightForWidth(200), 0);
}

void TestMTextFieldOverlay::frameColourIsBlended()
{
    using namespace tst_mtext_field_overlay_cpp;
    for (bool dark : {false, true}) {
        Form form(dark);
        MTextFieldOverlay* overlay = form.field->overlay();
        overlay->setMessage(QStringLiteral("m"), QColor(0, 0xFF, 0));
        // The background blended into the frame differs by palette: level 1 on dark, level 0 on
        // light.
        const QColor background = dark ? form.palette.bg(1) : form.palette.bg(0);
        // Alpha 0x40 is 64 of 255, so about a quarter of the message colour is laid over the
        // background.
        QCOMPARE(overlay->frameColor(), ColorUtil::blend(background, QColor(0, 0xFF, 0, 0x40)));
        overlay->setMessage(QStringLiteral("m"), QColor());
        QVERIFY(!overlay->frameColor().isValid());
    }
}

void TestMTextFieldOverlay::framePaintedOutsideEditor()
{
    using namespace tst_mtext_field_overlay_cpp;
    Form form;
    QVERIFY(QTest::qWaitForWindowExposed(&form.window));
    MTextFieldOverlay* overlay = form.field->overlay();
    overlay->setMessage(QStringLiteral("Taken"), QColor(0xFF, 0, 0));
    // Waits for the overlay to be just the editor and its margin, without a strip, so that the
    // image's bottom row belongs to the frame.
    QTRY_COMPARE(overlay->geometry(), form.editorInWindow().marginsAdded(QMargins(2, 2, 2, 2)));
    const QImage image = overlay->grab().toImage();
    const QColor frame = overlay->frameColor();
    QCOMPARE(image.pixelColor(0, 0), frame);
    // Column 1 is the inner of the two margin pixels, so this shows that the frame fills the whole
    // margin width.
    QCOMPARE(image.pixelColor(1, image.height() / 2), frame);
    QCOMPARE(image.pixelColor(image.width() - 1, image.height() / 2), frame);
    QCOMPARE(image.pixelColor(image.width() / 2, image.height() - 1), frame);
    QVERIFY(image.pixelColor(image.width() / 2, image.height() / 2) != frame);
}

void TestMTextFieldOverlay::requiredMarkWinsOverFrame_data()
{
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QColor>("markColor");
    QTest::newRow("light") << false << QColor(0xA0, 0, 0);
    QTest::newRow("dark") << true << QColor(0xFF, 0, 0);
}

void TestMTextFieldOverlay::requiredMarkWinsOverFrame()
{
    using namespace tst_mtext_field_overlay_cpp;
    QFETCH(bool, dark);
    QFETCH(QColor, markColor);

    Form form(dark);
    QVERIFY(QTest::qWaitForWindowExposed(&form.window));
    MTextFieldOverlay* overlay = form.field->overlay();
    // Both are set at once, so the test can tell which of the two gets painted.
    overlay->setRequiredMarkVisible(true);
    overlay->setMessage(QStringLiteral("m"), QColor(0, 0, 0xFF));
    QTRY_COMPARE(overlay->geometry(), form.editorInWindow().marginsAdded(QMargins(2, 2, 2, 2)));

    const QImage mark = overlay->requiredMarkImage();
    // The mark is a square whose side is the height of a capital letter in the editor's font.
    QCOMPARE(mark.width(), form.field->editor()->fontMetrics().capHeight());
    QCOMPARE(mark.height(), mark.width());
    // The most opaque pixel of the asterisk carries the tint.
    QColor strongest(Qt::transparent);
    for (int y = 0; y < mark.height(); ++y) {
        for (int x = 0; x < mark.width(); ++x) {
            if (mark.pixelColor(x, y).alpha() > strongest.alpha())
                strongest = mark.pixelColor(x, y);
        }
    }
    // Smoothed edges of the asterisk are partly transparent, so the colour is judged at the most
    // opaque pixel, with 2 steps allowed for rounding.
    const bool tinted = strongest.alpha() > 128 && qAbs(strongest.red() - markColor.red()) <= 2
        && strongest.green() <= 2 && strongest.blue() <= 2;
    QVERIFY(tinted);

    // No frame: the corner stays unpainted, the mark sits centred on the
    // editor with the same gap to the right edge.
    const QImage image = overlay->grab().toImage();
    QVERIFY(image.pixelColor(0, 0) != overlay->frameColor());
    const QRect e = overlay->editorRect();
    const int side = mark.width();
    const int y = e.top() + (e.height() - side) / 2;
    // With the editor 30 high and a mark of 10, y is 2 + 10 = 12. In an overlay 200 wide, x is 200
    // - 10 - 12 = 178, which leaves the same 12 to the right.
    const int x = overlay->width() - side - y;
    QImage drawn = image.copy(x, y, side, side);
    bool hasMarkPixel = false;
    for (int py = 0; py < side; ++py) {
        for (int px = 0; px < side; ++px) {
            // A grey or white background has equal red and green, so a clear lead of red can only
            // come from the mark.
            const QColor pixel = drawn.pixelColor(px, py);
            hasMarkPixel = hasMarkPixel || pixel.red() > pixel.green() + 60;
        }
    }
    QVERIFY(hasMarkPixel);
}

void TestMTextFieldOverlay::mouseGoesThrough()
{
    using namespace tst_mtext_field_overlay_cpp;
    Form form;
    QVERIFY(QTest::qWaitForWindowExposed(&form.window));
    MTextFieldOverlay* overlay = form.field->overlay();
    overlay->setRequiredMarkVisible(true);
    QVERIFY(overlay->testAttribute(Qt::WA_TransparentForMouseEvents));
    // A point 6 pixels in from the overlay's right edge at half height, where the overlay lies
    // above the editor. childAt passes over widgets that let mouse events through, so it must find
    // the editor.
    const QPoint atMark(overlay->x() + overlay->width() - 6, overlay->y() + overlay->height() / 2);
    QCOMPARE(form.window.childAt(atMark), form.field->editor());
}

OC_TEST_MAIN(TestMTextFieldOverlay)
#include "tst_MTextFieldOverlay.moc"
