/*
 * Checks that edits to watched form controls are counted and that a window with unsaved edits
 * refuses to close until the user answers. The first cases drive a UiControlChangeWatcher directly
 * and count its changed signal with a QSignalSpy. The later ones put a guard on a shown window,
 * edit a control, close the window and answer the box that appears as its child. A control type
 * the watcher refuses ends the program, so that case starts the same executable again as a child
 * process and reads its output. The language is shared between cases, so cleanup sets it back.
 */
#include "qtaux_widgets_top/unsaved_changes/UiControlChangeWatcher.h"
#include "qtaux_widgets_top/unsaved_changes/UnsavedChangesBox.h"
#include "qtaux_widgets_top/unsaved_changes/UnsavedChangesGuard.h"

#include "qtaux_widgets_middle/date_time_duration/MDateEdit.h"
#include "qtaux_widgets_base/mbutton/MAction.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"
#include "qtaux_widgets_middle/mspin_box/MSpinBox.h"
#include "qtaux_widgets_base/mtext_field/MTextField.h"

#include "MessageCapture.h"
#include "qtaux_core/internationalization/Tr.h"

#include "OcTest.h"
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tst_unsaved_changes_guard_cpp {

// A window with a line edit and a check box under a guard.
struct GuardedWindow
{
    // The initialisers run in the order the members are declared, so window has to be declared
    // first: the controls and the guard take it as an argument.
    GuardedWindow()
        : window(new QWidget)
        , edit(new QLineEdit(window))
        , check(new QCheckBox(QStringLiteral("Flag"), window))
        , guard(new UnsavedChangesGuard(window))
    {
        window->resize(400, 300);
        // The controls are watched with their starting values, so the fixture begins with no
        // unsaved changes.
        guard->watch({edit, check});
        window->show();
    }

    // The pointer reads null once the window has been deleted, as after Don't Save, and deleting
    // null does nothing. Otherwise this deletes the window together with its children.
    ~GuardedWindow() { delete window.data(); }

    // Null means either that the window is gone or that it has no box.
    UnsavedChangesBox* box() const { return window ? window->findChild<UnsavedChangesBox*>() : nullptr; }

    // Finds a button's action by its shown text, so the caller must pass the text of the current
    // language. A box has to be open, because the result of box() is used at once. Returns null
    // when no action has that text.
    MAction* answer(const QString& text) const
    {
        const QList<MAction*> actions = box()->findChildren<MAction*>();
        for (MAction* action : actions) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }

    // A QPointer, so that a test can see that the window was deleted. The edit and the check box
    // are children of the window, so their pointers must not be used once this reads null.
    QPointer<QWidget> window;
    QLineEdit* edit;
    QCheckBox* check;
    UnsavedChangesGuard* guard;
};

void flushDeletes()
{
    // Objects released with deleteLater wait for an event loop, and the test body doesn't return
    // to one. Naming the DeferredDelete type makes Qt carry out these deletions now, and the null
    // receiver means for objects of the whole thread.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace tst_unsaved_changes_guard_cpp

// Qt Test runs the private slots as test functions. The slot ending in _data fills the table for
// the function of the same name, and cleanup runs after each function and each table row.
class TestUnsavedChangesGuard : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void watcherCatchesEachKind_data();
    void watcherCatchesEachKind();
    void watchingTwiceCountsTwice();
    void nullIsLoggedAndSkipped();
    void plainPushButtonNeverChanges();
    void childrenAndDirectChildren();
    void unchangedWindowClosesAtOnce();
    void changedWindowAsks();
    void dontSaveDeletesWindow();
    void saveAsksOwner();
    void dismissedBoxKeepsChanges();
    void vietnameseFallsBackToEnglish();
    void unsupportedControlStops();
    void unsupportedControlChild();
};

void TestUnsavedChangesGuard::cleanup()
{
    // Runs after a failed case too, so the German left by vietnameseFallsBackToEnglish can't reach
    // a case that looks up buttons by their English text.
    Tr::setLanguage(Tr::English);
}

void TestUnsavedChangesGuard::watcherCatchesEachKind_data()
{
    QTest::addColumn<QString>("kind");
    // The kind serves both as the row's name, which a failure report shows, and as the value that
    // selects the branch below. A new kind needs an entry here and a branch there.
    for (const char* kind : {"QCheckBox", "QGroupBox", "MCheckBox", "QLineEdit", "QTextEdit", "QTextBrowser",
                             "QRadioButton", "QSpinBox", "MSpinBox", "QComboBox", "QListWidget", "QSlider", "checkable QPushButton",
                             "MDateEdit", "MTextField"})
        QTest::newRow(kind) << QString::fromLatin1(kind);
}

void TestUnsavedChangesGuard::watcherCatchesEachKind()
{
    QFETCH(QString, kind);
    QWidget window;
    UiControlChangeWatcher watcher;
    QSignalSpy changed(&watcher, &UiControlChangeWatcher::changed);
    // The edit is stored here and run only after watch(), so that setup such as addItems or
    // setCheckable isn't counted as a change.
    std::function<void()> change;
    QWidget* control = nullptr;
    if (kind == QLatin1String("QCheckBox")) {
        auto* c = new QCheckBox(&window);
        control = c;
        // The partial state has to count as a change too, not just on and off.
        change = [c] { c->setCheckState(Qt::PartiallyChecked); };
    } else if (kind == QLatin1String("QGroupBox")) {
        auto* c = new QGroupBox(&window);
        c->setCheckable(true);
        control = c;
        // A group box made checkable starts out checked, so the change has to be switching it off.
        change = [c] { c->setChecked(false); };
    } else if (kind == QLatin1String("MCheckBox")) {
        auto* c = new MCheckBox(QStringLiteral("m"), &window);
        control = c;
        change = [c] { c->setChecked(true); };
    } else if (kind == QLatin1String("QLineEdit")) {
        auto* c = new QLineEdit(&window);
        control = c;
        change = [c] { c->setText(QStringLiteral("x")); };
    } else if (kind == QLatin1String("QTextEdit") || kind == QLatin1String("QTextBrowser")) {
        // QTextBrowser derives from QTextEdit, so one pointer type and one edit serve both rows.
        auto* c = kind == QLatin1String("QTextEdit") ? new QTextEdit(&window) : new QTextBrowser(&window);
        control = c;
        change = [c] { c->setPlainText(QStringLiteral("x")); };
    } else if (kind == QLatin1String("QRadioButton")) {
        auto* c = new QRadioButton(&window);
        control = c;
        change = [c] { c->setChecked(true); };
    } else if (kind == QLatin1String("QSpinBox")) {
        auto* c = new QSpinBox(&window);
        control = c;
        change = [c] { c->setValue(5); };
    } else if (kind == QLatin1String("MSpinBox")) {
        auto* c = new MSpinBox(&window);
        c->setRange(0, 10);
        control = c;
        // Setting the value already shown would change nothing, so this picks a different one
        // whatever the start value is: 5 becomes 6, and anything else becomes 5. Both lie within
        // the range 0 to 10.
        change = [c] { c->setValue(c->value() == 5 ? 6 : 5); };
    } else if (kind == QLatin1String("QComboBox")) {
        auto* c = new QComboBox(&window);
        c->addItems({QStringLiteral("a"), QStringLiteral("b")});
        control = c;
        // Adding items to an empty combo box selects index 0 by itself, so index 1 is a real
        // change.
        change = [c] { c->setCurrentIndex(1); };
    } else if (kind == QLatin1String("QListWidget")) {
        auto* c = new QListWidget(&window);
        c->addItems({QStringLiteral("a"), QStringLiteral("b")});
        control = c;
        change = [c] { c->setCurrentRow(1); };
    } else if (kind == QLatin1String("QSlider")) {
        auto* c = new QSlider(&window);
        control = c;
        // 30 lies within a slider's default range of 0 to 99, so it isn't clamped back to the
        // starting 0.
        change = [c] { c->setValue(30); };
    } else if (kind == QLatin1String("checkable QPushButton")) {
        auto* c = new QPushButton(&window);
        c->setCheckable(true);
        control = c;
        change = [c] { c->setChecked(true); };
    } else if (kind == QLatin1String("MDateEdit")) {
        auto* c = new MDateEdit(&window);
        control = c;
        change = [c] { c->setDate(QDate(2020, 2, 29)); };
    } else if (kind == QLatin1String("MTextField")) {
        auto* c = new MTextField(&window);
        control = c;
        change = [c] { c->setText(QStringLiteral("x")); };
    }
    // A row whose kind matches no branch leaves control null and fails here, before the null
    // reaches watch() and the empty function is called.
    QVERIFY(control);
    watcher.watch(control);
    // Watching alone must not report anything; without this check, an early signal could pass for
    // the one expected after the edit.
    QCOMPARE(changed.count(), 0);
    change();
    QCOMPARE(changed.count(), 1);
}

void TestUnsavedChangesGuard::watchingTwiceCountsTwice()
{
    QLineEdit edit;
    UiControlChangeWatcher watcher;
    QSignalSpy changed(&watcher, &UiControlChangeWatcher::changed);
    watcher.watch(&edit);
    // The second call adds to the first instead of replacing it, so a single setText gives two
    // signals. Code that counts signals should watch a control once.
    watcher.watch(&edit);
    edit.setText(QStringLiteral("x"));
    QCOMPARE(changed.count(), 2);
}

void TestUnsavedChangesGuard::nullIsLoggedAndSkipped()
{
    QLineEdit edit;
    UiControlChangeWatcher watcher;
    QSignalSpy changed(&watcher, &UiControlChangeWatcher::changed);
    // Has to exist before the watch call below, so that the message logged there is captured.
    MessageCapture capture;
    // The null comes first in the list, so the single signal counted below shows that watching
    // went on to the control after it.
    watcher.watch({nullptr, &edit});
    QVERIFY(capture.texts().contains(QStringLiteral("nullptr encountered")));
    edit.setText(QStringLiteral("x"));
    QCOMPARE(changed.count(), 1);
}

void TestUnsavedChangesGuard::plainPushButtonNeverChanges()
{
    QPushButton button;
    UiControlChangeWatcher watcher;
    QSignalSpy changed(&watcher, &UiControlChangeWatcher::changed);
    // A button that isn't checkable holds no state that could be saved, so it is accepted but a
    // click reports nothing. The checkable one is a row of watcherCatchesEachKind.
    watcher.watch(&button);
    button.click();
    QCOMPARE(changed.count(), 0);
}

void TestUnsavedChangesGuard::childrenAndDirectChildren()
{
    QWidget form;
    auto* direct = new QLineEdit(&form);
    auto* group = new QGroupBox(&form);
    // This edit is a grandchild of the form. Its text change reaches the watcher set by
    // watchChildren (count 1) but not the one set by watchDirectChildren (count 0), which then
    // counts only the change to direct.
    auto* nested = new QLineEdit(group);
    UiControlChangeWatcher all;
    QSignalSpy allChanged(&all, &UiControlChangeWatcher::changed);
    all.watchChildren(&form);
    UiControlChangeWatcher directOnly;
    QSignalSpy directChanged(&directOnly, &UiControlChangeWatcher::changed);
    directOnly.watchDirectChildren(&form);
    nested->setText(QStringLiteral("x"));
    QCOMPARE(allChanged.count(), 1);
    QCOMPARE(directChanged.count(), 0);
    direct->setText(QStringLiteral("y"));
    QCOMPARE(directChanged.count(), 1);
}

void TestUnsavedChangesGuard::unchangedWindowClosesAtOnce()
{
    using namespace tst_unsaved_changes_guard_cpp;
    GuardedWindow guarded;
    // QWidget::close returns true when the close was accepted, so the guard let it through without
    // opening a box.
    QVERIFY(guarded.window->close());
    QVERIFY(!guarded.window->isVisible());
    QVERIFY(!guarded.box());
}

void TestUnsavedChangesGuard::changedWindowAsks()
{
    using namespace tst_unsaved_changes_guard_cpp;
    GuardedWindow guarded;
    guarded.check->setChecked(true);
    QVERIFY(guarded.guard->hasUnsavedChanges());
    // False means that the close event was refused; the window has to stay up while the question
    // is open.
    QVERIFY(!guarded.window->close());
    QVERIFY(guarded.window->isVisible());
    UnsavedChangesBox* box = guarded.box();
    QVERIFY(box);
    QVERIFY(box->isCentered());
    QVERIFY(guarded.answer(QStringLiteral("Save")));
    QVERIFY(guarded.answer(QStringLiteral("Don't Save")));
    // Each refused close opens a new box.
    QVERIFY(!guarded.window->close());
    QCOMPARE(guarded.window->findChildren<UnsavedChangesBox*>().size(), 2);
}

void TestUnsavedChangesGuard::dontSaveDeletesWindow()
{
    using namespace tst_unsaved_changes_guard_cpp;
    GuardedWindow guarded;
    QSignalSpy saveRequested(guarded.guard, &UnsavedChangesGuard::saveRequested);
    guarded.edit->setText(QStringLiteral("changed"));
    guarded.window->close();
    guarded.answer(QStringLiteral("Don't Save"))->trigger();
    // The window may be released with deleteLater, so pending deletions are carried out before the
    // pointer is checked.
    flushDeletes();
    QVERIFY(guarded.window.isNull());
    // Discarding must not ask the owner to save.
    QCOMPARE(saveRequested.count(), 0);
}

void TestUnsavedChangesGuard::saveAsksOwner()
{
    using namespace tst_unsaved_changes_guard_cpp;
    GuardedWindow guarded;
    QSignalSpy saveRequested(guarded.guard, &UnsavedChangesGuard::saveRequested);
    guarded.edit->setText(QStringLiteral("changed"));
    guarded.window->close();
    guarded.answer(QStringLiteral("Save"))->trigger();
    flushDeletes();
    QCOMPARE(saveRequested.count(), 1);
    QVERIFY(!guarded.window.isNull());
    QVERIFY(guarded.window->isVisible());
    // The unsaved state is cleared as soon as the save is requested, not when it is done: only the
    // spy listens here, and nothing is saved. The window also stays open, so closing it after the
    // save is left to the owner.
    QVERIFY(!guarded.guard->hasUnsavedChanges());
    // The owner's own close now goes through.
    QVERIFY(guarded.window->close());
}

void TestUnsavedChangesGuard::dismissedBoxKeepsChanges()
{
    using namespace tst_unsaved_changes_guard_cpp;
    GuardedWindow guarded;
    guarded.edit->setText(QStringLiteral("changed"));
    guarded.window->close();
    QPointer<UnsavedChangesBox> box = guarded.box();
    QVERIFY(box);
    // Stands for a box that goes away without an answer, which must count neither as Save nor as
    // Don't Save.
    delete box.data();
    flushDeletes();
    QVERIFY(guarded.guard->hasUnsavedChanges());
    QVERIFY(guarded.window->isVisible());
    QVERIFY(!guarded.window->close());
    // The first box was deleted above, so the one found here was opened by the second close.
    QVERIFY(guarded.box());
}

void TestUnsavedChangesGuard::vietnameseFallsBackToEnglish()
{
    Tr::setLanguage(Tr::Vietnamese);
    // Vietnamese has no text of its own here and gives the English one.
    QCOMPARE(UnsavedChangesBox::titleText(), QStringLiteral("Unsaved changes"));
    QCOMPARE(UnsavedChangesBox::messageText(), QStringLiteral("You have unsaved changes.\r\n\r\nDo you want to save them?"));
    Tr::setLanguage(Tr::German);
    // A language that does have a text shows that setLanguage takes effect, so the English result
    // above comes from the fallback and not from an ignored call.
    QCOMPARE(UnsavedChangesBox::titleText(), QStringLiteral("Ungespeicherte Änderungen"));
}

void TestUnsavedChangesGuard::unsupportedControlStops()
{
    // The refusal ends the program, so it runs in a child process.
    QProcess child;
    // The environment set on a QProcess replaces the inherited one, so it starts as a copy of the
    // system's; otherwise the child would lose settings it may need to start.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("OC_UNSAVED_CHANGES_FATAL_CHILD"), QStringLiteral("1"));
    // Without this the test library's crash handler attaches a debugger for a
    // stack dump, which on a loaded machine can take longer than any wait.
    environment.insert(QStringLiteral("QTEST_DISABLE_STACK_DUMP"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    // The last argument names the one slot that the child is to run.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("tst_UnsavedChangesGuard"), QStringLiteral("unsupportedControlChild")});
    QVERIFY(child.waitForFinished(60000));
    // Both streams are joined, so it doesn't matter which of them carries the message.
    const QString output = QString::fromUtf8(child.readAllStandardError() + child.readAllStandardOutput());
    // The stop may show up as a crash or as a non-zero exit code. A QFAIL in the child gives a
    // non-zero code as well, so the two text checks below are what prove that the watcher refused
    // the control.
    QVERIFY2(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0, qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("Unhandled type: QDoubleSpinBox")), qPrintable(output));
    QVERIFY2(output.contains(QStringLiteral("UiControlChangeWatcher::watch")), qPrintable(output));
}

void TestUnsavedChangesGuard::unsupportedControlChild()
{
    // In an ordinary run the variable isn't set, and the slot skips itself instead of ending the
    // whole test program.
    if (qEnvironmentVariableIsEmpty("OC_UNSAVED_CHANGES_FATAL_CHILD"))
        QSKIP("runs only as the child of unsupportedControlStops");
    QDoubleSpinBox spinBox;
    UiControlChangeWatcher watcher;
    watcher.watch(&spinBox);
    // Reached only if watch() returns, which means that the control was accepted.
    QFAIL("the watcher accepted a QDoubleSpinBox");
}

OC_TEST_MAIN(TestUnsavedChangesGuard)
#include "tst_UnsavedChangesGuard.moc"
