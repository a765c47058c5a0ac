/*
 * Checks the line with nickname and time above a message, and its context menu. The widget takes
 * its text from a message record, while the menu works from a room id and a message id and finds
 * the nickname when its action is triggered. For that reason the menu test first puts the message
 * into the room's pool. The clipboard is shared by the whole process, so each test that reads it
 * sets its content first.
 */
#include "TextMessagePaneFixture.h"
#include "text_message_pane/impl/TextMessagePanePhrases.h"
#include "text_message_pane/impl/TextMessageUserNicknameWidget.h"
#include "text_message_pane/impl/TextMessageUserNicknameWidgetContextMenu.h"

#include "model_core/Room.h"

#include "OcTest.h"
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QLocale>
#include <QTest>

using namespace text_message_pane_impl;
using namespace text_message_pane_test;

class TestTextMessageUserNicknameWidget : public QObject
{
    Q_OBJECT

private slots:
    void line();
    void menuCopiesTheNickname();
    void menuOfAVanishedMessage();
    void fontChangeResizes();
};

void TestTextMessageUserNicknameWidget::line()
{
    Window window;
    const TextMessageWidgetData data = TextMessageWidgetData::fromTextMessage(
        window.context.get(), message(1, TextMessageType::Visitor, 500, QStringLiteral("<b>Ann</b>"), "x"));
    TextMessageUserNicknameWidget widget(1, window.context.get(), data, nullptr);
    // Markup in a nickname must appear as typed and not be interpreted. U+2066 starts a
    // left-to-right isolate, so the time keeps its order next to a right-to-left name.
    QCOMPARE(widget.text(), QStringLiteral("<b>Ann</b> ") + QChar(0x2066) + QLocale().toString(QTime(14, 5), QLocale::ShortFormat));
    QVERIFY(widget.sizeHint().width() > 0);
    QCOMPARE(widget.minimumSizeHint(), widget.sizeHint());
}

void TestTextMessageUserNicknameWidget::menuCopiesTheNickname()
{
    Window window;
    Room* room = window.addRoom(1);
    const TextMessage sent = message(5, TextMessageType::Visitor, 500, QStringLiteral("Ann"), "hello");
    // Without this the menu would find no message 5 and copy an empty text, as
    // menuOfAVanishedMessage() shows.
    room->textMessagePool()->addTextMessage(sent);
    QWidget top;
    top.resize(400, 300);
    auto* widget = new TextMessageUserNicknameWidget(
        1, window.context.get(), TextMessageWidgetData::fromTextMessage(window.context.get(), sent), &top);
    top.show();
    QVERIFY(QTest::qWaitForWindowExposed(&top));

    // sendEvent() delivers the event before it returns, so the menu can be looked up right away.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(widget, &event);
    QVERIFY(event.isAccepted());
    auto* menu = top.findChild<TextMessageUserNicknameWidgetContextMenu*>();
    QVERIFY(menu);
    QCOMPARE(menu->actions().size(), 1);
    QCOMPARE(menu->actions().first()->text(), QStringLiteral("Copy Nickname"));
    // Emptied first, so that a text left from earlier cannot pass for the copied nickname.
    QApplication::clipboard()->clear();
    menu->actions().first()->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Ann"));
}

void TestTextMessageUserNicknameWidget::menuOfAVanishedMessage()
{
    Window window;
    QWidget parent;
    // The window has neither room 3 nor message 9. The action is still offered, and triggering it
    // replaces "before" with an empty text.
    TextMessageUserNicknameWidgetContextMenu menu(3, window.context.get(), 9, &parent);
    QCOMPARE(menu.actions().size(), 1);
    QApplication::clipboard()->setText(QStringLiteral("before"));
    menu.actions().first()->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QString());
}

void TestTextMessageUserNicknameWidget::fontChangeResizes()
{
    Window window;
    TextMessageUserNicknameWidget widget(
        1, window.context.get(),
        TextMessageWidgetData::fromTextMessage(window.context.get(),
                                               message(1, TextMessageType::Visitor, 500, QStringLiteral("Ann"), "x")),
        nullptr);
    const QSize before = widget.sizeHint();
    QFont font = widget.font();
    // Twice the point size must enlarge both dimensions, so a size hint worked out for the old
    // font may not be kept.
    font.setPointSizeF(font.pointSizeF() * 2);
    widget.setFont(font);
    QVERIFY(widget.sizeHint().width() > before.width());
    QVERIFY(widget.sizeHint().height() > before.height());
}

OC_TEST_MAIN(TestTextMessageUserNicknameWidget)
#include "tst_TextMessageUserNicknameWidget.moc"
