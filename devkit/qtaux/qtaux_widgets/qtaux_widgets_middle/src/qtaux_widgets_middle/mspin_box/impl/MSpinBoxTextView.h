#pragma once

#include "qtaux_widgets_base/common/MLineEdit.h"

#include <QPointer>
#include <QSize>

class MPalette;
class MSpinBox;

namespace mspinbox_impl {

// The text of a spin box: shows the value read-only, and, when the box is
// editable, switches to an edit mode that takes digits up to the width of
// the maximum and commits them on Return or focus loss.
class MSpinBoxTextView : public MLineEdit
{
public:
    explicit MSpinBoxTextView(MSpinBox* spinBox);

    void refresh();
    void startEditing();
    void commitEditing();
    void cancelEditing();
    bool isEditingAllowed() const;
    bool isEditing() const { return m_editing; }
    void refreshPalette();
    // Follows the palette that governs the field now; a field made before it
    // was put into its window takes its window's palette when it is shown.
    void followPalette();
    void updateMinimumSize();

    // As wide as the widest text shown so far, not a line edit's default width.
    QSize sizeHint() const override;

protected:
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void typeDigit(QKeyEvent* event);

    MSpinBox* m_spinBox;
    QSize m_minimumSize = QSize(1, 1);
    int m_valueBeforeEditing = 0;
    bool m_editing = false;
    QPointer<MPalette> m_followedPalette;
};

} // namespace mspinbox_impl
