/*
 * Drives the operator login dialog and its name validator through real widgets. init() blanks the
 * stored login and makes a fresh window before each test, and the dialog tests reach the dialog's
 * widgets through Form, which picks them out by position. What a login leaves behind is then read
 * in three places: the LoginConfig of the profile, the raw settings store and the network's count
 * of connect calls. Logging in, closing and profile changes finish in later turns of the event
 * loop, so their results are polled with the QTRY macros.
 */
#include "CoreActionsFixture.h"
#include "qtaux_gui/MPalette.h"
#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"
#include "TemporarySettingsStore.h"

#include "application_config_core/Profile.h"
#include "config/LoginConfig.h"
#include "core_actions/impl/LoginNamesInputValidator.h"
#include "core_actions/impl/OperatorLoginDialog.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_base/common/MPaletteWatcher.h"
#include "qtaux_widgets_base/mtext_field/MTextField.h"
#include "qtaux_widgets_base/mtext_field/MTextFieldOverlay.h"
#include "qtaux_widgets_base/mtext_field/MTextFieldSupportBar.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"
#include "view_context/ViewContext.h"

#include <QApplication>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

using namespace core_actions_test;
using core_actions_impl::LoginNamesInputValidator;
using core_actions_impl::OperatorLoginDialog;

namespace tst_operator_login_dialog_cpp {

// The dialog's widgets, found by type and by their place in its child list. A field, check box or
// button added to the dialog ahead of the others shifts the indexes below and makes the tests act
// on the wrong widget. The pointers are borrowed and dangle once the dialog is deleted.
struct Form
{
    explicit Form(OperatorLoginDialog* dialog)
    {
        // Direct children only: widgets nested inside a field or another child would otherwise be
        // counted and upset the indexes.
        const QList<MTextField*> fields = dialog->findChildren<MTextField*>(QString(), Qt::FindDirectChildrenOnly);
        account = fields.at(0);
        operatorLogin = fields.at(1);
        password = fields.at(2);
        const QList<MCheckBox*> boxes = dialog->findChildren<MCheckBox*>(QString(), Qt::FindDirectChildrenOnly);
        showPassword = boxes.at(0);
        remember = boxes.at(1);
        const QList<MButton*> buttons = dialog->findChildren<MButton*>(QString(), Qt::FindDirectChildrenOnly);
        login = buttons.at(0);
        cancel = buttons.at(1);
    }

    void fill(const QString& a, const QString& o, const QString& p) const
    {
        account->setText(a);
        operatorLogin->setText(o);
        password->setText(p);
    }

    MTextField* account;
    MTextField* operatorLogin;
    MTextField* password;
    MCheckBox* showPassword;
    MCheckBox* remember;
    MButton* login;
    MButton* cancel;
};

// Starts from the profile's current config, so settings other than these four keep their values.
// The tests use it both to prepare a login before the dialog exists and to play a change made
// elsewhere while it is open.
void storeLogin(Profile* profile, const QString& company, const QString& login, const QString& password, bool remember)
{
    LoginConfig config = LoginConfig::getFrom(profile);
    config.setCompanyLogin(company);
    config.setOperatorLogin(login);
    config.setOperatorPassword(password);
    config.setRememberPassword(remember);
    config.saveTo(profile);
}

} // namespace tst_operator_login_dialog_cpp

// Qt Test runs the private slots in the order declared. A slot named with _data feeds rows to the
// slot of the same name, and init() and cleanup() run around every row, so no row sees the window
// of the row before it.
class TestOperatorLoginDialog : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void validator_data();
    void validator();
    void checks_data();
    void checks();
    void aFreshProfileShowsRequiredMarksOnly();
    void rememberedLoginFocusesLogin();
    void loginStoresAndConnectsOnTheNextTurn();
    void loginWithoutRememberingKeepsThePasswordOutOfTheStore();
    void incompleteReturnDoesNothing();
    void cancelStoresNothing();
    void showPassword();
    void followsChangesMadeElsewhere();
    void screenshots();
    void messageLeavesTheNextFieldInSight_data();
    void messageLeavesTheNextFieldInSight();

private:
    // Declared before the window, so it is destroyed after it: the settings are still there while
    // a window left over is torn down.
    TemporarySettingsStore m_store;
    std::unique_ptr<Window> m_window;
};

void TestOperatorLoginDialog::initTestCase()
{
    rendering::useProgramStyle();
}

void TestOperatorLoginDialog::init()
{
    // The profile outlives a single test, so a login stored by the last one has to be wiped. The
    // password is marked as remembered, which is the state aFreshProfileShowsRequiredMarksOnly()
    // expects of the check box.
    tst_operator_login_dialog_cpp::storeLogin(defaultProfile(), QString(), QString(), QString(), true);
    // Lets pending work from the store run before the new window exists.
    QCoreApplication::processEvents();
    m_window = std::make_unique<Window>(defaultProfile());
}

void TestOperatorLoginDialog::cleanup()
{
    // Qt Test calls cleanup() even when a check has failed and left the test early, so the window
    // goes in that case too.
    m_window.reset();
}

// The replacement is the text in lower case, without the characters that are not allowed and cut
// to 20. "Acme" shows that a text can be valid and still have a different replacement, "acme",
// while "acme corp" is invalid and would become "acmecorp".
void TestOperatorLoginDialog::validator_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("replacement");
    const QString characters = QStringLiteral("Use only Latin letters and numbers, '_' or '-'.");
    QTest::newRow("capitals") << "Acme" << true << ""
                              << "acme";
    QTest::newRow("digits, underscore, hyphen") << "a_1-b" << true << ""
                                                << "a_1-b";
    QTest::newRow("blank inside") << "acme corp" << false << characters << "acmecorp";
    QTest::newRow("leading blank") << " acme" << false << characters << "acme";
    // The two escaped bytes are one letter in UTF-8, so dropping it leaves the three characters
    // "caf".
    QTest::newRow("accented letter") << QString::fromUtf8("caf\xc3\xa9") << false << characters << "caf";
    QTest::newRow("empty") << "" << false << "Must be at least 1 characters"
                           << "";
    // One past the limit: 21 letters are refused and the replacement keeps the first 20.
    QTest::newRow("21 characters") << QString(21, QLatin1Char('a')) << false << "Must be max 20 characters long"
                                   << QString(20, QLatin1Char('a'));
}

void TestOperatorLoginDialog::validator()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, message);
    QFETCH(QString, replacement);
    const LoginNamesInputValidator validator(nullptr);
    const InputValidationResult result = validator.validate(text);
    QCOMPARE(result.isValid(), valid);
    QCOMPARE(result.message(), message);
    QCOMPARE(result.autoreplaceText(), replacement);
    // The colour is the same in every row, so a valid result carries red as well; isValid() has to
    // be asked before the colour is used.
    QCOMPARE(result.color(), QStringLiteral("#ff0000"));
    QCOMPARE(validator.hint(), QStringLiteral("Names in login credentials must be unique, from 1 to 20 characters long, "
                                              "contain only Latin letters and numbers, '_' or '-'."));
}

// The dialog is more lenient than the validator above. A leading blank is trimmed before the
// check, and 25 characters pass although the validator stops at 20, while 33 are refused. A blank
// inside a name still disables the button, and a password made of blanks counts as missing.
void TestOperatorLoginDialog::checks_data()
{
    QTest::addColumn<QString>("account");
    QTest::addColumn<QString>("operatorLogin");
    QTest::addColumn<QString>("password");
    QTest::addColumn<bool>("loginEnabled");
    QTest::newRow("complete") << "acme"
                              << "john"
                              << "pw" << true;
    QTest::newRow("capitals") << "Acme"
                              << "John"
                              << "pw" << true;
    QTest::newRow("blank inside") << "acme corp"
                                  << "john"
                                  << "pw" << false;
    QTest::newRow("accented letter") << QString::fromUtf8("acm\xc3\xa9") << "john"
                                     << "pw" << false;
    QTest::newRow("leading blank is trimmed") << " acme"
                                              << "john"
                                              << "pw" << true;
    QTest::newRow("25 characters") << QString(25, QLatin1Char('a')) << "john"
                                   << "pw" << true;
    QTest::newRow("33 characters") << QString(33, QLatin1Char('a')) << "john"
                                   << "pw" << false;
    QTest::newRow("blank password") << "acme"
                                    << "john"
                                    << "   " << false;
    QTest::newRow("empty operator") << "acme"
                                    << ""
                                    << "pw" << false;
}

void TestOperatorLoginDialog::checks()
{
    QFETCH(QString, account);
    QFETCH(QString, operatorLogin);
    QFETCH(QString, password);
    QFETCH(bool, loginEnabled);
    // The dialog is never closed here, so its delete-on-close attribute does not come into play
    // and the test deletes it itself.
    auto* dialog = new OperatorLoginDialog(m_window->viewContext());
    const tst_operator_login_dialog_cpp::Form form(dialog);
    form.fill(account, operatorLogin, password);
    // Read without waiting: the dialog has to update the button while the text is being set, not
    // in a later turn of the event loop.
    QCOMPARE(form.login->isEnabled(), loginEnabled);
    // The field keeps what was typed.
    QCOMPARE(form.account->text(), account);
    delete dialog;
}

void TestOperatorLoginDialog::aFreshProfileShowsRequiredMarksOnly()
{
    auto* dialog = new OperatorLoginDialog(m_window->viewContext());
    const tst_operator_login_dialog_cpp::Form form(dialog);
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Login to the Chat Server"));
    // The tests that log in or cancel depend on this attribute: they never delete the dialog and
    // wait for it to vanish.
    QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
    QCOMPARE(dialog->parentWidget(), m_window->mainWindow());
    // The names are blank after init(), so there is nothing to log in with yet.
    QVERIFY(!form.login->isEnabled());
    QVERIFY(form.remember->isChecked());
    QVERIFY(!form.showPassword->isChecked());
    QVERIFY(form.account->text().isEmpty());
    QVERIFY(form.account->infoWidget() != nullptr);
    QCOMPARE(dialog->sizeHint().width(), 250);
    // The labels are taken by position too: the account hint comes first and the password recovery
    // link second.
    const QList<QLabel*> labels = dialog->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
    QVERIFY(labels.at(0)->text().contains(QLatin1String("Don't have an account yet?")));
    QVERIFY(labels.at(0)->text().contains(QLatin1String("&#149;")));
    QVERIFY(labels.at(1)->text().contains(QLatin1String("/password-recovery'>Forgot your password?</a>")));
    delete dialog;
}

// With a complete login stored, the dialog opens with the Login button focused, so a single Return
// is enough to connect.
void TestOperatorLoginDialog::rememberedLoginFocusesLogin()
{
    tst_operator_login_dialog_cpp::storeLogin(defaultProfile(), QStringLiteral("acme"), QStringLiteral("john"),
                                              QStringLiteral("pw"), true);
    // The dialog must be built from the new values, so the test goes on only when the profile
    // gives them back.
    QTRY_COMPARE(LoginConfig::getFrom(defaultProfile()).companyLogin(), QStringLiteral("acme"));
    m_window->mainWindow()->show();
    auto* dialog = new OperatorLoginDialog(m_window->viewContext());
    // As a window of its own the dialog can be activated, and without an active window no button
    // would get the keyboard focus.
    dialog->setWindowFlag(Qt::Window);
    dialog->show();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    const tst_operator_login_dialog_cpp::Form form(dialog);
    QVERIFY(form.login->isEnabled());
    QTRY_VERIFY(form.login->hasFocus());
    // The QPointer turns null when the dialog is destroyed, which lets the test watch for the
    // deletion without touching freed memory.
    QPointer<OperatorLoginDialog> guard = dialog;
    QTest::keyClick(form.login, Qt::Key_Return);
    QTRY_COMPARE(m_window->network()->connectCalls(), 1);
    QTRY_VERIFY(guard.isNull());
}

void TestOperatorLoginDialog::loginStoresAndConnectsOnTheNextTurn()
{
    auto* dialog = new OperatorLoginDialog(m_window->viewContext());
    QPointer<OperatorLoginDialog> guard = dialog;
    const tst_operator_login_dialog_cpp::Form form(dialog);
    // The blanks and capitals are followed through each stage. " Acme " is trimmed to "Acme" in
    // the profile and becomes "acme" in the store, while " secret " loses its blanks and stays
    // readable only in the profile.
    form.fill(QStringLiteral(" Acme "), QStringLiteral("John"), QStringLiteral(" secret "));
    QSignalSpy updates(defaultProfile(), &Profile::profileUpdated);
    form.login->click();
    // The click itself must not connect yet. The call comes in a later turn of the event loop,
    // which the next line waits for.
    QCOMPARE(m_window->network()->connectCalls(), 0);
    QTRY_COMPARE(m_window->network()->connectCalls(), 1);
    QTRY_VERIFY(guard.isNull());
    QVERIFY(updates.count() >= 1);
    const LoginConfig& stored = LoginConfig::getFrom(defaultProfile());
    QCOMPARE(stored.companyLogin(), QStringLiteral("Acme"));
    QCOMPARE(stored.operatorLogin(), QStringLiteral("John"));
    QCOMPARE(stored.operatorPassword(), QStringLiteral("secret"));
    // The store holds the names in lower case and the password only scrambled.
    const QString group = QStringLiteral("profile/") + defaultProfile()->profileName() + QStringLiteral("/login/");
    QCOMPARE(m_store.value(group + QStringLiteral("m_szCompanyLogin")).toString(), QStringLiteral("acme"));
    QCOMPARE(m_store.value(group + QStringLiteral("m_szOperatorLogin")).toString(), QStringLiteral("john"));
    const QString storedPassword = m_store.value(group + QStringLiteral("m_szOperatorPassword")).toString();
    QVERIFY(!storedPassword.isEmpty());
    QVERIFY(!storedPassword.contains(QLatin1String("secret")));
}

// Unticking the box affects only what is written to the settings. The profile in memory still
// holds the password, as the connection made right now needs it.
void TestOperatorLoginDialog::loginWithoutRememberingKeepsThePasswordOutOfTheStore()
{
    auto* dialog = new OperatorLoginDialog(m_window->viewContext());
    const tst_operator_login_dialog_cpp::Form form(dialog);
    form.fill(QStringLiteral("acme"), QStringLiteral("john"), QStringLiteral("secret"));
    form.remember->setChecked(false);
    form.login->click();
    QTRY_COMPARE(m_window->network()->connectCalls(), 1);
    QCOMPARE(LoginConfig::getFrom(defaultProfile()).operatorPassword(), QStringLiteral("secret"));
    const QString key = QStringLiteral("profile/") + defaultProfile()->profileName()
        + QStringLiteral("/login/m_szOperatorPassword");
    QCOMPARE(m_store.value(key).toString(), QString());
}

// Return in a field takes another route than the Login button, so a disabled button alone does not
// stop it. The blank inside "acme corp" makes the form incomplete, and the handler has to notice
// that itself.
void TestOperatorLoginDialog::incompleteReturnDoesNothing()
{
    auto* dialog = new OperatorLoginDialog(m_window->viewContext());
    const tst_operator_login_dialog_cpp::Form form(dialog);
    form.fill(QStringLiteral("acme corp"), QStringLiteral("john"), QStringLiteral("pw"));
    QSignalSpy updates(defaultProfile(), &Profile::profileUpdated);
    emit form.account->returnPressed();
    // A login would connect only in a later turn, so the zero counts below mean something only
    // after the event loop has had a chance to run.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    QCOMPARE(updates.count(), 0);
    QCOMPARE(m_window->network()->connectCalls(), 0);
    QVERIFY(LoginConfig::getFrom(defaultProfile()).companyLogin().isEmpty());
    delete dialog;
}

void TestOperatorLoginDialog::cancelStoresNothing()
{
    auto* dialog = new OperatorLoginDialog(m_window->viewContext());
    QPointer<OperatorLoginDialog> guard = dialog;
    const tst_operator_login_dialog_cpp::Form form(dialog);
    form.fill(QStringLiteral("acme"), QStringLiteral("john"), QStringLiteral("pw"));
    // Attached after the form is filled and before the click, so it counts only updates that come
    // from cancelling.
    QSignalSpy updates(defaultProfile(), &Profile::profileUpdated);
    form.cancel->click();
    QTRY_VERIFY(guard.isNull());
    QCoreApplication::processEvents();
    QCOMPARE(updates.count(), 0);
    QCOMPARE(m_window->network()->connectCalls(), 0);
    QCOMPARE(m_window->network()->networkState(), NetworkState(NetworkState::SteadyOffline));
}

void TestOperatorLoginDialog::showPassword()
{
    auto* dialog = new OperatorLoginDialog(m_window->viewContext());
    const tst_operator_login_dialog_cpp::Form form(dialog);
    // The field wraps the line edit that does the masking, so the echo mode has to be read from
    // the inner widget.
    auto* edit = form.password->findChild<QLineEdit*>();
    QVERIFY(edit);
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    form.showPassword->setChecked(true);
    QCOMPARE(edit->echoMode(), QLineEdit::Normal);
    form.showPassword->setChecked(false);
    QCOMPARE(edit->echoMode(), QLineEdit::Password);
    delete dialog;
}

// A login saved to the profile while the dialog is open replaces what the user has typed: "typed"
// gives way to "other".
void TestOperatorLoginDialog::followsChangesMadeElsewhere()
{
    auto* dialog = new OperatorLoginDialog(m_window->viewContext());
    const tst_operator_login_dialog_cpp::Form form(dialog);
    form.fill(QStringLiteral("typed"), QString(), QString());
    tst_operator_login_dialog_cpp::storeLogin(defaultProfile(), QStringLiteral("other"), QStringLiteral("mary"),
                                              QStringLiteral("pw2"), false);
    QTRY_COMPARE(form.account->text(), QStringLiteral("other"));
    // Once the account has changed, the rest is compared without waiting, so all the fields have
    // to be refreshed in the same step.
    QCOMPARE(form.operatorLogin->text(), QStringLiteral("mary"));
    QVERIFY(!form.remember->isChecked());
    // The form was filled with an empty password, which would keep the button disabled. Its being
    // enabled shows that the stored password was taken over as well.
    QVERIFY(form.login->isEnabled());
    delete dialog;
}

void TestOperatorLoginDialog::screenshots()
{
    tst_operator_login_dialog_cpp::storeLogin(defaultProfile(), QStringLiteral("acme"), QStringLiteral("john doe"),
                                              QStringLiteral("secret"), true);
    QTRY_COMPARE(LoginConfig::getFrom(defaultProfile()).companyLogin(), QStringLiteral("acme"));
    // Draws the dialog once in the light and once in the dark palette. Each dialog is deleted at
    // the end of its round, while the palette it was drawn with still exists.
    for (bool dark : {false, true}) {
        MPalette palette;
        if (dark)
            palette.buildDark(QColor(0x80, 0x80, 0x80));
        MPalette::attach(&palette, m_window->mainWindow());
        auto* dialog = new OperatorLoginDialog(m_window->viewContext());
        dialog->setWindowFlag(Qt::Window);
        dialog->setPalette(palette.qPalette());
        dialog->setAutoFillBackground(true);
        // 60 pixels wider than the dialog asks for: a hint of 250 gives a picture 310 wide.
        dialog->resize(dialog->sizeHint().width() + 60, dialog->sizeHint().height());
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog));
        QVERIFY(rendering::saveScreenshot(dialog, QStringLiteral("operator_login_dialog"), dark));
        delete dialog;
    }
}

void TestOperatorLoginDialog::messageLeavesTheNextFieldInSight_data()
{
    rendering::addPaletteRows();
}

// Checks the layout while a validation message is open under the account field. The message takes
// up height, and the dialog and its tool window have to make room for it rather than let it cover
// the next field, squeeze the editor or push the buttons out of view. Removing the message has to
// give the room back.
void TestOperatorLoginDialog::messageLeavesTheNextFieldInSight()
{
    QFETCH(bool, dark);
    // The window's palette, as the main window keeps it.
    auto* palette = new MPalette(m_window->mainWindow());
    if (dark)
        palette->buildDark(QColor(0x80, 0x80, 0x80));
    new MPaletteWatcher(palette, m_window->mainWindow());
    // Opened in a tool window as the login action opens it.
    ViewContext* context = m_window->viewContext();
    // The factory passed to popup() hands the dialog back through this variable. It is captured by
    // reference, so the factory must run before this function returns.
    OperatorLoginDialog* dialog = nullptr;
    ToolWidget* tool = ToolWidget::popup([context, &dialog] { return dialog = new OperatorLoginDialog(context); },
                                         m_window->mainWindow(), ToolWidgetKey(QStringLiteral("login dialog message"), QString(), QString()));
    QWidget* window = tool->window();
    window->resize(640, 600);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QVERIFY(dialog != nullptr);
    const tst_operator_login_dialog_cpp::Form form(dialog);
    // An account name with a blank: its message shows while the field has the focus.
    window->activateWindow();
    form.account->editor()->setFocus();
    QTRY_VERIFY(form.account->editor()->hasFocus());
    // Typed key by key into the focused editor, as a user would, since the message is expected
    // while the field has the focus.
    QTest::keyClicks(form.account->editor(), QStringLiteral("acme corp"));
    MTextFieldSupportBar* bar = form.account->overlay()->supportBar();
    QTRY_VERIFY(bar->height() > 0);
    QVERIFY(!bar->text().isEmpty());
    // Whatever the message takes, the fields below stay clear of it and the
    // dialog's buttons stay inside the window.
    auto rectIn = [window](QWidget* widget) { return QRect(widget->mapTo(window, QPoint(0, 0)), widget->size()); };
    QLineEdit* accountEditor = qobject_cast<QLineEdit*>(form.account->editor());
    // All rectangles are mapped to the window, so widgets with different parents can be compared.
    // Both conditions sit in one poll because the layout may settle in steps: the bar must be
    // clear of the operator field, and the editor must not have been squeezed below its own height
    // to get there. On failure the bar's rectangle is printed.
    QTRY_VERIFY2(!rectIn(bar).intersects(rectIn(form.operatorLogin))
                     && accountEditor->height() >= accountEditor->sizeHint().height(),
                 qPrintable(QDebug::toString(rectIn(bar))));
    QVERIFY(!rectIn(bar).intersects(rectIn(form.password)));
    // The pane grows with the dialog: nothing to scroll, the buttons in sight.
    QTRY_COMPARE(dialog->visibleRegion().boundingRect(), dialog->rect());
    // visibleRegion() is clipped by the parent widgets, so a bounding rectangle equal to the
    // button's own means that no edge is cut off.
    QCOMPARE(form.cancel->visibleRegion().boundingRect(), form.cancel->rect());
    QVERIFY(rendering::saveScreenshot(window, QStringLiteral("operator_login_dialog_message"), dark));
    // The field takes its room back once the message is gone.
    const int withMessage = form.operatorLogin->mapTo(window, QPoint(0, 0)).y();
    form.account->setText(QStringLiteral("acme"));
    // y grows downwards, so a smaller value means that the operator field has moved back up.
    QTRY_VERIFY(form.operatorLogin->mapTo(window, QPoint(0, 0)).y() < withMessage);
    dialog->close();
}

OC_TEST_MAIN(TestOperatorLoginDialog)
#include "tst_OperatorLoginDialog.moc"
