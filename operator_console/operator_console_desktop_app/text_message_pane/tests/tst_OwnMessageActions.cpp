/*
 * Drives the edit and delete actions for the operator's own messages against a scene with a fake
 * conversation, and reads the outcome from the view context and from the commands the scene's
 * network recorded. Each test gets a new scene with five messages. Deletion goes through a
 * confirmation dialog held in a tool widget, which the helpers look up by the key of the message;
 * the dialogs close through the event loop, so their disappearance is waited for.
 */
#include "TextMessagePaneTestScene.h"

#include "text_message_pane/impl/MyOperatorTextMessageActions.h"

#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetKey.h"

#include "OcTest.h"

#include <QApplication>
#include <QPointer>
#include <QTest>

using namespace text_message_pane_impl;
using namespace text_message_pane_test;

namespace tst_own_message_actions_cpp {

const QString adminText = "This option is currently disabled for you and can be enabled by the account admin";

// The open confirmations (the dialogs have no meta-object of their own).
QList<TextMessageDeleteConfirmDialog*> confirmations()
{
    // Every widget of the application is searched, so a dialog that waits for its deletion is
    // still counted.
    QList<TextMessageDeleteConfirmDialog*> open;
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* dialog = dynamic_cast<TextMessageDeleteConfirmDialog*>(widget))
            open.append(dialog);
    }
    return open;
}

TextMessageDeleteConfirmDialog* confirmationOf(ViewContext* context, qint64 textMessageId)
{
    // The key is made of the context, the chat number 1 and the message id, so each message has
    // its own tool widget.
    ToolWidget* tool = ToolWidget::find(MyOperatorTextMessageDeleteAction::confirmationKey(context, 1, textMessageId));
    if (!tool)
        return nullptr;
    // The type is tested by dynamic_cast for each child, as findChildren() cannot select a class
    // without a meta-object.
    for (QWidget* widget : tool->findChildren<QWidget*>()) {
        if (auto* dialog = dynamic_cast<TextMessageDeleteConfirmDialog*>(widget))
            return dialog;
    }
    return nullptr;
}

MButton* button(TextMessageDeleteConfirmDialog* dialog, const QString& text)
{
    // Matches the exact caption and gives null when no button has it. The tests call click() on
    // the result directly, so a changed caption has to be changed there too.
    for (QWidget* widget : dialog->buttons()) {
        auto* found = dynamic_cast<MButton*>(widget);
        if (found && found->text() == text)
            return found;
    }
    return nullptr;
}

} // namespace tst_own_message_actions_cpp

class TestOwnMessageActions : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<PaneScene> m_scene;

    ViewContext* context() const { return m_scene->context.get(); }

    // Own operator messages 10 to 13 with a visitor's between them.
    void fill()
    {
        // The times rise by a second with the ids, so both orders agree. The own messages are 10,
        // 11, 13 and 14; 12 is the visitor's.
        const qint64 t = localMillis(14, 0);
        m_scene->add(10, TextMessageType::Operator, myOperatorNumber, "Me", "one", t);
        m_scene->add(11, TextMessageType::Operator, myOperatorNumber, "Me", "two", t + 1000);
        m_scene->add(12, TextMessageType::Visitor, 500, "Ann", "hm", t + 2000);
        m_scene->add(13, TextMessageType::Operator, myOperatorNumber, "Me", "three", t + 3000);
        m_scene->add(14, TextMessageType::Operator, myOperatorNumber, "Me", "four", t + 4000);
    }

private slots:
    // Runs before every test and every data row, so permissions, network state and recorded
    // commands do not carry over.
    void init()
    {
        m_scene.reset(new PaneScene);
        fill();
    }

    // The actions are locals of the test functions, so they are gone before the scene and its
    // context are destroyed.
    void cleanup() { m_scene.reset(); }

    void editFollowsTheOwnMessageRule_data()
    {
        QTest::addColumn<qint64>("textMessageId");
        QTest::addColumn<bool>("loggedIn");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("toolTip");
        QTest::newRow("newest") << qint64(14) << true << true << QString();
        // The visitor's message 12 is not counted: the three newest own ones are 14, 13 and 11,
        // which leaves 10 outside the limit.
        QTest::newRow("third newest") << qint64(11) << true << true << QString();
        QTest::newRow("fourth newest") << qint64(10) << true << false << "You can edit three latest text messages";
        QTest::newRow("offline") << qint64(14) << false << false << "You must be logged in to perform this action";
    }

    void editFollowsTheOwnMessageRule()
    {
        QFETCH(qint64, textMessageId);
        QFETCH(bool, loggedIn);
        QFETCH(bool, enabled);
        QFETCH(QString, toolTip);
        // The state is set before the action is made, so this covers the state at construction
        // only.
        if (!loggedIn)
            m_scene->network->setNetworkState(NetworkState::SteadyOffline);
        MyOperatorTextMessageEditAction edit(context(), 1, textMessageId, nullptr);
        QCOMPARE(edit.text(), QStringLiteral("Edit message"));
        QCOMPARE(edit.isEnabled(), enabled);
        // An action without a tooltip of its own shows its text.
        QCOMPARE(edit.toolTip(), toolTip.isEmpty() ? edit.text() : toolTip);
        // Triggering a disabled action does nothing, so the context keeps the id 0, which means no
        // edit.
        edit.trigger();
        QCOMPARE(context()->currentTextMessageEdit().textMessageId(), enabled ? textMessageId : qint64(0));
    }

    void deleteFollowsItsPermission()
    {
        using namespace tst_own_message_actions_cpp;
        // Offline, and with message 10 that is too old to edit: neither limit applies to deletion,
        // as the action below is enabled by the permission alone.
        m_scene->network->setNetworkState(NetworkState::SteadyOffline);
        m_scene->model()->myOperatorPermissions()->setDeleteMessages(false);
        MyOperatorTextMessageDeleteAction remove(context(), 1, 10, nullptr);
        QCOMPARE(remove.text(), QStringLiteral("Delete this message"));
        QVERIFY(!remove.isEnabled());
        QCOMPARE(remove.toolTip(), adminText);
        // The existing action has to follow the change; it is not created again.
        m_scene->model()->myOperatorPermissions()->setDeleteMessages(true);
        QVERIFY(remove.isEnabled());
        QCOMPARE(remove.toolTip(), remove.text());
    }

    void yesSendsOneDeleteCommandNoSendsNothing()
    {
        using namespace tst_own_message_actions_cpp;
        MyOperatorTextMessageDeleteAction remove(context(), 1, 13, nullptr);
        remove.trigger();
        QCOMPARE(confirmations().size(), 1);
        TextMessageDeleteConfirmDialog* dialog = confirmationOf(context(), 13);
        QVERIFY(dialog);
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Message deletion confirmation"));
        QCOMPARE(dialog->buttons().size(), 2);

        // Withdrawn permission: the dialog stays, disabled.
        m_scene->model()->myOperatorPermissions()->setDeleteMessages(false);
        QVERIFY(!dialog->isEnabled());
        m_scene->model()->myOperatorPermissions()->setDeleteMessages(true);
        QVERIFY(dialog->isEnabled());

        QPointer<TextMessageDeleteConfirmDialog> watched(dialog);
        button(dialog, "Yes")->click();
        // A second click before the event loop runs must not send a second command. It also needs
        // the dialog to outlive its first click, so the dialog must not be deleted directly in the
        // handler.
        button(dialog, "Yes")->click();
        QCOMPARE(m_scene->network->commands(), QStringList{"DELETE_MESSAGE(1,13)"});
        QTRY_VERIFY(watched.isNull());
        // The tool widget has to be gone as well, or the next trigger could meet the old one under
        // the same key.
        QTRY_VERIFY(!ToolWidget::find(MyOperatorTextMessageDeleteAction::confirmationKey(context(), 1, 13)));

        remove.trigger();
        QTRY_COMPARE(confirmations().size(), 1);
        dialog = confirmationOf(context(), 13);
        QVERIFY(dialog);
        watched = dialog;
        button(dialog, "No")->click();
        QTRY_VERIFY(watched.isNull());
        // The one command left is that of the earlier Yes.
        QCOMPARE(m_scene->network->commands().size(), 1);
    }

    void oneConfirmationPerMessage()
    {
        using namespace tst_own_message_actions_cpp;
        MyOperatorTextMessageDeleteAction first(context(), 1, 13, nullptr);
        MyOperatorTextMessageDeleteAction second(context(), 1, 14, nullptr);
        first.trigger();
        second.trigger();
        // Message 13 already has its confirmation open, so this third trigger must leave two
        // dialogs, not three.
        first.trigger();
        QCOMPARE(confirmations().size(), 2);
        QVERIFY(confirmationOf(context(), 13));
        TextMessageDeleteConfirmDialog* dialog = confirmationOf(context(), 14);
        QVERIFY(dialog);
        // The answer concerns message 14 only, although the dialog for 13 is open too.
        button(dialog, "Yes")->click();
        QCOMPARE(m_scene->network->commands(), QStringList{"DELETE_MESSAGE(1,14)"});
    }
};

OC_TEST_MAIN(TestOwnMessageActions)
#include "tst_OwnMessageActions.moc"
