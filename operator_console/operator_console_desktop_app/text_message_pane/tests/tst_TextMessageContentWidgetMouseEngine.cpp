#include "ContentTestUtil.h"
#include "TextMessagePaneFixture.h"
#include "text_message_pane/impl/TextMessageContentWidget.h"

#include "qtaux_gui/MPalette.h"

#include "OcTest.h"
#include <QCursor>
#include <QPointer>
#include <QTest>

using namespace text_message_pane_impl;
using namespace text_message_pane_test;

class TestTextMessageContentWidgetMouseEngine : public QObject
{
    Q_OBJECT

private slots:
    // The pointer rests on a message body when its transcript goes: Qt
    // still sends the body a leave from QWidget's destructor, after the body's
    // own destructor ran, and nothing of the body may be reached then (the
    // sanitizer build reports a member call on a destroyed object).
    void aBodyUnderThePointerGoesQuietly()
    {
        Window window;
        MPalette palette;
        palette.buildLight(QColor(0x80, 0x80, 0x80));
        QWidget top;
        MPalette::attach(&palette, &top);
        top.resize(600, 400);
        auto* transcript = new QWidget(&top);
        transcript->resize(600, 400);
        const QString text = QStringLiteral("see https://example.com/a please");
        auto* content = new TextMessageContentWidget(1, window.context.get(), record(text), transcript);
        content->setAvailableWidth(500);
        content->resize(content->sizeHint());
        top.show();
        QVERIFY(QTest::qWaitForWindowExposed(&top));

        const QPoint overLink = pointAt(content->document(), int(text.indexOf("example")));
        QCursor::setPos(content->mapToGlobal(overLink));
        QTest::mouseMove(content, overLink);
        QTRY_COMPARE(content->cursor().shape(), Qt::PointingHandCursor);

        QPointer<TextMessageContentWidget> guard(content);
        delete transcript;
        QVERIFY(guard.isNull());
        QTest::mouseMove(&top, QPoint(5, 5));
    }
};

OC_TEST_MAIN(TestTextMessageContentWidgetMouseEngine)
#include "tst_TextMessageContentWidgetMouseEngine.moc"
