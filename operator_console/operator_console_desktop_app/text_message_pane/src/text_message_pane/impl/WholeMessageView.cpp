/*
 * Fills a plain text view from a string in pieces and maps positions of the document back to
 * offsets in that string. appendPiece() records where it adds a display break; textOffset()
 * subtracts those breaks, so that textBetween() and the clipboard data are cut from m_text and not
 * from the document.
 */
#include "text_message_pane/impl/WholeMessageView.h"

#include "qtaux_gui/DpiInfo.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTimer>

#include <algorithm>

namespace text_message_pane_impl {

namespace whole_message_view_cpp {

    bool isBlockBreak(QChar c)
    {
        return c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::ParagraphSeparator;
    }

} // namespace whole_message_view_cpp

WholeMessageView::WholeMessageView(const QString& text, QWidget* parent)
    : QPlainTextEdit(parent)
    , m_text(text)
{
    setReadOnly(true);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // With undo on, the document would also keep a history of the inserted pieces.
    document()->setUndoRedoEnabled(false);
    appendPiece();
}

// Each character of a piece takes one position of the document: a carriage
// return is shown as a line feed, so that a "\r\n" does not become a single
// block break.
void WholeMessageView::appendPiece()
{
    using namespace whole_message_view_cpp;
    const qsizetype end = qMin(m_text.size(), m_filled + kPieceLength);
    // The document already holds the characters filled so far plus one position for each added
    // break.
    int position = int(m_filled + m_addedBreaks.size());
    QString piece;
    piece.reserve(end - m_filled + (end - m_filled) / kLineLength + 1);
    for (qsizetype i = m_filled; i < end; ++i) {
        QChar c = m_text.at(i);
        if (isBlockBreak(c)) {
            m_lineLength = 0;
            // m_lineLength carries over between pieces, so a line that spans two is still bounded.
            // A break never falls before a low surrogate, which would split a pair.
            c = QLatin1Char('\n');
        } else if (m_lineLength >= kLineLength && !c.isLowSurrogate()) {
            m_addedBreaks.append(position++);
            piece.append(QLatin1Char('\n'));
            m_lineLength = 0;
        }
        piece.append(c);
        ++position;
        ++m_lineLength;
    }
    m_filled = end;
    QTextCursor cursor(document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(piece);
    if (!isFilled())
        QTimer::singleShot(0, this, [this] { appendPiece(); });
}

qsizetype WholeMessageView::textOffset(int position) const
{
    // With a break added at position 512, positions 512 and 513 both give offset 512. The bound
    // keeps the result within the part filled so far.
    const auto added = std::lower_bound(m_addedBreaks.cbegin(), m_addedBreaks.cend(), position);
    return qBound<qsizetype>(0, position - (added - m_addedBreaks.cbegin()), m_filled);
}

QString WholeMessageView::textBetween(int from, int to) const
{
    const qsizetype start = textOffset(qMin(from, to));
    return m_text.mid(start, textOffset(qMax(from, to)) - start);
}

QMimeData* WholeMessageView::createMimeDataFromSelection() const
{
    const QTextCursor cursor = textCursor();
    auto* data = new QMimeData;
    data->setText(textBetween(cursor.selectionStart(), cursor.selectionEnd()));
    return data;
}

QSize WholeMessageView::sizeHint() const
{
    return DpiInfo(this).scaled(QSize(640, 480));
}

} // namespace text_message_pane_impl
