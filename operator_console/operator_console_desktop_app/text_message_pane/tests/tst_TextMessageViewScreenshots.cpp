/*
 * Renders message widgets in typical situations and saves them as PNG files, in a dark and a light
 * palette. A Scene supplies the context, palette and picture server; its data() makes the messages
 * and its column() stacks their widgets in a scroll area. Each test shows that area, waits until
 * pictures or overlays are in place, then grabs and saves it. The checks cover readiness and the
 * saving itself: the pixels are not compared with anything.
 */
#include "TextMessagePaneFixture.h"
#include "text_message_pane/impl/TextMessageContentWidget.h"
#include "text_message_pane/impl/TextMessageUserNicknameWidget.h"
#include "text_message_pane/impl/TextMessageWidget.h"

#include "LoadedMachineWait.h"
#include "qtaux_gui/MPalette.h"
#include "Screenshots.h"
#include "qtaux_network/ca_certificates/CaCertificateLoader.h"
#include "model_core/Room.h"
#include "qtaux_widgets_base/overlay_widget/OverlayWidget.h"
#include "stand_in/StandInHttpServer.h"

#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"
#include <QApplication>
#include <QBuffer>
#include <QContextMenuEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QScrollArea>
#include <QTest>
#include <QTextDocument>
#include <QVBoxLayout>

using namespace text_message_pane_impl;
using namespace text_message_pane_test;

namespace tst_text_message_view_screenshots_cpp {

// Draws a sky, two hills and a sun at 640 x 360 and encodes them as JPEG. The tests wait for
// exactly this size to know that the picture has replaced its placeholder.
QByteArray landscapeJpeg()
{
    QImage image(640, 360, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 0, 360);
    sky.setColorAt(0, QColor(90, 150, 230));
    sky.setColorAt(1, QColor(250, 210, 160));
    // Covers the whole image, whose pixels are undefined until then.
    painter.fillRect(image.rect(), sky);
    painter.setBrush(QColor(60, 110, 70));
    painter.setPen(Qt::NoPen);
    painter.drawPolygon(QPolygon({QPoint(0, 360), QPoint(200, 150), QPoint(380, 360)}));
    painter.drawPolygon(QPolygon({QPoint(250, 360), QPoint(470, 120), QPoint(640, 300), QPoint(640, 360)}));
    painter.setBrush(QColor(255, 230, 120));
    painter.drawEllipse(QPoint(520, 80), 36, 36);
    // Painting has to be finished before the image is read for encoding.
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 85);
    return bytes;
}

// A window's context with one room, a picture server and a palette.
struct Scene
{
    explicit Scene(bool dark)
    {
        rendering::buildPalette(&palette, dark);
        window.addRoom(1);
        server.listenOnLoopback();
        // Only "view.jpg" is answered. A request for another picture, such as "slow.png", stays
        // open, which keeps its placeholder on screen for the screenshot.
        server.setHandler([](StandInExchange* exchange) {
            if (exchange->request().path().endsWith("/view.jpg"))
                exchange->respond(200, landscapeJpeg(), {{"Content-Type", "image/jpeg"}});
        });
    }

    QString url(const char* name) const
    {
        return server.baseUrl() + QStringLiteral("/file-transfer/download/") + QLatin1String(name);
    }

    // Makes a message, stores it in room 1 and returns the record for its widget. The stored copy
    // lets code that knows only the ids, such as the nickname menu, find it.
    TextMessageWidgetData data(qint64 id, TextMessageType type, qint64 authorId, const QString& nick,
                               const QString& text, const QString& translated = QString(), qint64 edited = 0)
    {
        // The id also sets the time: message 2 is sent at 9:32 and message 8 at 9:38. Ids below 30
        // keep the minutes under 60.
        const TextMessage sent =
            message(id, type, authorId, nick, text, translated, edited, localMillis(9, 30 + int(id)));
        window.model()->roomPool()->roomByRoomId(1)->textMessagePool()->addTextMessage(sent);
        return TextMessageWidgetData::fromTextMessage(window.context.get(), sent);
    }

    // A transcript-like column in a scroll area.
    QScrollArea* column(const QList<TextMessageWidgetData>& records, QList<TextMessageWidget*>* widgets)
    {
        // The area has no parent, so the caller owns it. It has to go before the Scene, whose
        // palette and context it uses; the tests ensure this by declaring it after the Scene.
        auto* area = new QScrollArea;
        MPalette::attach(&palette, area);
        area->setWidgetResizable(true);
        area->setFrameShape(QFrame::NoFrame);
        auto* list = new QWidget;
        QPalette background = palette.qPalette();
        background.setColor(QPalette::Window, palette.bg(1));
        list->setPalette(background);
        // A plain child widget does not paint its own Window colour unless this is set.
        list->setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(list);
        layout->setContentsMargins(12, 12, 12, 12);
        layout->setSpacing(10);
        area->setWidget(list);
        for (const TextMessageWidgetData& record : records) {
            auto* widget = new TextMessageWidget(1, window.context.get(), record, list);
            // U+05E9 is a Hebrew letter, used here as a simple sign of right-to-left text. It
            // occurs in message 8 of the transcript, which is laid out from the right while the
            // others stay as they are.
            if (record.m_content.contains(QChar(0x05E9)))
                widget->setLayoutDirection(Qt::RightToLeft);
            layout->addWidget(widget);
            widgets->append(widget);
        }
        // Takes up the spare height, so the messages keep to the top and are not spread over the
        // area.
        layout->addStretch(1);
        // The default size; a test that needs another resizes the area before showing it.
        area->resize(560, 1180);
        return area;
    }

    Window window;
    MPalette palette;
    StandInHttpServer server;
};

// Ends the file name, so that the dark and light rows of a test do not overwrite each other's
// picture.
QString suffix(bool dark)
{
    return dark ? QStringLiteral("_dark") : QStringLiteral("_light");
}

} // namespace tst_text_message_view_screenshots_cpp

class TestTextMessageViewScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void transcript_data();
    void transcript();
    void nicknameMenu_data();
    void nicknameMenu();
    void imageOverlay_data();
    void imageOverlay();
    void longMessage_data();
    void longMessage();

private:
    static void addDarkAndLight();
};

void TestTextMessageViewScreenshots::initTestCase()
{
    rendering::useProgramStyle();
    // Loaded here rather than by the first picture's download, on a thread
    // that gives way to every other (see the previews' test).
    CaCertificateLoader::ensureLoaded();
}

// Shared by the tests that vary only in palette. The rows must provide the bool column "dark",
// which those tests fetch.
void TestTextMessageViewScreenshots::addDarkAndLight()
{
    rendering::addPaletteRows();
}

void TestTextMessageViewScreenshots::transcript_data()
{
    // The transcript also varies in layout, so it lists the four combinations itself.
    QTest::addColumn<bool>("dark");
    QTest::addColumn<bool>("leftAligned");
    QTest::newRow("light, left-aligned") << false << true;
    QTest::newRow("dark, left-aligned") << true << true;
    QTest::newRow("light, two-sided") << false << false;
    QTest::newRow("dark, two-sided") << true << false;
}

void TestTextMessageViewScreenshots::transcript()
{
    using namespace tst_text_message_view_screenshots_cpp;
    QFETCH(bool, dark);
    QFETCH(bool, leftAligned);
    Scene scene(dark);
    // Set before column() creates the widgets, so they are built for this layout from the start.
    scene.window.setLeftAlignedLayout(leftAligned);
    const QString sys = QStringLiteral("System");
    // The records cover markup in a system message, an emoji with a line break, addresses in plain
    // text, an edited message, a translation, a document beside a picture, a picture that does not
    // arrive, and Hebrew text. Message 4 is sent at 9:34 and edited at 9:40. The order matters,
    // because a widget is picked by its index below.
    QList<TextMessageWidgetData> records{
        scene.data(1, TextMessageType::System, 0, sys, "Chat started by <b>Ann Visitor</b>"),
        scene.data(2, TextMessageType::Visitor, 500, "Ann Visitor",
                   "Hello! My order #1042 has not arrived yet \U0001F615\r\nCan you check it?"),
        scene.data(3, TextMessageType::Operator, myOperatorNumber, "Me (operator)",
                   "Of course :) Tracking is at www.example.com/track or write to help@example.com"),
        scene.data(4, TextMessageType::Operator, 1, "op1", "I can take over if needed \U0001F44D", QString(),
                   localMillis(9, 40)),
        scene.data(5, TextMessageType::Visitor, 500, "Ann Visitor", "Merci beaucoup !",
                   "Thank you very much!\n<i>(machine translation)</i>"),
        scene.data(6, TextMessageType::System, 500, sys,
                   "<a href=\"" + scene.url("invoice.pdf") + "\">invoice.pdf</a> <a href=\"" + scene.url("view.jpg")
                       + "\">view.jpg</a>"),
        scene.data(7, TextMessageType::System, myOperatorNumber, sys,
                   "<a href=\"" + scene.url("slow.png") + "\">slow.png</a>"),
        scene.data(8, TextMessageType::Visitor, 500, QString::fromUtf8("דנה"),
                   QString::fromUtf8("שלום, אני צריכה עזרה עם ההזמנה")),
    };
    QList<TextMessageWidget*> widgets;
    std::unique_ptr<QScrollArea> area(scene.column(records, &widgets));
    area->show();
    QVERIFY(QTest::qWaitForWindowExposed(area.get()));
    // Index 5 is message 6, the one that links to "view.jpg".
    QTextDocument* picture = widgets.at(5)->contentWidget()->document();
    QTRY_COMPARE_WITH_TIMEOUT(
        picture->resource(QTextDocument::ImageResource, QUrl(scene.url("view.jpg"))).value<QImage>().size(),
        QSize(640, 360), kLoadedMachineWaitMs);
    // The arrival of the picture may change the layout, so pending events get time to run before
    // the grab.
    QTest::qWait(50);
    // With suffix() this gives, for example, "text_message_view_left_aligned_dark".
    const QString name = QStringLiteral("text_message_view_") + (leftAligned ? "left_aligned" : "two_sided");
    QVERIFY(area->grab().toImage().save(Screenshots::pngPath(name + suffix(dark))));
}

void TestTextMessageViewScreenshots::nicknameMenu_data()
{
    addDarkAndLight();
}

void TestTextMessageViewScreenshots::nicknameMenu()
{
    using namespace tst_text_message_view_screenshots_cpp;
    QFETCH(bool, dark);
    Scene scene(dark);
    QList<TextMessageWidget*> widgets;
    std::unique_ptr<QScrollArea> area(scene.column(
        {scene.data(2, TextMessageType::Visitor, 500, "Ann Visitor", "Is anyone there?")}, &widgets));
    area->resize(420, 260);
    area->show();
    QVERIFY(QTest::qWaitForWindowExposed(area.get()));
    QWidget* line = widgets.first()->nickNameWidget();
    // The real cursor is moved to the point named in the event, so that code asking for either
    // position gets the same place.
    QCursor::setPos(line->mapToGlobal(QPoint(20, 5)));
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 5), line->mapToGlobal(QPoint(20, 5)));
    QApplication::sendEvent(line, &event);
    // The menu has to appear as an overlay inside the area: grab() renders a widget with its
    // children, and a separate window would be absent from the picture.
    QTRY_VERIFY(area->findChild<OverlayWidget*>());
    QTest::qWait(100);
    QVERIFY(area->grab().toImage().save(Screenshots::pngPath("text_message_nickname_menu" + suffix(dark))));
}

void TestTextMessageViewScreenshots::imageOverlay_data()
{
    addDarkAndLight();
}

void TestTextMessageViewScreenshots::imageOverlay()
{
    using namespace tst_text_message_view_screenshots_cpp;
    QFETCH(bool, dark);
    Scene scene(dark);
    QList<TextMessageWidget*> widgets;
    std::unique_ptr<QScrollArea> area(scene.column(
        {scene.data(6, TextMessageType::System, 500, "System",
                    "<a href=\"" + scene.url("view.jpg") + "\">view.jpg</a>")},
        &widgets));
    area->resize(760, 520);
    area->show();
    QVERIFY(QTest::qWaitForWindowExposed(area.get()));
    TextMessageContentWidget* content = widgets.first()->contentWidget();
    // The picture has to be loaded before the click, or the overlay would be opened from the
    // placeholder.
    QTRY_COMPARE_WITH_TIMEOUT(content->document()
                                  ->resource(QTextDocument::ImageResource, QUrl(scene.url("view.jpg")))
                                  .value<QImage>()
                                  .size(),
                              QSize(640, 360), kLoadedMachineWaitMs);
    QTest::qWait(50);
    // Halfway across and 20 pixels above the lower edge, which falls on the picture below the link
    // text. The check that follows separates a changed layout from a click that has no effect.
    const QPoint onPicture(content->width() / 2, content->height() - 20);
    QVERIFY(content->hasImageAt(onPicture));
    QTest::mouseClick(content, Qt::LeftButton, {}, onPicture);
    QTRY_VERIFY(area->findChild<OverlayWidget*>());
    QTest::qWait(100);
    QVERIFY(area->grab().toImage().save(Screenshots::pngPath("text_message_image_overlay" + suffix(dark))));
}

void TestTextMessageViewScreenshots::longMessage_data()
{
    addDarkAndLight();
}

// The head of a message too long to show whole, with the link below it,
// then the whole text over the window.
void TestTextMessageViewScreenshots::longMessage()
{
    using namespace tst_text_message_view_screenshots_cpp;
    QFETCH(bool, dark);
    Scene scene(dark);
    QString text;
    for (int line = 1; line <= 200; ++line)
        text += QStringLiteral("Line %1 of a pasted log: request handled in %2 ms\n").arg(line).arg(line * 7 % 300);
    QList<TextMessageWidget*> widgets;
    std::unique_ptr<QScrollArea> area(
        scene.column({scene.data(2, TextMessageType::Visitor, 500, "Ann Visitor", text)}, &widgets));
    area->resize(560, 1300);
    area->show();
    QVERIFY(QTest::qWaitForWindowExposed(area.get()));
    QTest::qWait(50);
    QVERIFY(area->grab().toImage().save(Screenshots::pngPath("text_message_long_message" + suffix(dark))));
    TextMessageContentWidget* content = widgets.first()->contentWidget();
    // Confirms that 200 lines are enough for the message to be shortened; otherwise the second
    // screenshot would have nothing more to show.
    QVERIFY(content->isCut());
    // Called directly in place of a click on the link, so the test does not depend on where the
    // link is drawn.
    content->showWholeMessage();
    QTRY_VERIFY(area->findChild<OverlayWidget*>());
    QTest::qWait(100);
    QVERIFY(area->grab().toImage().save(Screenshots::pngPath("text_message_whole_message" + suffix(dark))));
}

OC_TEST_MAIN(TestTextMessageViewScreenshots)
#include "tst_TextMessageViewScreenshots.moc"
