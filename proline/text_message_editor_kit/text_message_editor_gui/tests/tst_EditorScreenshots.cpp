/*
 * Renders the editor, its context menu and the EnterKeyBehaviorWidget with QWidget::grab and saves
 * each as a PNG. The screenshots slot runs once per palette row and puts _light or _dark at the
 * end of each file name. Each widget has to be shown and exposed before it is grabbed, and the
 * palette watcher is attached before that.
 */
#include "EditorTestKit.h"

#include "text_message_editor_gui/EnterKeyBehaviorWidget.h"
#include "qtaux_gui/MPalette.h"
#include "Screenshots.h"
#include "qtaux_widgets_base/common/MPaletteWatcher.h"
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"

#include "OcTest.h"
#include "ProgramStyle.h"
#include "RenderingHost.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>
#include <QVBoxLayout>

using namespace editor_test_kit;

// Pictures of the editor with emoticons and underlined words, its context
// menu over a misspelt word and the Enter-key behaviour widget in both
// modes, light and dark, for a person to look at.
class TestEditorScreenshots : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void screenshots_data();
    void screenshots();
};

// Qt Test calls this once before the other tests, so the style is in place before any widget is
// built.
void TestEditorScreenshots::initTestCase()
{
    rendering::useProgramStyle();
}

void TestEditorScreenshots::screenshots_data()
{
    rendering::addPaletteRows();
}

void TestEditorScreenshots::screenshots()
{
    QFETCH(bool, dark);
    const QString suffix = dark ? QStringLiteral("_dark") : QStringLiteral("_light");
    // Declared before the fixture, as is the checker, so both outlive the widgets that hold
    // pointers to them.
    MPalette palette;
    if (dark) {
        palette.buildDark(QColor(0x80, 0x80, 0x80));
    }

    FakeSpellChecker checker;
    checker.wrong.insert(QStringLiteral("chek"));
    checker.wrong.insert(QStringLiteral("ordr"));
    checker.suggestionsByWord.insert(QStringLiteral("chek"), {QStringLiteral("check"), QStringLiteral("cheek")});

    EditorFixture f;
    // Stays hidden while it is resized, laid out and filled, so the window is exposed with its
    // final content.
    f.window->hide();
    f.window->resize(420, 120);
    auto* layout = new QVBoxLayout(f.window.get());
    layout->addWidget(f.editor, 0, Qt::AlignBottom);
    new MPaletteWatcher(&palette, f.window.get());
    f.editor->setSpellChecker(&checker);
    f.editor->setText(QStringLiteral("Thanks for waiting :-) I will chek your ordr now (y)\nOne moment please :D"));
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QVERIFY(f.window->grab().toImage().save(Screenshots::pngPath(QStringLiteral("text_message_editor") + suffix)));

    sendContextMenuEvent(f, 32);
    QMenu* menu = f.textEditor->findChild<QMenu*>();
    QVERIFY(menu);
    QTRY_VERIFY(menu->isVisible());
    // The edit entries and their separators make eight items and a further separator makes nine,
    // so more than nine means that spelling entries are present.
    QVERIFY(menu->actions().size() > 9);
    QVERIFY(menu->grab().toImage().save(Screenshots::pngPath(QStringLiteral("text_message_editor_menu") + suffix)));
    menu->close();

    // The two values select the two modes, 0 for sending by Enter and 4 for a new line by Enter.
    // The holder lives on the stack, so each pass starts with a new widget.
    for (int value : {0, 4}) {
        QWidget holder;
        auto* holderLayout = new QVBoxLayout(&holder);
        auto* widget = new EnterKeyBehaviorWidget(&holder);
        holderLayout->addWidget(widget);
        new MPaletteWatcher(&palette, &holder);
        widget->setValue(EnterKeyBehavior::fromInt(value));
        holder.resize(260, 150);
        holder.show();
        QVERIFY(QTest::qWaitForWindowExposed(&holder));
        const QString name = value == 0 ? QStringLiteral("enter_key_behavior_send_by_enter")
                                        : QStringLiteral("enter_key_behavior_new_line_by_enter");
        QVERIFY(holder.grab().toImage().save(Screenshots::pngPath(name + suffix)));
    }
}

OC_TEST_MAIN(TestEditorScreenshots)
#include "tst_EditorScreenshots.moc"
