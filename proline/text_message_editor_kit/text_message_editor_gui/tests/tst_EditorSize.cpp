/*
 * Checks how the editor's size follows its content: the hint grows line by line up to eleven
 * lines, after which the text scrolls. The tests place the editor in a layout through
 * LaidOutEditor and compare its real height with one worked out from font metrics and document
 * margin. Layout changes take effect through the event loop, so heights are mostly polled with the
 * QTRY macros.
 */
#include "EditorTestKit.h"

#include "qtaux_gui/DpiInfo.h"

#include "OcTest.h"

#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

using namespace editor_test_kit;

class TestEditorSize : public QObject
{
    Q_OBJECT

private slots:
    void heightFollowsTheLines_data();
    void heightFollowsTheLines();
    void deletingLinesShrinksTheEditor();
    void narrowerEditorWrapsIntoMoreLines();
    void minimumSizeIgnoresTheContent();
    void newLineAtTheEndScrollsIntoView();
};

namespace tst_editor_size_cpp {

// The editor under a layout, as the host places it.
struct LaidOutEditor : EditorFixture
{
    LaidOutEditor()
    {
        auto* layout = new QVBoxLayout(window.get());
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(editor, 0, Qt::AlignBottom);
        window->resize(400, 600);
    }

    int lineHeight() const { return textEditor->fontMetrics().height(); }
    // The document margin applies above and below the text, hence twice.
    int margins() const { return 2 * qRound(document()->documentMargin()); }
    int hintFor(int lines) const { return lines * lineHeight() + margins(); }
    // What the layout gives: the hint, but never less than the minimum.
    int heightFor(int lines) const { return qMax(hintFor(lines), editor->minimumSizeHint().height()); }
};

QString lines(int count)
{
    QStringList list;
    for (int i = 0; i < count; ++i) {
        list.append(QStringLiteral("line %1").arg(i));
    }
    return list.join(QLatin1Char('\n'));
}

} // namespace tst_editor_size_cpp

using tst_editor_size_cpp::LaidOutEditor;
using tst_editor_size_cpp::lines;

// The row with 12 lines still expects a hint of 11, the point where growth stops.
void TestEditorSize::heightFollowsTheLines_data()
{
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("hintedLines");
    QTest::newRow("1") << 1 << 1;
    QTest::newRow("2") << 2 << 2;
    QTest::newRow("11") << 11 << 11;
    QTest::newRow("12") << 12 << 11;
}

void TestEditorSize::heightFollowsTheLines()
{
    QFETCH(int, lineCount);
    QFETCH(int, hintedLines);
    LaidOutEditor f;
    QCOMPARE(f.editor->sizeHint().height(), f.hintFor(1));
    f.editor->setText(lines(lineCount));
    QTRY_COMPARE(f.editor->height(), f.heightFor(hintedLines));
    QCOMPARE(f.editor->sizeHint().height(), f.hintFor(hintedLines));
    QCOMPARE(f.editor->sizeHint().width(), f.editor->width());
    // The scroll bar may have a range just when there are more lines than the hint allows, which
    // here is the row with 12.
    QTRY_COMPARE(f.textEditor->verticalScrollBar()->maximum() > 0, lineCount > hintedLines);
}

void TestEditorSize::deletingLinesShrinksTheEditor()
{
    LaidOutEditor f;
    f.editor->setText(lines(3));
    QTRY_COMPARE(f.editor->height(), f.heightFor(3));
    QTest::keyClick(f.textEditor, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(f.textEditor, Qt::Key_Backspace, Qt::ShiftModifier);
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(f.textEditor, Qt::Key_Backspace);
    }
    QTRY_COMPARE(f.editor->height(), f.heightFor(2));
    f.editor->clear();
    QTRY_COMPARE(f.editor->height(), f.heightFor(1));
}

void TestEditorSize::narrowerEditorWrapsIntoMoreLines()
{
    LaidOutEditor f;
    f.editor->setText(QStringLiteral("word ").repeated(30));
    QTRY_VERIFY(f.editor->height() > f.hintFor(1));
    const int wide = f.editor->height();
    f.window->resize(250, 600);
    QTRY_VERIFY(f.editor->height() > wide);
}

void TestEditorSize::minimumSizeIgnoresTheContent()
{
    LaidOutEditor f;
    const QSize empty = f.editor->minimumSizeHint();
    QCOMPARE(empty.width(), 200);
    // The minimum is one line plus a scaled 5, which is more than the hint for one line. That is
    // why heightFor takes the larger of the two.
    QCOMPARE(empty.height(), DpiInfo(f.textEditor).scaledY(5) + f.hintFor(1));
    f.editor->setText(lines(20));
    QCOMPARE(f.editor->minimumSizeHint(), empty);
}

void TestEditorSize::newLineAtTheEndScrollsIntoView()
{
    LaidOutEditor f;
    f.editor->setText(lines(15));
    QTRY_COMPARE(f.editor->height(), f.heightFor(11));
    QScrollBar* bar = f.textEditor->verticalScrollBar();
    bar->setValue(0);
    QTest::keyClick(f.textEditor, Qt::Key_End, Qt::ControlModifier);
    // Ctrl+End moved the cursor to the end and may have scrolled there, so the view is put back to
    // the top. The new line then has to do the scrolling itself.
    bar->setValue(0);
    QTest::keyClick(f.textEditor, Qt::Key_Return, Qt::ShiftModifier | Qt::ControlModifier);
    // Fifteen lines are blocks 0 to 14, so the cursor now stands in the added block 15.
    QCOMPARE(f.textEditor->textCursor().blockNumber(), 15);
    // Compared without polling: the view must be at the bottom by the time the key press returns.
    QCOMPARE(bar->value(), bar->maximum());
}

OC_TEST_MAIN(TestEditorSize)
#include "tst_EditorSize.moc"
