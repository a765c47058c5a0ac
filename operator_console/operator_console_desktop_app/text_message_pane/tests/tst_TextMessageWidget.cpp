/*
 * Checks how a message widget arranges its parts: nickname line, bubble, content and edited mark.
 * Records made by byAuthor() differ in author and edit time, and from these and the window's
 * layout setting the widget decides which parts to show and on which side. The last test binds one
 * widget to several messages in turn, where parts left from an earlier message must be hidden.
 * Tests that check visibility show the widget first, because a child of a hidden window does not
 * count as visible.
 */
#include "ContentTestUtil.h"
#include "TextMessagePaneFixture.h"
#include "text_message_pane/impl/TextMessageContentWidget.h"
#include "text_message_pane/impl/TextMessageEditedTimeWidget.h"
#include "text_message_pane/impl/TextMessageUserNicknameWidget.h"
#include "text_message_pane/impl/TextMessageViewState.h"
#include "text_message_pane/impl/TextMessageWidget.h"

#include "OcTest.h"
#include <QLocale>
#include <QTest>

using namespace text_message_pane_impl;
using namespace text_message_pane_test;

namespace tst_text_message_widget_cpp {

// Author type 0 stands for the system, 1 for an operator and 2 for a visitor in these tests. An
// edit time of 0 means the message was not edited.
TextMessageWidgetData byAuthor(int authorType, qint64 authorId, const QString& text, qint64 edited = 0)
{
    TextMessageWidgetData data = record(text, authorType == 0 ? 2 : 1);
    data.m_authorType = authorType;
    data.m_messageAuthorId = authorId;
    data.m_editedUtcMillis = edited;
    return data;
}

// The first child of that class (the widgets have no meta-object of their own).
template <class T>
T* childOf(const QWidget* widget)
{
    // Looks at direct children only, hidden ones included. Null therefore means that the part was
    // not created at all, which the widget's own getters cannot tell from a part that is merely
    // hidden.
    for (QObject* child : widget->children()) {
        if (auto* found = dynamic_cast<T*>(child))
            return found;
    }
    return nullptr;
}

} // namespace tst_text_message_widget_cpp

class TestTextMessageWidget : public QObject
{
    Q_OBJECT

private slots:
    void systemMessage();
    void editedMark();
    void sides_data();
    void sides();
    void contentWidthFactor_data();
    void contentWidthFactor();
    void bubbleContains();
    void reboundWidgetFollowsItsMessage();
};

void TestTextMessageWidget::systemMessage()
{
    using namespace tst_text_message_widget_cpp;
    Window window;
    TextMessageWidget widget(1, window.context.get(), byAuthor(0, 0, QStringLiteral("Chat closed")), nullptr);
    QCOMPARE(widget.nickNameWidget(), nullptr);
    // A system message has no side margins, only vertical ones.
    QCOMPARE(widget.bubbleMargins().left(), 0);
    QCOMPARE(widget.bubbleMargins().right(), 0);
    QVERIFY(widget.bubbleMargins().top() > 0);
    // Asking for the nickname explicitly must not bring one up on a system message.
    widget.setNickNameVisible(true);
    QCOMPARE(widget.nickNameWidget(), nullptr);
    QCOMPARE(widget.messageText(), QStringLiteral("Chat closed"));
}

void TestTextMessageWidget::editedMark()
{
    using namespace tst_text_message_widget_cpp;
    Window window;
    const qint64 edited = localMillis(15, 30);
    TextMessageWidget widget(1, window.context.get(), byAuthor(2, 500, QStringLiteral("fixed"), edited), nullptr);
    widget.resize(400, 100);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    QVERIFY(widget.editedTimeWidget());
    QCOMPARE(widget.editedTimeWidget()->text(),
             QStringLiteral("edited: ") + QLocale().toString(QTime(15, 30), QLocale::ShortFormat));
    QVERIFY(widget.editedTimeWidget()->isVisible());
    // The edited mark belongs inside the bubble, in a smaller font than the rest of the widget.
    QVERIFY(widget.bubbleRect().contains(widget.editedTimeWidget()->geometry()));
    QVERIFY(widget.editedTimeWidget()->font().pointSizeF() < widget.font().pointSizeF());

    // For an unedited message the mark is not even created, so an ordinary message does not carry
    // an unused child.
    TextMessageWidget plain(1, window.context.get(), byAuthor(2, 500, QStringLiteral("as sent")), nullptr);
    QCOMPARE(plain.editedTimeWidget(), nullptr);
    QCOMPARE(childOf<TextMessageEditedTimeWidget>(&plain), nullptr);
}

void TestTextMessageWidget::sides_data()
{
    QTest::addColumn<bool>("leftAligned");
    QTest::addColumn<int>("authorType");
    QTest::addColumn<qint64>("authorId");
    QTest::addColumn<bool>("rightToLeft");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("rightAnchored");

    // The alignment is logical, while "rightAnchored" is the side actually seen. Right-to-left
    // layout mirrors it: left becomes anchored right, as in the second row, and right becomes
    // anchored left, as in the fourth.
    const int left = Qt::AlignLeft;
    const int right = Qt::AlignRight;
    QTest::newRow("left-aligned, own") << true << 1 << myOperatorNumber << false << left << false;
    QTest::newRow("left-aligned, own, rtl") << true << 1 << myOperatorNumber << true << left << true;
    QTest::newRow("two-sided, own") << false << 1 << myOperatorNumber << false << right << true;
    QTest::newRow("two-sided, own, rtl") << false << 1 << myOperatorNumber << true << right << false;
    // A colleague is an operator too but stays on the left. The side depends on whether the author
    // is the current operator, not on the author type alone.
    QTest::newRow("two-sided, colleague") << false << 1 << qint64(1) << false << left << false;
    QTest::newRow("two-sided, visitor") << false << 2 << qint64(500) << false << left << false;
    QTest::newRow("two-sided, visitor, rtl") << false << 2 << qint64(500) << true << left << true;
}

void TestTextMessageWidget::sides()
{
    using namespace tst_text_message_widget_cpp;
    QFETCH(bool, leftAligned);
    QFETCH(int, authorType);
    QFETCH(qint64, authorId);
    QFETCH(bool, rightToLeft);
    Window window;
    window.setLeftAlignedLayout(leftAligned);
    TextMessageWidget widget(1, window.context.get(), byAuthor(authorType, authorId, QStringLiteral("hi")), nullptr);
    // Set after construction, so the anchoring has to follow the current direction.
    widget.setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
    QTEST(int(widget.messageAlignment()), "alignment");
    QTEST(widget.isRightAnchored(), "rightAnchored");
    QCOMPARE(widget.isMyOperatorMessage(), authorId == myOperatorNumber);
}

void TestTextMessageWidget::contentWidthFactor_data()
{
    QTest::addColumn<bool>("leftAligned");
    QTest::addColumn<double>("factor");
    QTest::newRow("left-aligned") << true << 1.0;
    QTest::newRow("two-sided") << false << 0.8;
}

void TestTextMessageWidget::contentWidthFactor()
{
    using namespace tst_text_message_widget_cpp;
    QFETCH(bool, leftAligned);
    QFETCH(double, factor);
    Window window;
    window.setLeftAlignedLayout(leftAligned);
    // The list has no layout, so the width given to the widget below is not overruled.
    QWidget list;
    list.resize(600, 400);
    auto* widget = new TextMessageWidget(1, window.context.get(),
                                         byAuthor(2, 500, QStringLiteral("many words ").repeated(40)), &list);
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    widget->resize(500, 300);
    // The factor applies to the width left between the bubble margins. With margins of 10 on each
    // side, for example, 500 leaves 480, and a factor of 0.8 gives a text width of 384.
    const int inside = 500 - widget->bubbleMargins().left() - widget->bubbleMargins().right();
    QCOMPARE(widget->contentWidget()->textWidth(), qreal(qRound(inside * factor)));
    // The text is long enough to wrap, and the wrapped content must still not ask for more than
    // that width.
    QVERIFY(widget->contentWidget()->sizeHint().width() <= qRound(inside * factor));
}

void TestTextMessageWidget::bubbleContains()
{
    using namespace tst_text_message_widget_cpp;
    Window window;
    TextMessageWidget widget(1, window.context.get(), byAuthor(2, 500, QStringLiteral("short")), nullptr);
    widget.resize(500, 100);
    widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&widget));
    const QRect bubble = widget.bubbleRect();
    QVERIFY(widget.bubbleContains(bubble.center()));
    // QRect::bottomRight() is the last pixel inside the rectangle, so the corner still counts as
    // part of the bubble.
    QVERIFY(widget.bubbleContains(bubble.bottomRight()));
    // The text is short and the widget 500 wide, so there is room beside the bubble. That area and
    // the nickname line must not count as bubble.
    QVERIFY(!widget.bubbleContains(QPoint(bubble.right() + 5, bubble.center().y())));
    QVERIFY(!widget.bubbleContains(widget.nickNameWidget()->geometry().center()));
}

void TestTextMessageWidget::reboundWidgetFollowsItsMessage()
{
    using namespace tst_text_message_widget_cpp;
    Window window;
    // Declared before the widget, so both view states outlive it.
    TextMessageViewState visitorState;
    TextMessageViewState systemState;
    TextMessageWidget widget(1, window.context.get(), byAuthor(2, 500, QStringLiteral("from a visitor")), nullptr,
                             &visitorState);
    widget.show();
    QVERIFY(widget.nickNameWidget()->isVisible());

    widget.bind(byAuthor(0, 0, QStringLiteral("system")), &systemState);
    QCOMPARE(widget.nickNameWidget(), nullptr);
    // The nickname line made for the visitor still exists as a hidden child, while the getter
    // reports none. The next bind shows a nickname again.
    QVERIFY(!childOf<TextMessageUserNicknameWidget>(&widget)->isVisible());
    QCOMPARE(widget.bubbleMargins().left(), 0);
    QCOMPARE(widget.messageText(), QStringLiteral("system"));

    TextMessageWidgetData edited = byAuthor(1, myOperatorNumber, QStringLiteral("mine"), localMillis(9, 0));
    edited.m_originatorNickName = QStringLiteral("Me");
    // Binding without a view state is allowed too. This message brings both optional parts: a
    // nickname and an edited mark.
    widget.bind(edited, nullptr);
    QVERIFY(widget.nickNameWidget()->isVisible());
    QVERIFY(widget.nickNameWidget()->text().startsWith(QStringLiteral("Me ")));
    QVERIFY(widget.editedTimeWidget()->isVisible());

    // Back to the first message and its view state: the edited mark from the previous message has
    // to disappear although its widget remains.
    widget.bind(byAuthor(2, 500, QStringLiteral("from a visitor")), &visitorState);
    QCOMPARE(widget.editedTimeWidget(), nullptr);
    QVERIFY(!childOf<TextMessageEditedTimeWidget>(&widget)->isVisible());
}

OC_TEST_MAIN(TestTextMessageWidget)
#include "tst_TextMessageWidget.moc"
