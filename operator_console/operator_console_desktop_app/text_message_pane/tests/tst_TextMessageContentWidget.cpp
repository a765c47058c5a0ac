/*
 * Tests the widget that shows one message's content: its size, links, translation, colours,
 * selection, pictures and the shortened form of long messages. Most tests build a Host, which lays
 * the content out in a window with its own palette, then turn a piece of text into a point and act
 * there as the mouse would. Opened links end in a handler of the test object, so no browser
 * starts. For long messages the tests follow the link to the whole-message view and compare what
 * is copied with the stored text rather than with what is displayed.
 */
#include "ContentTestUtil.h"
#include "TextMessagePaneFixture.h"
#include "text_message_pane/impl/ImageViewWidget.h"
#include "text_message_pane/impl/TextMessageContentWidget.h"
#include "text_message_pane/impl/TextMessagePanePhrases.h"
#include "text_message_pane/impl/TextMessageViewState.h"
#include "text_message_pane/impl/WholeMessageView.h"

#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/overlay_widget/OverlayWidget.h"

#include "OcTest.h"
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

using namespace text_message_pane_impl;
using namespace text_message_pane_test;

namespace tst_text_message_content_widget_cpp {

// A top-level window with a palette of its own and one content widget.
struct Host
{
    // Builds the content at a width limit of 500 and gives it the size it asks for. A state passed
    // in has to outlive the host.
    explicit Host(const TextMessageWidgetData& data, TextMessageViewState* state = nullptr)
    {
        palette.buildLight(QColor(0x80, 0x80, 0x80));
        // The palette is attached before the content is created, so the content can find it from
        // the start.
        MPalette::attach(&palette, &top);
        top.resize(600, 400);
        content = new TextMessageContentWidget(1, window.context.get(), data, &top, state);
        // The width limit comes first, since the size hint depends on it.
        content->setAvailableWidth(500);
        content->resize(content->sizeHint());
    }

    QTextDocument* document() const { return content->document(); }
    // Each link's text and target, in document order.
    QList<QPair<QString, QString>> links() const
    {
        // Walks blocks and their fragments, with one entry for each fragment. A link whose text
        // had two formats would therefore appear twice.
        QList<QPair<QString, QString>> result;
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextCharFormat format = it.fragment().charFormat();
                if (format.isAnchor())
                    result.append({it.fragment().text(), format.anchorHref()});
            }
        }
        return result;
    }
    QTextCharFormat formatAt(int position) const
    {
        QTextCursor cursor(document());
        // A cursor reports the format of the character before it, so the format at position p is
        // read from p + 1.
        cursor.setPosition(position + 1);
        return cursor.charFormat();
    }
    // Finds the first occurrence only, so the text looked for has to be unique or come first.
    // Offsets are UTF-16 units, the same as document positions, and document points serve as
    // widget points.
    QPoint at(const QString& text) const { return pointAt(document(), document()->toPlainText().indexOf(text)); }

    // Members are destroyed from the last to the first: the top widget goes with its content while
    // the palette and the context are still alive.
    Window window;
    MPalette palette;
    QWidget top;
    TextMessageContentWidget* content = nullptr;
};

} // namespace tst_text_message_content_widget_cpp

class TestTextMessageContentWidget : public QObject
{
    Q_OBJECT

public slots:
    // Called by name through QDesktopServices, so it must stay a slot with this signature. It is
    // public because QTest runs private slots as tests.
    void openUrl(const QUrl& url) { m_opened.append(url); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init() { m_opened.clear(); }
    void shrinksToLongestLineOrWraps();
    void longMessageShowsItsHead_data();
    void longMessageShowsItsHead();
    void wholeMessageViewCopiesTheText_data();
    void wholeMessageViewCopiesTheText();
    void linksInPlainText();
    void linksInHtml();
    void translation();
    void paletteSwitchWithoutReload();
    void fittedImageSize_data();
    void fittedImageSize();
    void selection();
    void selectionLivesWithTheMessage();
    void anchorAndImageAt();
    void clickRule();
    void linkSchemes_data();
    void linkSchemes();
    void pointerShape();
    void emptyContent();
    void pictureClickOpensOverlay();

private:
    // The addresses that reached the desktop services during the current test, emptied by init().
    QList<QUrl> m_opened;
};

void TestTextMessageContentWidget::initTestCase()
{
    // The schemes that must be refused are registered too. A wrongly opened link is then recorded
    // here instead of starting a program, and an empty list proves the refusal.
    for (const char* scheme : {"http", "https", "mailto", "file", "javascript", "ftp"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "openUrl");
}

void TestTextMessageContentWidget::cleanupTestCase()
{
    // The handlers point to this object, so they are removed before it goes away.
    for (const char* scheme : {"http", "https", "mailto", "file", "javascript", "ftp"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void TestTextMessageContentWidget::shrinksToLongestLineOrWraps()
{
    using namespace tst_text_message_content_widget_cpp;
    Host shortMessage(record(QStringLiteral("Hello")));
    const QSize natural = shortMessage.content->sizeHint();
    QVERIFY(natural.width() > 0 && natural.width() < 100);
    shortMessage.content->setAvailableWidth(2000);
    // A wider limit must not widen a short message, whose size comes from its longest line.
    QCOMPARE(shortMessage.content->sizeHint(), natural);

    Host longMessage(record(QStringLiteral("word ").repeated(60).trimmed()));
    longMessage.content->setAvailableWidth(2000);
    // The height of one line is measured at a width of 2000, as a unit for the wrapped height
    // below.
    const int oneLine = longMessage.content->sizeHint().height();
    longMessage.content->setAvailableWidth(200);
    QVERIFY(longMessage.content->sizeHint().width() <= 200);
    QVERIFY(longMessage.content->sizeHint().height() > 3 * oneLine);
}

void TestTextMessageContentWidget::linksInPlainText()
{
    using namespace tst_text_message_content_widget_cpp;
    Host host(record(QStringLiteral("see www.example.com or write to ann@example.org today")));
    const QList<QPair<QString, QString>> expected{{"www.example.com", "http://www.example.com"},
                                                  {"ann@example.org", "mailto:ann@example.org"}};
    QCOMPARE(host.links(), expected);
    const QTextCharFormat link = host.formatAt(host.document()->toPlainText().indexOf("example.com"));
    QCOMPARE(link.foreground().color(), host.palette.link());
    QVERIFY(link.fontUnderline());
    QVERIFY(!host.formatAt(0).isAnchor());
}

void TestTextMessageContentWidget::linksInHtml()
{
    using namespace tst_text_message_content_widget_cpp;
    // The final 2 has the content read as HTML; with 1, as in translation(), tags stay text. The
    // "&amp;" in the address has to come out as a plain "&".
    Host host(record(QStringLiteral("<p>plain</p><p>x <a href=\"http://a.example/\">first</a> y</p>"
                                    "<p><a href=\"http://b.example/?q=1&amp;r=2\">second</a></p>"),
                     2));
    const QList<QPair<QString, QString>> expected{{"first", "http://a.example/"},
                                                  {"second", "http://b.example/?q=1&r=2"}};
    QCOMPARE(host.links(), expected);
    QCOMPARE(host.formatAt(host.document()->toPlainText().indexOf("second")).foreground().color(),
             host.palette.link());
    // The text after a link must not inherit its underline.
    QVERIFY(!host.formatAt(host.document()->toPlainText().indexOf(" y")).fontUnderline());
}

void TestTextMessageContentWidget::translation()
{
    using namespace tst_text_message_content_widget_cpp;
    Host host(record(QStringLiteral("hola"), 1, QStringLiteral("<b>hello</b>\nsee www.example.com")));
    // The message and its translation are joined by an empty line, and the tags stay as typed
    // because the content is plain text.
    QCOMPARE(host.content->messageText(), QStringLiteral("hola\n\n<b>hello</b>\nsee www.example.com"));
    QCOMPARE(host.links().size(), 1);
    QCOMPARE(host.links().first().second, QStringLiteral("http://www.example.com"));
    bool hasRule = false;
    // The line between the two parts is a block with the ruler property, which is how a text
    // document stores a horizontal rule. It adds nothing to the message text.
    for (QTextBlock block = host.document()->begin(); block.isValid(); block = block.next())
        hasRule = hasRule || block.blockFormat().hasProperty(QTextFormat::BlockTrailingHorizontalRulerWidth);
    QVERIFY(hasRule);
}

void TestTextMessageContentWidget::paletteSwitchWithoutReload()
{
    using namespace tst_text_message_content_widget_cpp;
    Host host(record(QStringLiteral("look at www.example.com \U0001F600")));
    // The selection is made before the switch to show that it survives.
    host.content->selectAt(host.at("look"), QTextCursor::WordUnderCursor);
    const QString before = host.content->messageText();
    const int linkPosition = host.document()->toPlainText().indexOf("example");
    const QColor lightLink = host.palette.link();
    const QColor lightSelection = host.palette.selection();

    // The same palette object is rebuilt and nothing is bound again, so the widget itself has to
    // recolour its links and its selection. A reload would lose the selected word.
    host.palette.buildDark(QColor(0x80, 0x80, 0x80));
    QVERIFY(host.palette.link() != lightLink);
    QCOMPARE(host.formatAt(linkPosition).foreground().color(), host.palette.link());
    QCOMPARE(host.content->selections().size(), 1);
    QVERIFY(lightSelection != host.palette.selection());
    // The selection colour is kept in the format of the selection, so it has to be renewed there
    // and not only at the next selection.
    QCOMPARE(host.content->selections().first().format.background().color(), host.palette.selection());
    QCOMPARE(host.content->selectedText(), QStringLiteral("look"));
    QCOMPARE(host.content->messageText(), before);
}

void TestTextMessageContentWidget::fittedImageSize_data()
{
    QTest::addColumn<QSize>("pixelSize");
    QTest::addColumn<int>("textWidth");
    QTest::addColumn<QSize>("viewport");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QSize>("expected");
    // The row below gives 600 x 300 at ratio 1; at ratio 2 the result is half of that in each
    // direction, 300 x 150.
    QTest::newRow("ratio 2, wide picture") << QSize(2000, 1000) << 800 << QSize(900, 600) << 2.0 << QSize(300, 150);
    // The height is held to half of the viewport, 600 / 2 = 300, and the shape 2:1 then gives a
    // width of 600, which is under the text width of 800.
    QTest::newRow("ratio 1, wide picture") << QSize(2000, 1000) << 800 << QSize(900, 600) << 1.0 << QSize(600, 300);
    // An empty viewport sets no limit, so only the text width counts: 800 wide and 400 high.
    QTest::newRow("ratio 1, no viewport") << QSize(2000, 1000) << 800 << QSize(0, 0) << 1.0 << QSize(800, 400);
    // Small pictures are not enlarged.
    QTest::newRow("ratio 1, small picture") << QSize(100, 50) << 800 << QSize(900, 600) << 1.0 << QSize(100, 50);
    // Pixels are divided by the ratio, 100 / 2 by 50 / 2, so the picture keeps its sharpness on a
    // dense screen.
    QTest::newRow("ratio 2, small picture") << QSize(100, 50) << 800 << QSize(900, 600) << 2.0 << QSize(50, 25);
    // Half of the viewport height, 300, is 300 / 2000 = 0.15 of the picture, so the width is 500 *
    // 0.15 = 75.
    QTest::newRow("tall picture") << QSize(500, 2000) << 800 << QSize(900, 600) << 1.0 << QSize(75, 300);
    QTest::newRow("no picture") << QSize(0, 0) << 800 << QSize(900, 600) << 1.0 << QSize(0, 0);
}

void TestTextMessageContentWidget::fittedImageSize()
{
    QFETCH(QSize, pixelSize);
    QFETCH(int, textWidth);
    QFETCH(QSize, viewport);
    QFETCH(qreal, ratio);
    QTEST(TextMessageContentWidget::fittedImageSize(pixelSize, textWidth, viewport, ratio), "expected");
}

void TestTextMessageContentWidget::selection()
{
    using namespace tst_text_message_content_widget_cpp;
    // The emoji takes two UTF-16 units, so a selection or a copy that counted it as one would come
    // out shifted.
    Host host(record(QStringLiteral("alpha beta \U0001F600 gamma")));
    QVERIFY(!host.content->hasSelection());
    host.content->selectAt(host.at("beta"), QTextCursor::WordUnderCursor);
    QVERIFY(host.content->hasSelection());
    QCOMPARE(host.content->selectedText(), QStringLiteral("beta"));
    host.content->selectAt(host.at("beta"), QTextCursor::Document);
    QCOMPARE(host.content->selectedText(), QStringLiteral("alpha beta \U0001F600 gamma"));
    QCOMPARE(host.content->messageText(), QStringLiteral("alpha beta \U0001F600 gamma"));

    // Both points are moved 2 pixels left, to fall before their character. The start then lies
    // before the "l" at position 1 and the end before the last "a" at position 9, which is left
    // out: "lpha bet".
    const QPoint from = host.at("lpha") - QPoint(2, 0);
    const int lastOfBeta = host.document()->toPlainText().indexOf("beta") + 3;
    const QPoint to = pointAt(host.document(), lastOfBeta) - QPoint(2, 0);
    host.content->selectInRect(QRect(from, to));
    QCOMPARE(host.content->selectedText(), QStringLiteral("lpha bet"));

    host.content->clearSelection();
    QVERIFY(!host.content->hasSelection());
    QVERIFY(host.content->selectedText().isEmpty());
}

void TestTextMessageContentWidget::selectionLivesWithTheMessage()
{
    using namespace tst_text_message_content_widget_cpp;
    // The states are declared before the host, so they outlive the widget that holds pointers to
    // them.
    TextMessageViewState first;
    TextMessageViewState second;
    Host host(record(QStringLiteral("first message text")), &first);
    host.content->selectAt(host.at("message"), QTextCursor::WordUnderCursor);
    QCOMPARE(host.content->selectedText(), QStringLiteral("message"));

    // The same widget shows another message with its own state, so the old selection must not
    // appear on the new text.
    host.content->bind(1, record(QStringLiteral("another one")), &second);
    QVERIFY(!host.content->hasSelection());
    QCOMPARE(host.content->messageText(), QStringLiteral("another one"));

    // The record is built anew, so the word can only come back from the state object.
    host.content->bind(1, record(QStringLiteral("first message text")), &first);
    QCOMPARE(host.content->selectedText(), QStringLiteral("message"));
}

void TestTextMessageContentWidget::anchorAndImageAt()
{
    using namespace tst_text_message_content_widget_cpp;
    // A name the cache never fetches, so the picture set here stays.
    const QString html = QStringLiteral("<a href=\"https://x.example/\">link</a> text<br><img src=\"qrc:/p.png\"/>");
    Host host(record(html, 2));
    QImage picture(40, 30, QImage::Format_ARGB32);
    picture.fill(Qt::red);
    // The picture arrives after the host has laid the document out, so the width is set again
    // before any position is asked for.
    host.document()->addResource(QTextDocument::ImageResource, QUrl("qrc:/p.png"), picture);
    host.content->setAvailableWidth(500);

    QCOMPARE(host.content->anchorAt(host.at("link")), QStringLiteral("https://x.example/"));
    QVERIFY(host.content->anchorAt(host.at("text")).isEmpty());
    // A picture takes one position in the document and appears in the plain text as U+FFFC.
    const int imagePosition = host.document()->toPlainText().indexOf(QChar(0xFFFC));
    // Ten pixels to the right lands within the picture, which is 40 wide.
    const QPoint onImage = pointAt(host.document(), imagePosition) + QPoint(10, 0);
    QCOMPARE(host.content->imageAt(onImage), picture);
    QVERIFY(host.content->imageAt(host.at("text")).isNull());
}

void TestTextMessageContentWidget::clickRule()
{
    using namespace tst_text_message_content_widget_cpp;
    Host host(record(QStringLiteral("open www.example.com please")));
    host.top.show();
    QWidget* w = host.content;
    const QPoint link = host.at("example");
    const QPoint text = host.at("please");

    // None of these may open the link: a click with another button, a press that began outside it,
    // and a drag from one part of the link to another.
    QTest::mouseClick(w, Qt::RightButton, {}, link);
    QTest::mousePress(w, Qt::LeftButton, {}, text);
    QTest::mouseRelease(w, Qt::LeftButton, {}, link);
    QTest::mousePress(w, Qt::LeftButton, {}, host.at("www"));
    QTest::mouseMove(w, host.at(".com"));
    QTest::mouseRelease(w, Qt::LeftButton, {}, host.at(".com"));
    QCOMPARE(m_opened, QList<QUrl>());

    // Only a left press and release at the same place on a link opens it, and only once.
    QTest::mouseClick(w, Qt::LeftButton, {}, link);
    QCOMPARE(m_opened, QList<QUrl>{QUrl("http://www.example.com")});
}

void TestTextMessageContentWidget::linkSchemes_data()
{
    QTest::addColumn<QString>("href");
    QTest::addColumn<bool>("opened");
    QTest::newRow("https") << "https://example.com/a" << true;
    QTest::newRow("mailto") << "mailto:ann@example.org" << true;
    // From here on the links are drawn like any other but must not be passed on when clicked.
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("javascript") << "javascript:alert(1)" << false;
    QTest::newRow("ftp") << "ftp://example.com/" << false;
}

void TestTextMessageContentWidget::linkSchemes()
{
    using namespace tst_text_message_content_widget_cpp;
    QFETCH(QString, href);
    QFETCH(bool, opened);
    // The address is escaped so that it stays one attribute value whatever characters a row
    // contains.
    Host host(record(QStringLiteral("<a href=\"%1\">the link</a>").arg(href.toHtmlEscaped()), 2));
    host.top.show();
    QTest::mouseClick(host.content, Qt::LeftButton, {}, host.at("link"));
    QCOMPARE(m_opened.size(), opened ? 1 : 0);
    if (opened)
        QCOMPARE(m_opened.first(), QUrl(href));
}

void TestTextMessageContentWidget::pointerShape()
{
    using namespace tst_text_message_content_widget_cpp;
    Host host(record(QStringLiteral("open www.example.com please")));
    host.top.show();
    QTest::mouseMove(host.content, host.at("example"));
    QCOMPARE(host.content->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseMove(host.content, host.at("please"));
    QCOMPARE(host.content->cursor().shape(), Qt::ArrowCursor);
}

void TestTextMessageContentWidget::emptyContent()
{
    using namespace tst_text_message_content_widget_cpp;
    Host host(record(QString()));
    // With nothing to show, the hint is that of a plain QWidget without a layout, which is an
    // invalid size, not an empty line.
    QCOMPARE(host.content->sizeHint(), QWidget().sizeHint());
    QVERIFY(host.content->messageText().isEmpty());
    // Selecting everything in an empty document must not count as a selection.
    host.content->selectAt(QPoint(1, 1), QTextCursor::Document);
    QVERIFY(!host.content->hasSelection());
    host.top.show();
    QTest::mouseMove(host.content, QPoint(1, 1));
    QCOMPARE(host.content->cursor().shape(), Qt::ArrowCursor);
    host.content->repaint();
}

void TestTextMessageContentWidget::pictureClickOpensOverlay()
{
    using namespace tst_text_message_content_widget_cpp;
    Host host(record(QStringLiteral("<img src=\"qrc:/p.png\"/>"), 2));
    QImage picture(120, 80, QImage::Format_ARGB32);
    picture.fill(Qt::blue);
    host.document()->addResource(QTextDocument::ImageResource, QUrl("qrc:/p.png"), picture);
    host.content->setAvailableWidth(500);
    // The widget takes its new size once the picture is known; the middle of the widget is used as
    // a point on the picture below.
    host.content->resize(host.content->sizeHint());
    host.top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&host.top));
    const QPoint onImage(host.content->width() / 2, host.content->height() / 2);
    QTest::mouseMove(host.content, onImage);
    QCOMPARE(host.content->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(host.content, Qt::LeftButton, {}, onImage);

    // The overlay is looked for under the top-level window, and the pointer turns null when the
    // overlay is deleted.
    QPointer<OverlayWidget> overlay = host.top.findChild<OverlayWidget*>();
    QVERIFY(overlay);
    auto* view = dynamic_cast<ImageViewWidget*>(overlay->content());
    QVERIFY(view);
    QCOMPARE(OverlayWidget::findAncestor(view), overlay.data());
    // The overlay gets the picture in its own size, 120 x 80.
    QCOMPARE(view->sizeHint(), QSize(120, 80));
    // A point near the corner, away from the picture, closes the overlay; its deletion is waited
    // for.
    QTest::mouseClick(overlay, Qt::LeftButton, {}, QPoint(3, 3));
    QTRY_VERIFY(overlay.isNull());
}

void TestTextMessageContentWidget::longMessageShowsItsHead_data()
{
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("translated");
    QTest::addColumn<int>("shownCharacters");
    QTest::newRow("many lines") << QStringLiteral("line\n").repeated(100) << QString() << 64 * 5 - 1;
    // A single line is cut by its length, at 4096 characters.
    QTest::newRow("one run") << QString(5000, QLatin1Char('x')) << QString() << 4096;
    QTest::newRow("pair not split")
        << QString(4095, QLatin1Char('x')) + QString::fromUcs4(U"\U0001F600").repeated(10) << QString() << 4095;
    // A short message with a long translation is cut as well. The -1 means that no exact length is
    // checked, only that less than both texts together is shown.
    QTest::newRow("long translation") << QStringLiteral("short") << QStringLiteral("t\n").repeated(100) << -1;
}

void TestTextMessageContentWidget::longMessageShowsItsHead()
{
    using namespace tst_text_message_content_widget_cpp;
    QFETCH(QString, content);
    QFETCH(QString, translated);
    QFETCH(int, shownCharacters);
    Host host(record(content, 1, translated));
    TextMessageContentWidget* widget = host.content;
    QVERIFY(widget->isCut());
    const QString shown = host.document()->toPlainText();
    if (shownCharacters >= 0)
        QCOMPARE(shown, content.left(shownCharacters));
    else
        QVERIFY(shown.size() < content.size() + translated.size());
    const QString whole = translated.isEmpty() ? content : content + QStringLiteral("\n\n") + translated;
    // Copies give the whole stored text: the message, and the whole head
    // selected (a triple click), but a part of the head gives that part.
    QCOMPARE(widget->messageText(), whole);
    // The document holds only the head, yet selecting all of it has to yield the whole text, so
    // the widget cannot simply return the document's selection.
    widget->selectAt(QPoint(1, 1), QTextCursor::Document);
    QCOMPARE(widget->selectedText(), whole);
    // A small strip on the first line selects a few characters, which must not be taken for the
    // whole head.
    widget->selectInRect(QRect(QPoint(1, 2), QSize(20, 1)));
    QVERIFY(!widget->selectedText().isEmpty());
    QVERIFY(shown.startsWith(widget->selectedText()));
    // The link lies below the document and is part of the size.
    auto* link = widget->findChild<MLabel*>();
    QVERIFY(link);
    QVERIFY(link->isVisibleTo(widget));
    QCOMPARE(link->text(), TextMessagePanePhrases::showWholeMessage());
    QVERIFY(link->geometry().top() >= qRound(host.document()->size().height()));
    // QRect::bottom() is the last row inside the rectangle, so adding 1 gives the height.
    QCOMPARE(widget->sizeHint().height(), link->geometry().bottom() + 1);
    QCOMPARE(link->x(), 0);
    widget->setLayoutDirection(Qt::RightToLeft);
    // From right to left the link ends at the right edge of the document, or of itself where it is
    // the wider one, so it never starts left of 0.
    QCOMPARE(link->geometry().right() + 1, qMax(link->width(), qRound(host.document()->size().width())));
    widget->setLayoutDirection(Qt::LeftToRight);
    emit link->clicked();
    WholeMessageView* view = nullptr;
    // The view may appear only after the event loop has run.
    QTRY_VERIFY((view = host.top.findChild<WholeMessageView*>()));
    QCOMPARE(view->text(), whole);
    // The text is filled in over time; a copy made earlier could lack its end.
    QTRY_VERIFY(view->isFilled());
    view->selectAll();
    view->copy();
    QCOMPARE(QGuiApplication::clipboard()->text(), whole);
    // Bound to a short message again: shown whole, no link.
    widget->bind(1, record(QStringLiteral("short")), nullptr);
    QVERIFY(!widget->isCut());
    QVERIFY(!link->isVisibleTo(widget));
    QCOMPARE(widget->messageText(), QStringLiteral("short"));
}

void TestTextMessageContentWidget::wholeMessageViewCopiesTheText_data()
{
    QTest::addColumn<QString>("text");
    // No line breaks at all in 3 * 8192 + 100 = 24676 characters, so every break in the view is
    // one it added.
    QTest::newRow("run without break points") << QString(3 * 8192 + 100, QLatin1Char('y'));
    // Both "\r\n" and a lone "\r" have to come back unchanged, although a text document turns them
    // into block ends.
    QTest::newRow("lines with carriage returns") << QStringLiteral("ab\r\ncd\re\n").repeated(3000);
    // Each group has 3 units, so a pair starts at 1, 4, 7 and so on up to 511. A break before unit
    // 512 would split that pair.
    QTest::newRow("pairs across the line bound") << QString::fromUcs4(U"a\U0001F600").repeated(3000);
}

// Lines added for display never reach a copy, whatever part is selected.
void TestTextMessageContentWidget::wholeMessageViewCopiesTheText()
{
    QFETCH(QString, text);
    WholeMessageView view(text);
    QTRY_VERIFY(view.isFilled());
    QVERIFY(view.document()->blockCount() > 1);
    // The count includes the final block end, which is not part of the text.
    const int end = view.document()->characterCount() - 1;
    QCOMPARE(view.textBetween(0, end), text);
    // These are document positions, which run ahead of the text offsets by one for each added
    // break. The part is therefore looked for anywhere in the text and not at the same offset.
    for (const int from : {0, 1, 511, 512, 513, 1000, 9000}) {
        const int to = qMin(end, from + 1500);
        const QString part = view.textBetween(from, to);
        QVERIFY2(text.contains(part), qPrintable(QString::number(from)));
        QTextCursor cursor(view.document());
        cursor.setPosition(from);
        cursor.setPosition(to, QTextCursor::KeepAnchor);
        QString shown = cursor.selectedText();
        // A selection marks block ends with U+2029, which is made a newline for the comparison.
        shown.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
        QString expected = part;
        // A carriage return is displayed as a block end, so it counts as a line break here. All
        // breaks are then removed from both sides, which leaves the other characters to match
        // exactly.
        expected.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        // The shown part is the text with line breaks added, and only those.
        QCOMPARE(shown.remove(QLatin1Char('\n')), expected.remove(QLatin1Char('\n')));
    }
}

OC_TEST_MAIN(TestTextMessageContentWidget)
#include "tst_TextMessageContentWidget.moc"
