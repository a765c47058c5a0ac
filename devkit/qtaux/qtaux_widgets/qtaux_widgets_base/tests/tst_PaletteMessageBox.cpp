/*
 * Runs PaletteMessageBox::exec and looks at the box from a BoxAnswerer callback while the call is
 * still in progress. The callback copies what it sees into locals, and the checks follow once exec
 * has returned. One test covers palette, text and parent, with and without a parent. The other
 * destroys the owning window from inside the callback.
 */
#include "qtaux_widgets_base/common/PaletteMessageBox.h"

#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/common/MPaletteWatcher.h"

#include "BoxAnswerer.h"
#include "OcTest.h"

#include <QPointer>
#include <QTest>
#include <QTextDocument>

// A box in the colours of the window it belongs to: the box's palette, its
// links, its parent.
class TestPaletteMessageBox : public QObject
{
    Q_OBJECT

private slots:
    void showsInTheOwnersPalette_data()
    {
        QTest::addColumn<bool>("dark");
        QTest::addColumn<bool>("withParent");
        QTest::addColumn<QString>("text");
        QTest::newRow("dark, no parent, rich text") << true << false << "Visit <a href='https://a.test'>a</a>.";
        QTest::newRow("light, parent, plain text") << false << true << "The room is gone.";
    }

    void showsInTheOwnersPalette()
    {
        QFETCH(bool, dark);
        QFETCH(bool, withParent);
        QFETCH(QString, text);
        MPalette palette;
        if (dark)
            palette.buildDark(QColor(0x80, 0x80, 0x80));
        QWidget window;
        new MPaletteWatcher(&palette, &window);
        // A plain child with no palette of its own: in the dark row the box can match only if the
        // palette is found through the window above it.
        auto* owner = new QWidget(&window);

        QMessageBox* seen = nullptr;
        bool followed = false;
        QString shownText;
        // Starts as the window, so a parent that was never recorded cannot pass for the null
        // expected in the row without one.
        QWidget* parentSeen = &window;
        BoxAnswerer boxes([&](QMessageBox* box) {
            seen = box;
            followed = MPalette::fromObject(box)->isDark() == dark
                && box->palette().color(QPalette::Window) == palette.qPalette().color(QPalette::Window);
            shownText = box->text();
            parentSeen = box->parentWidget();
        });
        PaletteMessageBox::exec(QMessageBox::Warning, "Title", text, owner, withParent ? &window : nullptr);
        QVERIFY(seen != nullptr);
        QVERIFY(followed);
        QCOMPARE(parentSeen, withParent ? &window : nullptr);
        // Only text Qt may take for markup gets the link style in front: the row with the link
        // does, "The room is gone." arrives unchanged.
        QCOMPARE(shownText, Qt::mightBeRichText(text) ? palette.linkStyle() + text : text);
    }

    // The window the box belongs to closes while the box is open.
    void parentGoesWhileTheBoxIsOpen()
    {
        auto* window = new QWidget;
        bool opened = false;
        QPointer<QMessageBox> seen;
        BoxAnswerer boxes([&](QMessageBox* box) {
            opened = true;
            seen = box;
            // The window is the box's parent too, so this destroys the box while exec is still
            // running; exec has to return without touching it.
            delete window;
        });
        PaletteMessageBox::exec(QMessageBox::Information, "Billing", "Please renew.", window, window);
        // Tells a box that was opened and destroyed from one that never opened, as the guarded
        // pointer is null in both cases.
        QVERIFY(opened);
        QVERIFY(seen.isNull());
    }
};

OC_TEST_MAIN(TestPaletteMessageBox)
#include "tst_PaletteMessageBox.moc"
