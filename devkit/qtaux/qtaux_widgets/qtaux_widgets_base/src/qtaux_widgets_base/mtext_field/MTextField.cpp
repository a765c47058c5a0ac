/*
 * Puts one interface over either a line edit or a text edit, casting the editor where the two
 * differ. An edit in either reaches onTextChanged(), which has the validator judge the text, hands
 * the verdict to the overlay and then emits textChanged. The title and the widgets around the
 * editor are held in guarded pointers, and rebuildLayout() arranges those that exist. The overlay
 * is made last in the constructor and can be deleted before the field, so the methods that use it
 * check the pointer first.
 */
#include "qtaux_widgets_base/mtext_field/MTextField.h"

#include "qtaux_widgets_base/mtext_field/MTextFieldOverlay.h"
#include "qtaux_widgets_base/mtext_field/MTextFieldSupportBar.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/common/MPaletteWatcher.h"
#include "qtaux_widgets_base/common/MScrollBar.h"
#include "qtaux_widgets_base/info_button/InfoButton.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/FontUtil.h"
#include "qtaux_glyphs/Glyphs.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/SvgIcon.h"
#include "qtaux_gui/Typography.h"
#include "qtaux_core/input_validators/AbstractInputValidator.h"
#include "qtaux_core/internationalization/CommonPhrases.h"

#include <QClipboard>
#include <QFontInfo>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QMenu>
#include <QTextEdit>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTimer>

#include <algorithm>

MTextField::MTextField(QWidget* parent)
    : MTextField(0, parent)
{
}

MTextField::MTextField(int option, QWidget* parent)
    : QWidget(parent)
    , m_editor(option != 0 ? static_cast<QWidget*>(new QTextEdit(this)) : new QLineEdit(this))
    , m_overlay(nullptr)
{
    // The editor now emits customContextMenuRequested instead of opening its own menu. The
    // connection below answers with showContextMenu(), which is virtual, so a subclass can supply
    // another menu.
    m_editor->setContextMenuPolicy(Qt::CustomContextMenu);
    const Typography* typography = Typography::instance();
    // The application font by the family it resolves to: a generic name
    // ("Sans Serif") is no family of the font database, and the emoji font
    // behind it would then draw the digits and spaces.
    QFont textFont = typography->applicationFont();
    textFont.setFamilies({QFontInfo(textFont).family()});
    m_editor->setFont(FontUtil::withFallbackFamilies(textFont, typography->emojiFont()));
    // Adds to the editor's own hints instead of replacing them. ImhSensitiveData asks the input
    // method not to keep the typed text in its dictionaries, whatever the echo mode.
    Qt::InputMethodHints hints = m_editor->inputMethodHints() | Qt::ImhSensitiveData;
    if (qobject_cast<QLineEdit*>(m_editor))
        hints |= Qt::ImhNoAutoUppercase | Qt::ImhNoPredictiveText;
    m_editor->setInputMethodHints(hints);
    applyPalette();
    // Focus given to the field goes on to the editor, so focusLater() can call setFocus() on the
    // field itself.
    setFocusProxy(m_editor);

    if (auto* lineEdit = qobject_cast<QLineEdit*>(m_editor)) {
        connect(lineEdit, &QLineEdit::textChanged, this, &MTextField::onTextChanged);
        // In a text edit Return starts a new line, so a multi-line field gets no such connection.
        connect(lineEdit, &QLineEdit::returnPressed, this, &MTextField::returnPressed);
    } else if (auto* textEdit = qobject_cast<QTextEdit*>(m_editor)) {
        connect(textEdit, &QTextEdit::textChanged, this, &MTextField::onTextChanged);
    }
    connect(m_editor, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& position) { showContextMenu(m_editor->mapToGlobal(position)); });
    connect(MPalette::fromObject(this), &MPalette::changed, this, &MTextField::applyPalette);

    if (auto* textEdit = qobject_cast<QTextEdit*>(m_editor)) {
        textEdit->setVerticalScrollBar(new MScrollBar(Qt::Vertical, textEdit));
        textEdit->setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, textEdit));
        textEdit->setLineWrapMode(QTextEdit::NoWrap);
    }
    rebuildLayout();
    // Without a parent the overlay stays the field's own child until the
    // field gets one, so it never becomes a window of its own.
    m_overlay = new MTextFieldOverlay(this, parentWidget() ? parentWidget() : this);
}

// The guarded pointer is null if the overlay was already deleted with the parent it lived on, and
// deleting null does nothing.
MTextField::~MTextField()
{
    // The overlay may live on the field's parent: it goes with the field, and
    // before the field's widget parts, whose teardown it would still watch.
    delete m_overlay.data();
}

// Null once the widget that holds the overlay has been destroyed, which can happen while the field
// lives on under another parent.
MTextFieldOverlay* MTextField::overlay() const
{
    return m_overlay;
}

void MTextField::setKeepsRoomForMessage(bool keeps)
{
    // Returning on an unchanged value also keeps the signal from being connected twice.
    if (keeps == m_keepsRoomForMessage || !m_overlay)
        return;
    m_keepsRoomForMessage = keeps;
    MTextFieldSupportBar* bar = m_overlay->supportBar();
    // The overlay connected its own adjustGeometry() to this signal in its constructor, and slots
    // run in the order they were connected, so the message is placed before room is made for it.
    if (keeps)
        connect(bar, &MTextFieldSupportBar::heightForWidthChanged, this, &MTextField::updateMessageRoom);
    else
        disconnect(bar, &MTextFieldSupportBar::heightForWidthChanged, this, &MTextField::updateMessageRoom);
    updateMessageRoom();
}

void MTextField::updateMessageRoom()
{
    // The overlay has placed the message under the editor by now; the field
    // grows by as much, and the layout moves whatever follows.
    QMargins margins = contentsMargins();
    // The height is asked for the editor's width, as in the overlay's adjustGeometry(), so the two
    // agree: a bar that needs 18 pixels gives a bottom margin of 18. These are the widget's
    // margins, not the grid's, so rebuildLayout() leaves them alone.
    margins.setBottom(m_keepsRoomForMessage && m_overlay ? m_overlay->supportBar()->heightForWidth(m_editor->width())
                                                         : 0);
    setContentsMargins(margins);
}

QString MTextField::text() const
{
    if (auto* lineEdit = qobject_cast<QLineEdit*>(m_editor))
        return lineEdit->text();
    if (auto* textEdit = qobject_cast<QTextEdit*>(m_editor))
        return textEdit->toPlainText();
    return QString();
}

// A changed text makes the editor emit textChanged, so text set from code is validated and
// announced like typed text. In a text edit, markup stays literal characters.
void MTextField::setText(const QString& text)
{
    if (auto* lineEdit = qobject_cast<QLineEdit*>(m_editor))
        lineEdit->setText(text);
    else if (auto* textEdit = qobject_cast<QTextEdit*>(m_editor))
        textEdit->setPlainText(text);
}

void MTextField::selectAll()
{
    if (auto* lineEdit = qobject_cast<QLineEdit*>(m_editor))
        lineEdit->selectAll();
    else if (auto* textEdit = qobject_cast<QTextEdit*>(m_editor))
        textEdit->selectAll();
}

bool MTextField::isReadOnly() const
{
    if (auto* lineEdit = qobject_cast<QLineEdit*>(m_editor))
        return lineEdit->isReadOnly();
    if (auto* textEdit = qobject_cast<QTextEdit*>(m_editor))
        return textEdit->isReadOnly();
    return false;
}

void MTextField::setReadOnly(bool readOnly)
{
    if (auto* lineEdit = qobject_cast<QLineEdit*>(m_editor))
        lineEdit->setReadOnly(readOnly);
    else if (auto* textEdit = qobject_cast<QTextEdit*>(m_editor))
        textEdit->setReadOnly(readOnly);
    applyPalette();
}

// A multi-line editor has no echo mode, so Normal is reported for it. setEchoMode(),
// setMaxLength() and setSelection() do nothing there.
QLineEdit::EchoMode MTextField::echoMode() const
{
    if (auto* lineEdit = qobject_cast<QLineEdit*>(m_editor))
        return lineEdit->echoMode();
    return QLineEdit::Normal;
}

void MTextField::setEchoMode(QLineEdit::EchoMode mode)
{
    if (auto* lineEdit = qobject_cast<QLineEdit*>(m_editor))
        lineEdit->setEchoMode(mode);
}

void MTextField::setMaxLength(int length)
{
    if (auto* lineEdit = qobject_cast<QLineEdit*>(m_editor))
        lineEdit->setMaxLength(length);
}

void MTextField::setSelection(int start, int length)
{
    if (auto* lineEdit = qobject_cast<QLineEdit*>(m_editor))
        lineEdit->setSelection(start, length);
}

void MTextField::setTitle(const QString& title)
{
    // The label is made on the first call and then kept; later calls only change its text, which
    // needs no new layout.
    const bool made = !m_titleLabel;
    if (made) {
        m_titleLabel = new MLabel(this);
        m_titleLabel->setTextContrastLevel(1);
        m_titleLabel->setElided(true);
    }
    m_titleLabel->setText(title);
    if (made)
        rebuildLayout();
}

// Each call makes a new button, and setInfoWidget() deletes the info widget it replaces, even one
// the caller supplied.
void MTextField::setInfoText(const QString& text)
{
    auto* button = new InfoButton(this);
    button->setInfoText(text);
    setInfoWidget(button);
}

// Deletes the widget in the given place and puts the new one there, owned by the field; null just
// empties the place. A widget already deleted elsewhere reads as null through the guarded pointer,
// so it is neither deleted again nor laid out.
void MTextField::replaceWidget(QPointer<QWidget>* place, QWidget* widget)
{
    delete place->data();
    *place = widget;
    if (widget)
        widget->setParent(this);
    rebuildLayout();
}

void MTextField::setInfoWidget(QWidget* widget)
{
    replaceWidget(&m_infoWidget, widget);
}

void MTextField::setHeaderWidget(QWidget* widget)
{
    replaceWidget(&m_headerWidget, widget);
}

void MTextField::setLeftWidget(QWidget* widget)
{
    replaceWidget(&m_leftWidget, widget);
}

void MTextField::setRightWidget(QWidget* widget)
{
    replaceWidget(&m_rightWidget, widget);
}

void MTextField::setValidator(AbstractInputValidator* validator)
{
    // The old validator goes first: if its hint made the info button, the connection below deletes
    // that button now, so m_infoWidget reads null and the new hint can take its place. An info
    // widget set by other means stays, and the hint is then not shown.
    delete m_validator.data();
    m_validator = validator;
    if (validator) {
        validator->setParent(this);
        if (!m_infoWidget) {
            const QString hint = validator->hint();
            if (!hint.isEmpty()) {
                setInfoText(hint);
                if (!m_infoWidget)
                    qt_assert_x(Q_FUNC_INFO, "m_infoWidget != nullptr", __FILE__, __LINE__);
                QWidget* info = m_infoWidget;
                // Ties the hint button's life to its validator. The button is also the
                // connection's context, so if it is replaced earlier the connection ends with it
                // and it is not deleted twice.
                connect(validator, &QObject::destroyed, info, [info] { delete info; });
            }
        }
    }
    updateValidationState();
}

// Validates the current text afresh and does not look at the overlay, so a message from
// showError() has no influence. Without a validator any text is acceptable.
bool MTextField::hasAcceptableInput() const
{
    if (!m_validator)
        return true;
    return m_validator->validate(text()).isValid();
}

void MTextField::showError(const QString& message)
{
    // The overlay lives on the field's first parent and goes with it.
    if (m_overlay)
        m_overlay->setMessage(message, QColor(0xFF, 0x00, 0x00));
}

// The zero timer fires once control is back in the event loop. The field is the timer's context,
// so the call is dropped if the field is destroyed first.
void MTextField::focusLater()
{
    QTimer::singleShot(0, this, [this] { setFocus(); });
}

// Qt does not show or hide a sibling along with the field, so the overlay is switched here. While
// it is still the field's child it follows by itself.
void MTextField::setVisible(bool visible)
{
    QWidget::setVisible(visible);
    if (m_overlay && m_overlay->parentWidget() != this)
        m_overlay->setVisible(visible);
}

void MTextField::applyPalette()
{
    const QPalette& palette = MPalette::fromObject(this)->qPalette();
    if (auto* lineEdit = qobject_cast<QLineEdit*>(m_editor)) {
        lineEdit->setBackgroundRole(QPalette::Base);
        lineEdit->setPalette(palette);
        lineEdit->update();
    } else if (auto* textEdit = qobject_cast<QTextEdit*>(m_editor)) {
        textEdit->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
        // A text edit draws its text and background in the viewport, so the colours are set there.
        QWidget* viewport = textEdit->viewport();
        viewport->setAutoFillBackground(true);
        viewport->setBackgroundRole(QPalette::Base);
        viewport->setPalette(palette);
        viewport->update();
    }
    m_editor->ensurePolished();
}

void MTextField::rebuildLayout()
{
    // A widget takes no second layout while it has one, so the old grid must go first. Deleting it
    // leaves the widgets alive as children of the field, ready to be added again.
    delete layout();
    auto* grid = new QGridLayout(this);
    grid->setAlignment(Qt::AlignVCenter);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(DpiInfo(this).scaledX(3));
    bool hasTitleRow = false;
    if (m_titleLabel || m_headerWidget) {
        auto* titleRow = new QHBoxLayout();
        titleRow->setContentsMargins(0, 0, 0, 0);
        if (m_titleLabel)
            titleRow->addWidget(m_titleLabel, 0);
        if (m_headerWidget)
            titleRow->addWidget(m_headerWidget, 0, Qt::AlignRight);
        grid->addLayout(titleRow, 0, 0, Qt::AlignBottom);
        hasTitleRow = true;
    }
    if (m_infoWidget) {
        grid->addWidget(m_infoWidget, 0, 1);
        hasTitleRow = true;
    }
    auto* editorRow = new QHBoxLayout();
    if (m_leftWidget)
        editorRow->addWidget(m_leftWidget, 0);
    editorRow->addWidget(m_editor, 0);
    if (m_rightWidget)
        editorRow->addWidget(m_rightWidget, 0);
    // The editor row spans both columns and so runs under the title and the info widget. It is row
    // 1 when a title, header or info widget exists, otherwise row 0.
    grid->addLayout(editorRow, hasTitleRow ? 1 : 0, 0, 1, 2);
}

void MTextField::onTextChanged()
{
    // Validation comes first, so listeners to textChanged find the overlay's state already
    // updated.
    updateValidationState();
    emit textChanged(text());
}

void MTextField::updateValidationState()
{
    if (!m_overlay)
        return;
    const QString text = this->text();
    // An empty required field shows the mark and no message. With a minimum length of 3, empty
    // text gives the mark; once "a" is typed the mark goes and the validator's message, if it has
    // one, is shown.
    const bool requiredMark = m_validator && m_validator->minLength() != 0 && text.isEmpty();
    m_overlay->setRequiredMarkVisible(requiredMark);
    if (!m_validator)
        return;
    const InputValidationResult verdict = m_validator->validate(text);
    if (requiredMark || verdict.message().isEmpty())
        m_overlay->setMessage(QString(), QColor());
    else
        m_overlay->setMessage(verdict.message(), QColor(verdict.color()));
}

QString MTextField::selectedText() const
{
    if (auto* lineEdit = qobject_cast<QLineEdit*>(m_editor))
        return lineEdit->selectedText();
    if (auto* textEdit = qobject_cast<QTextEdit*>(m_editor)) {
        // A cursor's selectedText() separates paragraphs with U+2029, while the fragment's plain
        // text has newlines, as text() does. showContextMenu() compares the two to see whether
        // everything is selected.
        QTextDocumentFragment fragment = textEdit->textCursor().selection();
        return fragment.toPlainText();
    }
    return QString();
}

// With nothing selected the whole text is copied. text() returns the real characters even when the
// echo mode hides them, so the menu disables its copy entry then.
void MTextField::copyToClipboard()
{
    const QString selection = selectedText();
    QGuiApplication::clipboard()->setText(selection.isEmpty() ? text() : selection, QClipboard::Clipboard);
}

void MTextField::showContextMenu(const QPoint& globalPosition)
{
    // popup() returns at once, so the menu lives on the heap and is deleted when it closes.
    auto* menu = new QMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    MPalette* palette = MPalette::fromObject(this);
    new MPaletteWatcher(palette, menu);

    auto* lineEdit = qobject_cast<QLineEdit*>(m_editor);
    auto* textEdit = qobject_cast<QTextEdit*>(m_editor);
    const bool readOnly = isReadOnly();
    const QString text = this->text();
    const bool hasText = !text.isEmpty();
    const bool hasSelection = lineEdit ? lineEdit->hasSelectedText() : (textEdit && textEdit->textCursor().hasSelection());
    const bool allSelected = hasSelection && selectedText() == text;
    const bool hiddenEcho = lineEdit && lineEdit->echoMode() != QLineEdit::Normal;

    auto addEntry = [menu, palette](const QString& text, QKeySequence::StandardKey key, const SvgIcon& glyph,
                                    bool enabled, auto onTrigger) {
        QAction* action = menu->addAction(glyph.toIcon(palette), text);
        action->setShortcut(QKeySequence(key));
        action->setEnabled(enabled);
        QObject::connect(action, &QAction::triggered, menu, onTrigger);
        return action;
    };
    QWidget* editor = m_editor;
    // A read-only field leaves out the entries that change the text; copy and select all remain.
    if (!readOnly) {
        const bool undo = lineEdit ? lineEdit->isUndoAvailable() : textEdit->document()->isUndoAvailable();
        const bool redo = lineEdit ? lineEdit->isRedoAvailable() : textEdit->document()->isRedoAvailable();
        // QLineEdit and QTextEdit share these slot names but no base class that declares them, so
        // the slots are called by name.
        addEntry(CommonPhrases::undo(), QKeySequence::Undo, Glyphs::undo(), undo,
                 [editor] { QMetaObject::invokeMethod(editor, "undo"); });
        addEntry(CommonPhrases::redo(), QKeySequence::Redo, Glyphs::redo(), redo,
                 [editor] { QMetaObject::invokeMethod(editor, "redo"); });
        menu->addSeparator();
        addEntry(CommonPhrases::cut(), QKeySequence::Cut, Glyphs::cut(), hasSelection && !hiddenEcho,
                 [editor] { QMetaObject::invokeMethod(editor, "cut"); });
    }
    addEntry(CommonPhrases::copy(), QKeySequence::Copy, hasSelection ? Glyphs::copySelection() : Glyphs::copyText(),
             hasText && !hiddenEcho, [this] { copyToClipboard(); });
    if (!readOnly) {
        const bool canPaste = !QGuiApplication::clipboard()->text(QClipboard::Clipboard).isEmpty();
        addEntry(CommonPhrases::paste(), QKeySequence::Paste, Glyphs::paste(), canPaste,
                 [editor] { QMetaObject::invokeMethod(editor, "paste"); });
    }
    const QList<QAction*> actions = menu->actions();
    if (std::any_of(actions.begin(), actions.end(), [](QAction* a) { return a->isVisible() && !a->isSeparator(); }))
        menu->addSeparator();
    // Disabled when nothing is left to select: the field is empty or the selection already equals
    // the text.
    addEntry(CommonPhrases::selectAll(), QKeySequence::SelectAll, Glyphs::selectAll(), hasText && !allSelected,
             [editor] { QMetaObject::invokeMethod(editor, "selectAll"); });
    menu->popup(globalPosition);
}
