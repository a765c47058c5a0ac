/*
 * Runs the text field of a spin box with m_editing as its switch. Outside an edit the field is
 * read-only and shows textFromValue() of the box's value. A double click, a digit, Backspace or
 * Delete opens an edit with an emptied text; Return, Enter or focus loss commits it and Escape
 * drops it. Keys are handled here one by one instead of by the line edit, and a commit clamps the
 * number before handing it to the box. Text and font changes feed the minimum size, and the
 * colours follow the governing MPalette.
 */
#include "qtaux_widgets_middle/mspin_box/impl/MSpinBoxTextView.h"

#include "qtaux_widgets_middle/mspin_box/MSpinBox.h"

#include "qtaux_gui/MPalette.h"

#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QStyle>
#include <QStyleOptionFrame>

namespace mspinbox_impl {

MSpinBoxTextView::MSpinBoxTextView(MSpinBox* spinBox)
    : MLineEdit(spinBox)
    , m_spinBox(spinBox)
{
    setFrame(false);
    setTextMargins(0, 0, 0, 0);
    setContentsMargins(0, 0, 0, 0);
    setAlignment(Qt::AlignCenter);
    followPalette();
    connect(this, &QLineEdit::textChanged, this, [this] { updateMinimumSize(); });
}

// Ends a running edit without committing it: typed digits give way to the box's current value.
void MSpinBoxTextView::refresh()
{
    setReadOnly(true);
    setCursor(Qt::ArrowCursor);
    m_editing = false;
    setText(m_spinBox->textFromValue(m_spinBox->value()));
    refreshPalette();
    updateMinimumSize();
}

void MSpinBoxTextView::startEditing()
{
    if (m_editing)
        return;
    m_editing = true;
    // The fallback for Escape and for a commit whose text is empty or does not parse.
    m_valueBeforeEditing = m_spinBox->value();
    setReadOnly(false);
    setText(QString());
}

void MSpinBoxTextView::commitEditing()
{
    if (!m_editing)
        return;
    // Cleared before the calls below, so a commit that is reached again from them returns at the
    // guard.
    m_editing = false;
    setReadOnly(true);
    int value = m_valueBeforeEditing;
    if (!text().isEmpty()) {
        bool ok = false;
        const int typed = text().toInt(&ok);
        if (ok)
            value = typed;
    }
    // With range 0 to 99 and 7 before the edit, an empty text gives 7 again and a typed 150 would
    // give 99.
    value = qBound(m_spinBox->minimum(), value, m_spinBox->maximum());
    // Set here directly, so the field gets its final text even when the value ends up unchanged.
    setText(m_spinBox->textFromValue(value));
    m_spinBox->setValue(value);
}

void MSpinBoxTextView::cancelEditing()
{
    if (!m_editing)
        return;
    m_editing = false;
    setReadOnly(true);
    setText(m_spinBox->textFromValue(m_valueBeforeEditing));
}

bool MSpinBoxTextView::isEditingAllowed() const
{
    return !m_spinBox->isReadOnly() && m_spinBox->isEditable();
}

void MSpinBoxTextView::refreshPalette()
{
    const MPalette* mpalette = MPalette::fromObject(this);
    QPalette palette = mpalette->qPalette();
    palette.setColor(QPalette::Base, Qt::transparent);
    // With a transparent highlight and, while focused, one accent colour for plain and selected
    // text, a selection does not stand out.
    palette.setColor(QPalette::Highlight, Qt::transparent);
    if (hasFocus()) {
        palette.setColor(QPalette::Text, mpalette->accent());
        palette.setColor(QPalette::HighlightedText, mpalette->accent());
    }
    setPalette(palette);
}

void MSpinBoxTextView::followPalette()
{
    MPalette* palette = MPalette::fromObject(this);
    // Reconnects only when another palette object governs the field, so repeated calls do not pile
    // up connections. The guarded pointer is null if the old palette is gone, and then there is
    // nothing to disconnect.
    if (palette != m_followedPalette) {
        if (m_followedPalette)
            disconnect(m_followedPalette, &MPalette::changed, this, nullptr);
        m_followedPalette = palette;
        connect(palette, &MPalette::changed, this, [this] { refreshPalette(); });
    }
    refreshPalette();
}

void MSpinBoxTextView::updateMinimumSize()
{
    const QFontMetrics metrics(font());
    const int w = metrics.horizontalAdvance(text()) + 5;
    const int h = metrics.height();
    QStyleOptionFrame option;
    initStyleOption(&option);
    QSize size(w, h);
    // Grows the request pixel by pixel until the style's answer is at least as large as the text.
    // The request, not the answer, is what is kept.
    while (style()->sizeFromContents(QStyle::CT_LineEdit, &option, size, this).width() < w)
        size.rwidth() += 1;
    while (style()->sizeFromContents(QStyle::CT_LineEdit, &option, size, this).height() < h)
        size.rheight() += 1;
    const QSize expanded = m_minimumSize.expandedTo(size);
    if (expanded != m_minimumSize) {
        m_minimumSize = expanded;
        setMinimumSize(m_minimumSize);
    }
}

QSize MSpinBoxTextView::sizeHint() const
{
    return m_minimumSize;
}

void MSpinBoxTextView::mouseDoubleClickEvent(QMouseEvent* event)
{
    event->accept();
    if (isEditingAllowed())
        startEditing();
}

void MSpinBoxTextView::keyPressEvent(QKeyEvent* event)
{
    // Ignored unless a branch below accepts it, so keys such as Up and Down travel on to the
    // parent spin box.
    event->ignore();
    if (m_spinBox->isReadOnly())
        return;
    const int key = event->key();
    const bool allowed = isEditingAllowed();
    if (key == Qt::Key_Backspace && allowed) {
        event->accept();
        if (!m_editing) {
            startEditing();
        } else if (cursorPosition() > 0 && !text().isEmpty()) {
            const int position = cursorPosition();
            QString edited = text();
            edited.remove(position - 1, 1);
            setText(edited);
            // setText() moves the cursor to the end, so it is put back to where the character was
            // removed.
            setCursorPosition(position - 1);
        }
    } else if (key == Qt::Key_Delete && allowed) {
        event->accept();
        if (!m_editing) {
            startEditing();
        } else if (cursorPosition() < text().size()) {
            const int position = cursorPosition();
            QString edited = text();
            edited.remove(position, 1);
            setText(edited);
            setCursorPosition(position);
        }
    } else if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        event->accept();
        commitEditing();
        // The focus loss this causes calls commitEditing() again, which finds the edit already
        // closed.
        focusNextChild();
    } else if (key == Qt::Key_Escape) {
        event->accept();
        cancelEditing();
    } else if ((key == Qt::Key_Left || key == Qt::Key_Right) && allowed && m_editing) {
        MLineEdit::keyPressEvent(event);
        // Accepted afterwards, so the key stays here even if the line edit ignored it at the end
        // of the text.
        event->accept();
    } else if (key >= Qt::Key_0 && key <= Qt::Key_9 && allowed) {
        event->accept();
        typeDigit(event);
    }
}

void MSpinBoxTextView::typeDigit(QKeyEvent* event)
{
    if (!m_editing) {
        startEditing();
        setText(event->text());
        return;
    }
    const int position = cursorPosition();
    QString edited = text();
    edited.insert(position, event->text());
    // Limits the length, not the number: with maximum 50 a third digit is refused, but 99 can be
    // typed and becomes 50 on commit.
    if (edited.size() > QString::number(m_spinBox->maximum()).size())
        return;
    setText(edited);
    setCursorPosition(position + 1);
}

void MSpinBoxTextView::focusInEvent(QFocusEvent* event)
{
    MLineEdit::focusInEvent(event);
    refreshPalette();
}

void MSpinBoxTextView::focusOutEvent(QFocusEvent* event)
{
    commitEditing();
    MLineEdit::focusOutEvent(event);
    refreshPalette();
}

void MSpinBoxTextView::contextMenuEvent(QContextMenuEvent* event)
{
    // Swallowed, so the line edit's standard menu with its paste entry does not open.
    event->accept();
}

void MSpinBoxTextView::changeEvent(QEvent* event)
{
    MLineEdit::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        updateMinimumSize();
}

} // namespace mspinbox_impl
