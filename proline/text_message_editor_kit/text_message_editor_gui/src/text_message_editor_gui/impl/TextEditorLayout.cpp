/*
 * Makes the editor as tall as its text, scrolls to the cursor's line and finds the word under a
 * point. A new document height reported by the layout leads to a new line count and
 * updateGeometry, after which the surrounding layout asks for sizeHint again.
 */
#include "text_message_editor_gui/impl/TextEditor.h"

#include "qtaux_gui/DpiInfo.h"
#include "text_message_editor_gui/impl/WordBoundaries.h"

#include <QAbstractTextDocumentLayout>
#include <QDebug>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace text_message_editor_gui_impl {

namespace text_editor_layout_cpp {

    constexpr int maximumLinesShown = 11;

} // namespace text_editor_layout_cpp

void TextEditor::trackDocumentLayout()
{
    // Runs again when the document gets another layout object, as the earlier connection belongs
    // to the old one; the unique connection prevents double calls for the same layout.
    connect(document()->documentLayout(), &QAbstractTextDocumentLayout::documentSizeChanged, this,
            &TextEditor::onDocumentSizeChanged, Qt::UniqueConnection);
}

void TextEditor::onDocumentSizeChanged(const QSizeF& size)
{
    const QSizeF old = m_documentSize;
    m_documentSize = size;
    if (!qFuzzyCompare(old.height(), size.height())) {
        m_lineCount = countLines();
        updateGeometry();
    }
}

int TextEditor::countLines() const
{
    // Counts lines as wrapped on screen: a paragraph of three lines and one of a single line give
    // 4.
    int count = 0;
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        if (const QTextLayout* layout = block.layout()) {
            count += layout->lineCount();
        }
    }
    return qMax(count, 1);
}

QSize TextEditor::sizeHint() const
{
    const int margin = qRound(document()->documentMargin());
    const int width = parentWidget() ? parentWidget()->width() : QTextEdit::sizeHint().width();
    // With a font height of 16 and a margin of 4, 3 lines give 56 and 14 lines give 11 * 16 + 8 =
    // 184; beyond the cap the text scrolls.
    return QSize(width,
                 qMin(m_lineCount, text_editor_layout_cpp::maximumLinesShown) * fontMetrics().height() + 2 * margin);
}

QSize TextEditor::minimumSizeHint() const
{
    const int margin = qRound(document()->documentMargin());
    return QSize(200, DpiInfo(this).scaledY(5) + fontMetrics().height() + 2 * margin);
}

void TextEditor::ensureCursorLineVisible()
{
    // A hidden editor has nothing laid out and nothing to scroll.
    if (!isVisible()) {
        return;
    }
    QTextCursor cursor = textCursor();
    cursor.setPosition(cursor.selectionEnd());
    const QTextBlock block = cursor.block();
    const QTextLayout* layout = block.layout();
    const QTextLine line = layout ? layout->lineForTextPosition(cursor.position() - block.position()) : QTextLine();
    if (!line.isValid()) {
        qWarning() << "QTextLine is invalid";
        return;
    }
    // In document coordinates. With bottom at 300 and a height of 100, needed is 200: a bar at 150
    // moves there, one at 250 stays.
    const int bottom = qRound(document()->documentMargin() + layout->position().y() + line.y() + line.height());
    const int needed = bottom - height();
    QScrollBar* bar = verticalScrollBar();
    if (bar->value() < needed) {
        bar->setValue(qMin(needed, bar->maximum()));
    }
}

TextMessageEditorSpellChecker::Token TextEditor::spellingTokenAt(const QPoint& viewportPos) const
{
    using Token = TextMessageEditorSpellChecker::Token;
    TextMessageEditorSpellChecker* checker = spellChecker();
    if (!checker) {
        return Token();
    }
    const QScrollBar* horizontal = horizontalScrollBar();
    // In a right-to-left layout the bar's value runs from the other side: maximum 40 and value 10
    // mean an offset of 30.
    const int dx = isRightToLeft() ? horizontal->maximum() - horizontal->value() : horizontal->value();
    const QPointF point(viewportPos.x() + dx, viewportPos.y() + verticalScrollBar()->value());
    const int hit = document()->documentLayout()->hitTest(point, Qt::ExactHit);
    if (hit < 0) {
        return Token();
    }
    QTextCursor cursor(document());
    cursor.setPosition(hit);
    moveToWordBoundaries(cursor, WordStart | WordEnd | ParagraphEdges | ObjectSeparates);
    if (!cursor.hasSelection()) {
        return Token();
    }
    QString text = cursor.selectedText();
    // Swaps one character for one, so offsets into the text still match the document.
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    const Token token = checker->tokenAt(text, hit - cursor.selectionStart());
    if (token.isNull) {
        return Token();
    }
    // Back to document positions: for a stretch starting at 20, a hit at 25 is looked up at 5, and
    // a token found at 4 is returned as 24.
    return Token(token.type, token.text, cursor.selectionStart() + token.position);
}

} // namespace text_message_editor_gui_impl
