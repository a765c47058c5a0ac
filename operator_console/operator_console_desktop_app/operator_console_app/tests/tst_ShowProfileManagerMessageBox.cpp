/*
 * Checks the message box in three ways: by reading its texts and button roles, by running it
 * through popup with a real key press, and by comparing its colours with those of a marked main
 * window. The language is a global setting, so the slots that compare texts set it before they
 * build a box. The palette slot also saves a picture of the box in light and in dark.
 */
#include "operator_console_app/impl/ShowProfileManagerMessageBox.h"

#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/common/MPaletteWatcher.h"
#include "qtaux_widgets_base/widget_util/ProgramMainWindow.h"
#include "qtaux_core/internationalization/Tr.h"

#include "OcTest.h"
#include "Screenshots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using operator_console_app_impl::ShowProfileManagerMessageBox;

// The running instance's box after a second start: texts, buttons, and the
// profile manager opened only through the open button.
class TestShowProfileManagerMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void wakeUpMessage();
    void textsAndButtons();
    void keysDecide_data();
    void keysDecide();
    void germanTexts();
    void followsTheMainWindowsPalette();

private:
    // Presses the key in the box once it runs; returns how often the
    // profile manager was asked for.
    static int popupAndPress(Qt::Key key)
    {
        // The callback counts into this local by reference. The key press is queued before popup,
        // because a zero timer fires only once an event loop runs, and by then the box should be
        // the active modal widget. The wait afterwards lets calls still in the queue reach the
        // counter before it is returned.
        int asked = 0;
        QTimer::singleShot(0, [key] {
            auto* box = qobject_cast<ShowProfileManagerMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(box != nullptr);
            QTest::keyClick(box, key);
        });
        ShowProfileManagerMessageBox::popup([&asked] { ++asked; });
        QTest::qWait(0);
        return asked;
    }
};

void TestShowProfileManagerMessageBox::wakeUpMessage()
{
    QCOMPARE(ShowProfileManagerMessageBox::wakeUpMessage(), QByteArray("wake_up!"));
}

void TestShowProfileManagerMessageBox::textsAndButtons()
{
    Tr::setLanguage(Tr::English);
    ShowProfileManagerMessageBox box({});
    QCOMPARE(box.windowTitle(), "Operator Console Already Running");
    QCOMPARE(box.text(), "You can't run more than one instance of Operator Console.");
    QCOMPARE(box.informativeText(),
             "To login to several operator profiles concurrently create additional profiles in Profile Manager.");
    QCOMPARE(box.openButton()->text(), "Open Profile Manager");
    QCOMPARE(box.closeButton()->text(), "Close");
    // The Return row of keysDecide rests on this default button.
    QCOMPARE(box.defaultButton(), box.openButton());
    QCOMPARE(box.icon(), QMessageBox::NoIcon);
    QVERIFY(box.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(box.buttonRole(box.openButton()), QMessageBox::AcceptRole);
    // Where no escape button is set, Qt takes the only button with the reject role for it, so
    // Escape means Close.
    QCOMPARE(box.buttonRole(box.closeButton()), QMessageBox::RejectRole);
}

void TestShowProfileManagerMessageBox::keysDecide_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("asked");
    QTest::newRow("Enter: the default open button") << int(Qt::Key_Return) << 1;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << 0;
}

// The last check looks at the top-level widgets of the whole application, so a window left open by
// another slot would fail it as well.
void TestShowProfileManagerMessageBox::keysDecide()
{
    QFETCH(int, key);
    QFETCH(int, asked);
    QCOMPARE(popupAndPress(Qt::Key(key)), asked);
    // The box goes after it closes.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestShowProfileManagerMessageBox::germanTexts()
{
    Tr::setLanguage(Tr::German);
    ShowProfileManagerMessageBox box({});
    QCOMPARE(box.windowTitle(), "Operator-Konsole läuft bereits");
    QCOMPARE(box.openButton()->text(), "Profil-Manager öffnen");
    // Spanish has no texts of its own: English.
    Tr::setLanguage(Tr::Spanish);
    // A second box is built, since the first one got its texts while German was set.
    ShowProfileManagerMessageBox spanish({});
    QCOMPARE(spanish.windowTitle(), "Operator Console Already Running");
    Tr::setLanguage(Tr::English);
}

// The box shows in the colours of the main window it stands over.
void TestShowProfileManagerMessageBox::followsTheMainWindowsPalette()
{
    for (bool dark : {false, true}) {
        // Declared before the window and the box, so the palette outlives both. Left as
        // constructed it has to count as light; buildDark makes the dark case.
        MPalette palette;
        if (dark)
            palette.buildDark(QColor(0x80, 0x80, 0x80));
        QMainWindow mainWindow;
        // The box is not handed the window, so it has to find it by this mark; marking and showing
        // come before the box is built.
        ProgramMainWindow::mark(&mainWindow);
        new MPaletteWatcher(&palette, &mainWindow);
        mainWindow.show();
        ShowProfileManagerMessageBox box({});
        QCOMPARE(MPalette::fromObject(&box)->isDark(), dark);
        QCOMPARE(box.palette().color(QPalette::Window), palette.qPalette().color(QPalette::Window));
        QCOMPARE(box.palette().color(QPalette::ButtonText), palette.qPalette().color(QPalette::ButtonText));
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QVERIFY(box.grab().toImage().save(
            Screenshots::pngPath(QStringLiteral("show_profile_manager_box") + (dark ? "_dark" : "_light"))));
    }
}

OC_TEST_MAIN(TestShowProfileManagerMessageBox)
#include "tst_ShowProfileManagerMessageBox.moc"
