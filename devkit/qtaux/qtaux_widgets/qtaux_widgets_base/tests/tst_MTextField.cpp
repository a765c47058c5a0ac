/*
 * Drives a text field as a user and a caller would, then checks what its editor, edit menu, info
 * button and overlay show. A validator with a fixed verdict takes real input rules out of the
 * picture, so message, frame colour and required mark can be told apart. Text set or typed passes
 * through that validator to the overlay, and the field's own change signal comes last. Two helpers
 * open the edit menu and read it back from the field's children. The later tests cover ownership:
 * who deletes validators, info buttons, side widgets and the overlay, and what the field does once
 * one of them has gone.
 */
#include "qtaux_widgets_base/info_button/InfoButton.h"
#include "qtaux_widgets_base/mtext_field/MTextField.h"
#include "qtaux_widgets_base/mtext_field/MTextFieldOverlay.h"
#include "qtaux_widgets_base/mtext_field/MTextFieldSupportBar.h"

#include "qtaux_core/input_validators/AbstractInputValidator.h"

#include "OcTest.h"
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QScrollBar>
#include <QTextEdit>
#include <QVBoxLayout>

namespace tst_mtext_field_cpp {

// A validator whose verdict the test chooses.
class ScriptedValidator : public AbstractInputValidator
{
public:
    // A minLength of 1 makes an empty field count as required, while 0 makes it optional. The
    // upper limit is fixed at 100, well above the length of the texts used here.
    ScriptedValidator(int minLength, const QString& message, const QString& color, const QString& hint = QString())
        : AbstractInputValidator(minLength, 100)
        , m_message(message)
        , m_color(color)
        , m_hint(hint)
    {
    }

    InputValidationResult validate(const QString& text) const override
    {
        // The verdict is a rejection for whatever text comes in, so a test that sees acceptable
        // input knows that the validator was not in force.
        return InputValidationResult(false, text, m_message, m_color);
    }

    // An empty hint, the default, means that the field gets no info button from this validator.
    QString hint() const override { return m_hint; }

private:
    QString m_message;
    QString m_color;
    QString m_hint;
};

// The entries of the field's edit menu as "Text" or "Text (off)", "-" for a
// separator; the menu is closed afterwards.
QStringList menuEntries(MTextField* field)
{
    // The menu is left behind as a child of the field, which is how findChild gets hold of it
    // without running it modally.
    field->showContextMenu(QPoint(0, 0));
    auto* menu = field->findChild<QMenu*>();
    if (!menu)
        return {QStringLiteral("no menu")};
    QStringList entries;
    const QList<QAction*> actions = menu->actions();
    for (const QAction* action : actions) {
        if (action->isSeparator())
            entries << QStringLiteral("-");
        else
            entries << action->text() + (action->isEnabled() ? QString() : QStringLiteral(" (off)"));
    }
    // Deleting the menu here keeps a later search among the field's children from finding this old
    // one. The entries are copied strings, so they outlive it.
    delete menu;
    return entries;
}

// Opens a fresh menu and returns its action with exactly this text, or nullptr where there is
// none. The action belongs to the menu, which stays alive until the next call for the same field
// or until the field goes, so use the pointer before then.
QAction* menuAction(MTextField* field, const QString& text)
{
    // findChild would otherwise return a menu from an earlier call, whose enabled states were
    // worked out for an older text or selection.
    qDeleteAll(field->findChildren<QMenu*>());
    field->showContextMenu(QPoint(0, 0));
    auto* menu = field->findChild<QMenu*>();
    const QList<QAction*> actions = menu->actions();
    for (QAction* action : actions) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

} // namespace tst_mtext_field_cpp

// Qt Test runs the private slots as test functions; one whose name ends in _data fills the table
// for its namesake, which then runs once per row.
class TestMTextField : public QObject
{
    Q_OBJECT

private slots:
    void editorKinds();
    void contextMenu_data();
    void contextMenu();
    void copyCopiesSelectionOrWholeText();
    void requiredMarkAndMessage();
    void emptyMessageShowsNothing();
    void validatorHintMakesInfoButton();
    void validatorKeepsExistingInfoWidget();
    void nullValidatorKeepsMessage();
    void textChangedAfterOverlay();
    void showErrorIsRed();
    void secondInfoTextReplacesFirst();
    void layoutRows();
    void overlayFollowsVisibility();
    void fieldWithoutParentKeepsOverlayInside();
    void overlayGoneWithTheFirstParent_data();
    void overlayGoneWithTheFirstParent();
};

void TestMTextField::editorKinds()
{
    // The window is declared before the fields so that it is destroyed after them. The other way
    // round, the window would delete its children, and these live on the stack.
    QWidget window;
    MTextField single(&window);
    // The leading number selects the multi-line editor, a QTextEdit instead of a QLineEdit.
    MTextField multi(1, &window);
    QVERIFY(qobject_cast<QLineEdit*>(single.editor()));
    QVERIFY(qobject_cast<QTextEdit*>(multi.editor()));
    // Focus given to the field as a whole lands in its editor.
    QCOMPARE(single.focusProxy(), single.editor());

    single.setText(QStringLiteral("abc"));
    multi.setText(QStringLiteral("line 1\nline 2"));
    QCOMPARE(single.text(), QStringLiteral("abc"));
    QCOMPARE(multi.text(), QStringLiteral("line 1\nline 2"));
    // Text that looks like markup stays as typed.
    const QString markup = QStringLiteral("<b>bold</b> <img src=\"/nonexistent/x.png\">");
    multi.setText(markup);
    QCOMPARE(multi.text(), markup);

    // Operations of the other kind do nothing.
    multi.setEchoMode(QLineEdit::Password);
    // Echo modes belong to line edits, so the multi-line field goes on reporting Normal.
    QCOMPARE(multi.echoMode(), QLineEdit::Normal);
    single.setEchoMode(QLineEdit::Password);
    QCOMPARE(single.echoMode(), QLineEdit::Password);
    // The limit also cuts text that is already there: "abc" becomes "ab".
    single.setMaxLength(2);
    QCOMPARE(single.text(), QStringLiteral("ab"));
    multi.setReadOnly(true);
    QVERIFY(multi.isReadOnly());
    // The cast relies on the qobject_cast check above having passed.
    QCOMPARE(static_cast<QTextEdit*>(multi.editor())->lineWrapMode(), QTextEdit::NoWrap);
    QVERIFY(static_cast<QTextEdit*>(multi.editor())->verticalScrollBar()->inherits("MScrollBar"));

    // Read while the single-line field is still in Password mode, where a keyboard must not
    // remember, capitalise or predict what is typed.
    const Qt::InputMethodHints hints = single.editor()->inputMethodHints();
    QVERIFY(hints.testFlag(Qt::ImhSensitiveData));
    QVERIFY(hints.testFlag(Qt::ImhNoAutoUppercase));
    QVERIFY(hints.testFlag(Qt::ImhNoPredictiveText));
}

void TestMTextField::contextMenu_data()
{
    // A selectionStart of -1 means that no selection is made. The clipboard column matters for
    // Paste, which is off only in the row with an empty clipboard.
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<bool>("password");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QStringList>("entries");

    const QStringList readOnlyEntries{"Copy", "-", "Select All"};
    QTest::newRow("read-only") << true << false << "text" << -1 << 0 << "x" << readOnlyEntries;
    QTest::newRow("read-only, empty")
        << true << false << "" << -1 << 0 << "x" << QStringList{"Copy (off)", "-", "Select All (off)"};
    // Half of "secret" is selected, yet Cut and Copy stay off because a password must not reach
    // the clipboard. Select All is on, since three of the six characters are still unselected.
    QTest::newRow("password, selected")
        << false << true << "secret" << 0 << 3 << "x"
        << QStringList{"Undo (off)", "Redo (off)", "-", "Cut (off)", "Copy (off)", "Paste", "-", "Select All"};
    QTest::newRow("empty, empty clipboard")
        << false << false << "" << -1 << 0 << ""
        << QStringList{"Undo (off)", "Redo (off)", "-", "Cut (off)", "Copy (off)", "Paste (off)", "-", "Select All (off)"};
    // A selection of 5 from position 0 covers all of "hello", which leaves Select All nothing to
    // add.
    QTest::newRow("all selected")
        << false << false << "hello" << 0 << 5 << "x"
        << QStringList{"Undo (off)", "Redo (off)", "-", "Cut", "Copy", "Paste", "-", "Select All (off)"};
    // Start 1 and length 2 select "el", so Cut and Copy have something to take and Select All can
    // still extend the selection.
    QTest::newRow("part selected")
        << false << false << "hello" << 1 << 2 << "x"
        << QStringList{"Undo (off)", "Redo (off)", "-", "Cut", "Copy", "Paste", "-", "Select All"};
}

void TestMTextField::contextMenu()
{
    using namespace tst_mtext_field_cpp;
    QFETCH(bool, readOnly);
    QFETCH(bool, password);
    QFETCH(QString, text);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(QString, clipboard);
    QFETCH(QStringList, entries);

    // The clipboard has to be filled before the menu is opened, as the state of Paste is read off
    // the opened menu.
    QApplication::clipboard()->setText(clipboard);
    QWidget window;
    MTextField field(&window);
    field.setText(text);
    // setText leaves no undo step in a line edit.
    field.setReadOnly(readOnly);
    if (password)
        field.setEchoMode(QLineEdit::Password);
    // The selection comes after setText, because setting a line edit's text clears any selection.
    if (selectionStart >= 0)
        field.setSelection(selectionStart, selectionLength);
    QCOMPARE(menuEntries(&field), entries);
}

void TestMTextField::copyCopiesSelectionOrWholeText()
{
    using namespace tst_mtext_field_cpp;
    QWidget window;
    MTextField field(&window);
    field.setText(QStringLiteral("hello world"));
    // With the clipboard emptied first, the text found in it afterwards can only come from the
    // Copy action.
    QApplication::clipboard()->clear();
    menuAction(&field, QStringLiteral("Copy"))->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("hello world"));

    // Five characters from position 6 of "hello world" are "world". With a selection present, Copy
    // takes just that part.
    field.setSelection(6, 5);
    menuAction(&field, QStringLiteral("Copy"))->trigger();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("world"));

    // Undo follows the editor's history: typing makes it available.
    QTest::keyClicks(field.editor(), QStringLiteral("!"));
    // The menu is built anew here, so the enabled state reflects the keystroke, which replaced the
    // selected "world" by "!".
    QVERIFY(menuAction(&field, QStringLiteral("Undo"))->isEnabled());
    qDeleteAll(field.findChildren<QMenu*>());
}

void TestMTextField::requiredMarkAndMessage()
{
    using namespace tst_mtext_field_cpp;
    QWidget window;
    MTextField field(&window);
    // The field is empty and one character is required: the mark appears, but the message and the
    // frame hold back until something has been typed.
    field.setValidator(new ScriptedValidator(1, QStringLiteral("Too short"), QStringLiteral("#ff0000")));
    MTextFieldOverlay* overlay = field.overlay();
    QVERIFY(overlay->isRequiredMarkVisible());
    QVERIFY(!overlay->frameColor().isValid());
    QVERIFY(overlay->supportBar()->text().isEmpty());

    // One character meets the minimum, so the mark goes. The validator still rejects the text, and
    // now its message and frame colour show.
    QTest::keyClicks(field.editor(), QStringLiteral("a"));
    QVERIFY(!overlay->isRequiredMarkVisible());
    QCOMPARE(overlay->supportBar()->text(), QStringLiteral("Too short"));
    QVERIFY(overlay->frameColor().isValid());
    QVERIFY(!field.hasAcceptableInput());
}

void TestMTextField::emptyMessageShowsNothing()
{
    using namespace tst_mtext_field_cpp;
    QWidget window;
    MTextField field(&window);
    // A rejection with a colour but no message: the colour alone must not draw a frame, yet the
    // input still counts as unacceptable.
    field.setValidator(new ScriptedValidator(0, QString(), QStringLiteral("#ff0000")));
    field.setText(QStringLiteral("x"));
    QVERIFY(!field.overlay()->isRequiredMarkVisible());
    QVERIFY(!field.overlay()->frameColor().isValid());
    QVERIFY(field.overlay()->supportBar()->text().isEmpty());
    QVERIFY(!field.hasAcceptableInput());
}

void TestMTextField::validatorHintMakesInfoButton()
{
    using namespace tst_mtext_field_cpp;
    QWidget window;
    MTextField field(&window);
    field.setValidator(new ScriptedValidator(0, QString(), QString(), QStringLiteral("Between 1 and 5")));
    auto* info = qobject_cast<InfoButton*>(field.infoWidget());
    QVERIFY(info);
    QCOMPARE(info->infoText(), QStringLiteral("Between 1 and 5"));
    // A QPointer turns null when its object is deleted, which lets the test see the button go
    // without touching freed memory.
    QPointer<InfoButton> guard(info);

    // The new validator has no hint, so the button made for the old one goes with it. It is gone
    // as soon as setValidator returns, without waiting for the event loop.
    field.setValidator(new ScriptedValidator(0, QString(), QString()));
    QVERIFY(guard.isNull());
    QVERIFY(!field.infoWidget());

    // The default validator's hint, then deleting the validator elsewhere.
    auto* validator = new AbstractInputValidator(1, 5);
    field.setValidator(validator);
    QVERIFY(field.infoWidget());
    // The field has to notice a validator deleted behind its back: the info button made from its
    // hint disappears, and the empty text becomes acceptable although the validator asked for at
    // least one character.
    delete validator;
    QVERIFY(!field.infoWidget());
    QVERIFY(field.hasAcceptableInput());
}

void TestMTextField::validatorKeepsExistingInfoWidget()
{
    using namespace tst_mtext_field_cpp;
    QWidget window;
    MTextField field(&window);
    // An explanation set by the caller comes first and wins: the validator's hint neither replaces
    // the widget nor changes its text.
    field.setInfoText(QStringLiteral("My own explanation"));
    QWidget* info = field.infoWidget();
    field.setValidator(new ScriptedValidator(0, QString(), QString(), QStringLiteral("hint")));
    QCOMPARE(field.infoWidget(), info);
    QCOMPARE(static_cast<InfoButton*>(info)->infoText(), QStringLiteral("My own explanation"));
}

void TestMTextField::nullValidatorKeepsMessage()
{
    using namespace tst_mtext_field_cpp;
    QWidget window;
    MTextField field(&window);
    field.setText(QStringLiteral("abc"));
    // Text that is already present is judged as soon as the validator is set, so "Bad" shows
    // without any further edit.
    field.setValidator(new ScriptedValidator(1, QStringLiteral("Bad"), QStringLiteral("#00ff00")));
    QCOMPARE(field.overlay()->supportBar()->text(), QStringLiteral("Bad"));
    field.setText(QString());
    QVERIFY(field.overlay()->isRequiredMarkVisible());
    field.setText(QStringLiteral("abc"));

    // Watches the validator to show that the field owns it: replacing it with nullptr deletes it
    // at once.
    QPointer<AbstractInputValidator> old = field.validator();
    field.setValidator(nullptr);
    QVERIFY(old.isNull());
    QVERIFY(!field.overlay()->isRequiredMarkVisible());
    // Taking the validator away leaves the last message standing, although the input now counts as
    // acceptable. A caller who wants the message gone must clear it separately.
    QCOMPARE(field.overlay()->supportBar()->text(), QStringLiteral("Bad"));
    QVERIFY(field.hasAcceptableInput());
}

void TestMTextField::textChangedAfterOverlay()
{
    using namespace tst_mtext_field_cpp;
    QWidget window;
    MTextField field(&window);
    field.setValidator(new ScriptedValidator(1, QStringLiteral("Checked"), QStringLiteral("#ff0000")));
    QStringList seen;
    // The slot reads the support bar at the moment the signal arrives. If the signal were sent
    // before the overlay was updated, the entry would be "a:" and not "a:Checked".
    connect(&field, &MTextField::textChanged, this,
            [&](const QString& text) { seen << text + QLatin1Char(':') + field.overlay()->supportBar()->text(); });
    field.setText(QStringLiteral("a"));
    QCOMPARE(seen, QStringList{QStringLiteral("a:Checked")});

    // Return is reported exactly once, even though the validator rejects the current text.
    QSignalSpy returns(&field, &MTextField::returnPressed);
    QTest::keyClick(field.editor(), Qt::Key_Return);
    QCOMPARE(returns.count(), 1);
}

void TestMTextField::showErrorIsRed()
{
    QWidget window;
    MTextField field(&window);
    field.showError(QStringLiteral("Server refused the name"));
    QCOMPARE(field.overlay()->supportBar()->text(), QStringLiteral("Server refused the name"));
    QVERIFY(field.overlay()->frameColor().isValid());
    // darker(120) divides the brightness by 1.2, so full red at 255 comes out as about 212. The
    // text is darkened to stay readable on the light palette.
    QCOMPARE(field.overlay()->supportBar()->textColor(), QColor(0xFF, 0, 0).darker(120));
}

void TestMTextField::secondInfoTextReplacesFirst()
{
    QWidget window;
    MTextField field(&window);
    field.setInfoText(QStringLiteral("first"));
    QPointer<QWidget> first = field.infoWidget();
    field.setInfoText(QStringLiteral("second"));
    // The first button is deleted during the second setInfoText. The count below confirms that
    // buttons do not pile up inside the field.
    QVERIFY(first.isNull());
    QCOMPARE(static_cast<InfoButton*>(field.infoWidget())->infoText(), QStringLiteral("second"));
    QCOMPARE(field.findChildren<InfoButton*>().size(), 1);
}

void TestMTextField::layoutRows()
{
    QWidget window;
    auto* box = new QVBoxLayout(&window);
    auto* field = new MTextField(&window);
    box->addWidget(field);
    // The side widgets are made without a parent; the field adopts them, as the parent check below
    // shows.
    field->setLeftWidget(new QWidget);
    field->setRightWidget(new QWidget);
    window.resize(300, 100);
    window.show();
    // Positions mean something only after the layout has run, so the baseline for the editor is
    // taken once the window is exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const int editorTopWithoutTitle = field->editor()->y();
    QCOMPARE(field->leftWidget()->parent(), field);
    QVERIFY(field->leftWidget()->x() < field->editor()->x());
    QVERIFY(field->rightWidget()->x() > field->editor()->x());

    field->setTitle(QStringLiteral("Profile name"));
    field->setHeaderWidget(new QWidget);
    QCOMPARE(field->titleLabel()->textContrastLevel(), 1);
    // The title row pushes the editor down on a later layout pass, hence the retrying check.
    QTRY_VERIFY(field->editor()->y() > editorTopWithoutTitle);
    QVERIFY(field->titleLabel()->y() < field->editor()->y());

    // An emptied place loses its widget.
    QPointer<QWidget> left = field->leftWidget();
    field->setLeftWidget(nullptr);
    QVERIFY(left.isNull());
}

void TestMTextField::overlayFollowsVisibility()
{
    QWidget window;
    auto* field = new MTextField(&window);
    // The overlay is a sibling of the field, not its child, so that it can reach beyond the
    // field's edges. Qt therefore does not hide it along with the field; the field has to pass its
    // own visibility on.
    QCOMPARE(field->overlay()->parentWidget(), &window);
    window.show();
    field->setVisible(true);
    QVERIFY(field->overlay()->isVisible());
    field->setVisible(false);
    QVERIFY(!field->overlay()->isVisible());
}

void TestMTextField::fieldWithoutParentKeepsOverlayInside()
{
    QWidget window;
    auto* box = new QVBoxLayout(&window);
    auto* field = new MTextField();
    // A parentless overlay would be a window of its own, so the field hosts it until it gets a
    // parent.
    QVERIFY(!field->overlay()->isWindow());
    QCOMPARE(field->overlay()->parentWidget(), field);
    // Adding the field to the layout gives it the window as parent, and the overlay moves out of
    // the field to that window.
    box->addWidget(field);
    QCOMPARE(field->overlay()->parentWidget(), &window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QVERIFY(field->overlay()->isVisible());
    QVERIFY(!field->overlay()->isWindow());
}

void TestMTextField::overlayGoneWithTheFirstParent_data()
{
    // Names the operation that is the first to run after the overlay has gone. Each row takes a
    // different path that would normally reach the overlay.
    QTest::addColumn<QString>("call");
    QTest::newRow("set text") << "setText";
    QTest::newRow("show error") << "showError";
    QTest::newRow("keep room for message") << "keepRoom";
}

// The overlay stays on the parent the field was made in; moved elsewhere, the
// field outlives it when that parent goes, and carries on without it.
void TestMTextField::overlayGoneWithTheFirstParent()
{
    using namespace tst_mtext_field_cpp;
    QFETCH(QString, call);
    auto* first = new QWidget;
    QWidget second;
    auto* field = new MTextField(first);
    field->setValidator(new ScriptedValidator(1, QStringLiteral("Checked"), QStringLiteral("#ff0000")));
    // The move must come before the deletion, or the field would be deleted together with its
    // first parent.
    field->setParent(&second);
    delete first;
    QVERIFY(!field->overlay());
    if (call == "setText")
        field->setText(QStringLiteral("a"));
    else if (call == "showError")
        field->showError(QStringLiteral("Server refused the name"));
    else
        field->setKeepsRoomForMessage(true);
    // Runs for each row: the text must still arrive with the validator in place and no overlay to
    // show its message.
    field->setText(QStringLiteral("typed"));
    QCOMPARE(field->text(), QStringLiteral("typed"));
}

OC_TEST_MAIN(TestMTextField)
#include "tst_MTextField.moc"
