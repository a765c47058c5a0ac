/*
 * Checks picture previews in message content widgets against an HTTP server on the loopback
 * interface. A test builds a message with links to that server and gives it to a widget together
 * with a view state, whose web resource cache does the downloading. The test then reads the image
 * stored in the widget's document, which goes from placeholder to picture, or to nothing. The
 * server's request list shows what was really fetched, and its held exchanges show what is still
 * pending. Downloads finish only while the event loop runs, so a check made straight after a call
 * sees the state before any answer.
 */
#include "ContentTestUtil.h"
#include "TextMessagePaneFixture.h"
#include "text_message_pane/impl/TextMessageContentWidget.h"
#include "text_message_pane/impl/TextMessageContentWidgetResourcesWatcher.h"
#include "text_message_pane/impl/TextMessageViewState.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_network/ca_certificates/CaCertificateLoader.h"
#include "LoadedMachineWait.h"
#include "web_resource_cache/WebResourceCache.h"
#include "stand_in/StandInHttpServer.h"
#include "view_context/RoomToImagePreviewRelations.h"

#include "OcTest.h"
#include <QBuffer>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>

#include <memory>

using namespace text_message_pane_impl;
using namespace text_message_pane_test;

namespace tst_text_message_previews_cpp {

// Encodes a single-colour picture in memory. The tests recognise it by its size alone, so the
// colour does not matter.
QByteArray pngBytes(const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    // A QImage built from a size starts with undefined pixels, so it is filled before it is
    // encoded.
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A room whose file-transfer pictures come from a stand-in server:
// "pic.png" is a 300 x 200 picture, "page.png" an HTML page, "held.png" never
// answers and anything else is missing.
struct Previews
{
    Previews()
    {
        // Room 1 is the one show() uses by default. Room 2 exists so that previewSwitch() can
        // change the setting of a room that the widgets do not belong to.
        window.addRoom(1);
        window.addRoom(2);
        server.listenOnLoopback();
        // Paths are matched by their end. For "held.png" no branch responds, so the exchange stays
        // in heldExchanges(), where a test can answer it later or watch it go away.
        server.setHandler([](StandInExchange* exchange) {
            const QByteArray path = exchange->request().path();
            if (path.endsWith("/pic.png"))
                exchange->respond(200, pngBytes(QSize(300, 200)), {{"Content-Type", "image/png"}});
            else if (path.endsWith("/page.png"))
                exchange->respond(200, "<html><body>Not found</body></html>", {{"Content-Type", "text/html"}});
            else if (!path.endsWith("/held.png"))
                exchange->respond(404, "missing");
        });
    }

    QString url(const char* name) const
    {
        return server.baseUrl() + QStringLiteral("/file-transfer/download/") + QLatin1String(name);
    }

    // A file-transfer message showing the named pictures.
    TextMessageWidgetData fileTransfer(const QStringList& hrefs) const
    {
        QString text;
        // The link text is the last segment of the address, so ".../download/pic.png" reads
        // "pic.png". The address is escaped because it is placed inside an HTML attribute.
        for (const QString& href : hrefs)
            text += QStringLiteral("<a href=\"%1\">%2</a> ").arg(href.toHtmlEscaped(), href.section('/', -1));
        return TextMessageWidgetData::fromTextMessage(window.context.get(),
                                                      message(1, TextMessageType::System, 500, QString(), text));
    }

    // Makes a widget owned by top and bound to the shared view state, so all widgets made here use
    // one cache. top is not shown by these tests: previews have to work in a widget that is not on
    // screen.
    TextMessageContentWidget* show(const TextMessageWidgetData& data, qint64 roomId = 1)
    {
        auto* content = new TextMessageContentWidget(roomId, window.context.get(), data, &top, &state);
        content->setAvailableWidth(600);
        return content;
    }

    WebResourceCache* cache() { return state.webResourceCache(); }

    // Gives the image the document holds under that address, be it placeholder or picture. With no
    // image there, the conversion yields a null QImage, so isNull() means that neither is present.
    static QImage resource(TextMessageContentWidget* content, const QString& url)
    {
        return content->document()->resource(QTextDocument::ImageResource, QUrl(url)).value<QImage>();
    }

    // Destruction runs in reverse order: the view state first, then top with the widgets it owns,
    // then the server, and last the window whose context the widgets were given.
    Window window;
    StandInHttpServer server;
    QWidget top;
    TextMessageViewState state;
};

} // namespace tst_text_message_previews_cpp

// Each test body builds its own Previews, so request counts start at zero and do not depend on the
// order of the tests.
class TestTextMessagePreviews : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void placeholderThenPicture();
    void failures_data();
    void failures();
    void otherSchemesAreNotRequested();
    void previewSwitch();
    void oneRequestPerUrl();
    void destroyedWidgetAbortsItsDownload();
    void recycledWidgetFetchesNothingAgain();
    void widgetOfADeletedMessageStaysInert();
};

void TestTextMessagePreviews::initTestCase()
{
    // The first request of the process loads the TLS back end and the CA
    // certificates on whichever thread makes it; made by the download thread,
    // which gives way to every other thread, that alone outlasted the waits
    // on a loaded machine. Done here, the downloads carry only their own work.
    CaCertificateLoader::ensureLoaded();
}

// Follows one picture from the placeholder to its final size, then looks it up by position in the
// widget.
void TestTextMessagePreviews::placeholderThenPicture()
{
    using namespace tst_text_message_previews_cpp;
    Previews previews;
    TextMessageContentWidget* content = previews.show(previews.fileTransfer({previews.url("pic.png")}));
    // The placeholder is 245 x 140 scaled for the widget's DPI. At a scale of 1 that differs from
    // the 300 x 200 picture, so the size alone tells which one the document holds.
    const QSize placeholder = DpiInfo(content).scaled(QSize(245, 140));
    QCOMPARE(Previews::resource(content, previews.url("pic.png")).size(), placeholder);
    QTRY_COMPARE_WITH_TIMEOUT(Previews::resource(content, previews.url("pic.png")).size(), QSize(300, 200),
                              kLoadedMachineWaitMs);
    QCOMPARE(previews.server.requests().size(), 1);
    // The point is halfway across and 5 pixels above the lower edge, where the picture sits below
    // its link. The image returned must have the full 300 x 200 size.
    QCOMPARE(content->imageAt(QPoint(content->width() / 2, content->height() - 5)).size(), QSize(300, 200));
}

void TestTextMessagePreviews::failures_data()
{
    // The "placeholder" column says whether the placeholder is expected to remain after the
    // failure. It stays in a file transfer when the server refuses, and goes when a body arrives
    // that is no picture.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("fileTransfer");
    QTest::addColumn<bool>("placeholder");
    QTest::newRow("404 in a file transfer") << "gone.png" << true << true;
    QTest::newRow("404 elsewhere") << "gone.png" << false << false;
    // This answer has status 200, so the download itself succeeds and the failure comes only when
    // the HTML body is decoded.
    QTest::newRow("not a picture") << "page.png" << true << false;
    QTest::newRow("held, then refused") << "held.png" << true << true;
}

void TestTextMessagePreviews::failures()
{
    using namespace tst_text_message_previews_cpp;
    QFETCH(QString, name);
    QFETCH(bool, fileTransfer);
    QFETCH(bool, placeholder);
    Previews previews;
    // The spy is attached before the widget exists, so a signal from its download cannot be
    // missed. The cache is expected to emit it for failed downloads as well.
    QSignalSpy loaded(previews.cache(), &WebResourceCache::webResourceLoaded);
    const QString url = previews.url(name.toLatin1().constData());
    TextMessageWidgetData data = previews.fileTransfer({url});
    // Turns the record into an ordinary message with an inline picture: the file-transfer mark is
    // cleared and the link is replaced by an img tag for the same address.
    if (!fileTransfer) {
        data.m_hasFileTransferLinks = false;
        data.m_content = QStringLiteral("<img src=\"%1\"/>").arg(url);
    }
    TextMessageContentWidget* content = previews.show(data);
    if (name == "held.png") {
        // A late failure: the server holds the request, then refuses it.
        QTRY_COMPARE_WITH_TIMEOUT(previews.server.heldExchanges().size(), 1, kLoadedMachineWaitMs);
        previews.server.heldExchanges().first()->respond(503, "unavailable");
    }
    QVERIFY(loaded.wait(kLoadedMachineWaitMs));
    if (placeholder) {
        // Nothing to decode: the placeholder stays.
        QTest::qWait(50);
        QCOMPARE(Previews::resource(content, url).size(), DpiInfo(content).scaled(QSize(245, 140)));
    } else {
        // The body is decoded on the worker pool before it counts as no picture.
        QTRY_VERIFY_WITH_TIMEOUT(Previews::resource(content, url).isNull(), kLoadedMachineWaitMs);
    }
}

// One link has an http address but no picture name, the other a picture name but a file address.
// Neither may reach the server, though the second still gets a placeholder.
void TestTextMessagePreviews::otherSchemesAreNotRequested()
{
    using namespace tst_text_message_previews_cpp;
    Previews previews;
    const QString file = QStringLiteral("file:///etc/hostname.png");
    TextMessageContentWidget* content = previews.show(previews.fileTransfer({previews.url("doc.zip"), file}));
    QCOMPARE(Previews::resource(content, file).size(), DpiInfo(content).scaled(QSize(245, 140)));
    // An unwanted request would need the event loop to arrive, so the loop runs for a while before
    // the list is checked for emptiness.
    QTest::qWait(50);
    QVERIFY(previews.server.requests().isEmpty());
}

void TestTextMessagePreviews::previewSwitch()
{
    using namespace tst_text_message_previews_cpp;
    Previews previews;
    RoomToImagePreviewRelations* relations = previews.window.context->roomToImagePreviewRelations();
    // Switched off before the widget is made, so the widget has to read the setting at the start
    // and not only react to changes.
    relations->set(1, false);
    const QString url = previews.url("pic.png");
    TextMessageContentWidget* content = previews.show(previews.fileTransfer({url}));
    // A second widget without pictures goes through the same switching; its text must come out
    // unchanged.
    TextMessageContentWidget* plain = previews.show(record(QStringLiteral("just text")));
    QTest::qWait(50);
    QVERIFY(Previews::resource(content, url).isNull());
    QVERIFY(previews.server.requests().isEmpty());

    // Setting both values makes sure that at least one call is a real change, whatever room 2
    // started with. Widgets of room 1 must not react.
    relations->set(2, true);
    relations->set(2, false);
    QTest::qWait(50);
    QVERIFY(previews.server.requests().isEmpty());

    relations->set(1, true);
    QCOMPARE(Previews::resource(content, url).size(), DpiInfo(content).scaled(QSize(245, 140)));
    QTRY_COMPARE_WITH_TIMEOUT(Previews::resource(content, url).size(), QSize(300, 200), kLoadedMachineWaitMs);
    // Off and on again take effect within the call, hence no waiting here. The picture returns at
    // full size at once and the request count stays at 1, so it was kept and not downloaded again.
    relations->set(1, false);
    QVERIFY(Previews::resource(content, url).isNull());
    relations->set(1, true);
    QCOMPARE(Previews::resource(content, url).size(), QSize(300, 200));
    QCOMPARE(previews.server.requests().size(), 1);
    QCOMPARE(plain->messageText(), QStringLiteral("just text"));
}

void TestTextMessagePreviews::oneRequestPerUrl()
{
    using namespace tst_text_message_previews_cpp;
    Previews previews;
    const QString url = previews.url("pic.png");
    // arg() replaces every "%1", so both links carry the same address.
    QString text = QStringLiteral("<a href=\"%1\">one</a> <a href=\"%1\">two</a>").arg(url);
    const TextMessageWidgetData data = TextMessageWidgetData::fromTextMessage(
        previews.window.context.get(), message(1, TextMessageType::System, 500, QString(), text));
    TextMessageContentWidget* content = previews.show(data);
    // Each link gets its own image fragment, but both name the same resource. One lookup by
    // address therefore covers both, and one request must serve them.
    QCOMPARE(TextMessageContentWidgetResourcesWatcher::imageFragments(content->document()).size(), 2);
    QTRY_COMPARE_WITH_TIMEOUT(Previews::resource(content, url).size(), QSize(300, 200), kLoadedMachineWaitMs);
    QCOMPARE(previews.server.requests().size(), 1);
}

void TestTextMessagePreviews::destroyedWidgetAbortsItsDownload()
{
    using namespace tst_text_message_previews_cpp;
    Previews previews;
    Window window;
    // The widget has no parent, so the test owns it and deletes it below. It is also given no view
    // state, unlike those made by show().
    QPointer<TextMessageContentWidget> content = new TextMessageContentWidget(
        1, previews.window.context.get(), previews.fileTransfer({previews.url("held.png")}), nullptr);
    // The request must have reached the server before the delete. Otherwise the list would be
    // empty anyway and the last check would prove nothing.
    QTRY_COMPARE_WITH_TIMEOUT(previews.server.heldExchanges().size(), 1, kLoadedMachineWaitMs);
    delete content;
    QTRY_VERIFY_WITH_TIMEOUT(previews.server.heldExchanges().isEmpty(), kLoadedMachineWaitMs);
}

void TestTextMessagePreviews::recycledWidgetFetchesNothingAgain()
{
    using namespace tst_text_message_previews_cpp;
    Previews previews;
    const QString url = previews.url("pic.png");
    const TextMessageWidgetData pictures = previews.fileTransfer({url});
    TextMessageContentWidget* content = previews.show(pictures);
    QTRY_COMPARE_WITH_TIMEOUT(Previews::resource(content, url).size(), QSize(300, 200), kLoadedMachineWaitMs);

    TextMessageViewState other;
    // The widget moves to another message with its own view state, then back to the first. No
    // event loop runs in between, so the picture found afterwards must come from what the first
    // view state kept.
    content->bind(1, record(QStringLiteral("another message")), &other);
    QCOMPARE(content->messageText(), QStringLiteral("another message"));
    content->bind(1, pictures, &previews.state);
    QCOMPARE(Previews::resource(content, url).size(), QSize(300, 200));

    // A newly made widget on the same view state must find the picture at once too: it belongs to
    // the state and not to the widget that first asked for it.
    auto* fresh = new TextMessageContentWidget(1, previews.window.context.get(), pictures, &previews.top,
                                               &previews.state);
    QCOMPARE(Previews::resource(fresh, url).size(), QSize(300, 200));
    QTest::qWait(20);
    QCOMPARE(previews.server.requests().size(), 1);
}

// A widget released by a deleted message keeps that message's document
// until it is bound again, while the message's view state and cache are
// gone: switching the previews off and on leaves it alone; bound again it
// works as any widget.
void TestTextMessagePreviews::widgetOfADeletedMessageStaysInert()
{
    using namespace tst_text_message_previews_cpp;
    Previews previews;
    RoomToImagePreviewRelations* relations = previews.window.context->roomToImagePreviewRelations();
    const QString url = previews.url("pic.png");
    const TextMessageWidgetData pictures = previews.fileTransfer({url});
    // Allocated on its own so that it can be deleted while the widget lives on.
    auto* deleted = new TextMessageViewState;
    auto* content = new TextMessageContentWidget(1, previews.window.context.get(), pictures, &previews.top, deleted);
    content->setAvailableWidth(600);
    QTRY_COMPARE_WITH_TIMEOUT(Previews::resource(content, url).size(), QSize(300, 200), kLoadedMachineWaitMs);
    delete deleted;

    // Both changes reach a widget whose view state no longer exists. It must not touch that state
    // or its cache.
    relations->set(1, false);
    relations->set(1, true);

    content->bind(1, pictures, &previews.state);
    QTRY_COMPARE_WITH_TIMEOUT(Previews::resource(content, url).size(), QSize(300, 200), kLoadedMachineWaitMs);
    // Two requests, one for each view state: the first picture went with the deleted state, so
    // binding to another state downloads it again.
    QCOMPARE(previews.server.requests().size(), 2);
}

OC_TEST_MAIN(TestTextMessagePreviews)
#include "tst_TextMessagePreviews.moc"
