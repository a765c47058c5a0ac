/*
 * Builds the control from a mouse watcher, a figure child and an optional text child, set out in
 * one row. The figure holds the only checked state, so a mode change has to carry that state over
 * to the new figure. Clicks and programmatic changes go to the group when there is one, otherwise
 * to setRadioChecked or applyChecked. Changes that are let through end in applyChecked, which sets
 * the figure and then emits toggled. Text widget, mode and margin changes rebuild the row through
 * updateLayout, which needs an existing figure.
 */
#include "qtaux_widgets_base/mcheck_box/MCheckBox.h"

#include "qtaux_widgets_base/mcheck_box/MCheckBoxesGroup.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/common/MouseClickWatcher.h"
#include "qtaux_widgets_base/mcheck_box/impl/SwitchFigures.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_core/prime/Assertion.h"
#include "qtaux_core/prime/ObjectUtil.h"
#include "qtaux_core/prime/PlatformUtil.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMetaMethod>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

MCheckBox::MCheckBox(QWidget* parent)
    : MCheckBox(CheckBox, QString(), parent)
{
}

MCheckBox::MCheckBox(Mode mode, QWidget* parent)
    : MCheckBox(mode, QString(), parent)
{
}

MCheckBox::MCheckBox(const QString& text, QWidget* parent)
    : MCheckBox(CheckBox, text, parent)
{
}

MCheckBox::MCheckBox(Mode mode, const QString& text, QWidget* parent)
    : QWidget(parent)
    , m_mode(mode)
{
    // No pointer is kept: mouseClickWatcher() finds the watcher again among the direct children.
    auto* watcher = new MouseClickWatcher(this);
    watcher->setHoverHighlightEnabled(true);
    watcher->setPressHighlightEnabled(true);
    watcher->setHoverCursor(Qt::PointingHandCursor);
    // The lambda calls the virtual onClicked, so a subclass override receives the click.
    connect(watcher, &MouseClickWatcher::mouseLeftButtonClicked, this, [this] { onClicked(); });
    // Tab focus alone means a click does not take the focus away from another widget.
    setFocusPolicy(isDesktopPlatform() ? Qt::TabFocus : Qt::NoFocus);
    // The figure has to come first, because setText also runs updateLayout, which adds the figure
    // without testing it.
    recreateFigure();
    if (!text.isEmpty())
        setText(text);
    m_margins = DpiInfo(this).scaledMargins(isDesktopPlatform() ? 2 : 4);
    updateLayout();
}

MCheckBox::~MCheckBox() = default;

bool MCheckBox::isChecked() const
{
    // The figure is still null when the constructor's first recreateFigure asks for the state;
    // that counts as unchecked.
    return m_figure && m_figure->isChecked();
}

QString MCheckBox::text() const
{
    if (!m_textWidget)
        return QString();
    // Reading by property name lets a foreign widget serve as the text widget; an invalid value
    // gives an empty string.
    const QVariant value = ObjectUtil::readProperty(m_textWidget, "text");
    return value.isValid() ? value.toString() : QString();
}

void MCheckBox::setText(const QString& text)
{
    if (!m_textWidget) {
        auto* label = new MLabel(text, this);
        label->setWordWrap(true);
        m_textWidget = label;
        updateLayout();
        return;
    }
    // A custom text widget is tried by its "text" property first, then by a setText(QString) known
    // to its meta-object. With neither, the call changes nothing.
    if (ObjectUtil::writeProperty(m_textWidget, "text", text))
        return;
    const QMetaObject* meta = m_textWidget->metaObject();
    const int index = meta->indexOfMethod("setText(QString)");
    if (index >= 0)
        meta->method(index).invoke(m_textWidget, Q_ARG(QString, text));
}

void MCheckBox::setChecked(bool isChecked)
{
    // The group may refuse the change: an exclusive one ignores a request to uncheck.
    if (m_group) {
        m_group->setChecked(this, isChecked, false);
        return;
    }
    if (isChecked == this->isChecked())
        return;
    if (m_mode == RadioButton)
        setRadioChecked(isChecked, false);
    else
        applyChecked(isChecked, false);
}

void MCheckBox::toggle()
{
    // Being a setChecked call, this runs without animation, and a checked, ungrouped radio button
    // stays checked.
    setChecked(!isChecked());
}

void MCheckBox::setMode(MCheckBox::Mode mode)
{
    if (mode == m_mode)
        return;
    m_mode = mode;
    recreateFigure();
    updateLayout();
}

void MCheckBox::onClicked()
{
    if (m_group) {
        m_group->onCheckBoxClicked(this);
        return;
    }
    if (m_mode == RadioButton)
        setRadioChecked(!isChecked(), true);
    else
        applyChecked(!isChecked(), true);
}

void MCheckBox::applyChecked(bool isChecked, bool isAnimationEnabled)
{
    // The figure changes before the signal, so receivers already read the new state. There is no
    // comparison here: callers pass only real changes. Nothing touches the box after the signal,
    // as a receiver may delete it.
    m_figure->setChecked(isChecked, isAnimationEnabled);
    emit toggled(isChecked);
}

void MCheckBox::setRadioChecked(bool isChecked, bool isAnimationEnabled)
{
    // A radio button is unchecked only by another one being checked. With A checked, a click on B
    // emits toggled(true) from B first, then toggled(false) from A.
    if (isChecked == this->isChecked() || !isChecked)
        return;
    const QPointer<MCheckBox> self(this);
    applyChecked(true, isAnimationEnabled);
    // A toggled receiver may delete this box, add widgets to the page or take
    // boxes off it; the boxes of the page as they are now are unchecked,
    // those that are still there and still its ungrouped radio buttons.
    if (!self || !parent())
        return;
    const QPointer<QObject> page = parent();
    QList<QPointer<MCheckBox>> siblings;
    for (QObject* sibling : page->children()) {
        auto* box = qobject_cast<MCheckBox*>(sibling);
        if (box && box != this)
            siblings.append(box);
    }
    for (const QPointer<MCheckBox>& box : siblings) {
        if (box && page && box->parent() == page && !box->m_group && box->m_mode == RadioButton && box->isChecked())
            box->applyChecked(false, isAnimationEnabled);
    }
}

void MCheckBox::setMargins(const QMargins& margins)
{
    // margins() returns this scaled value, not the argument.
    m_margins = DpiInfo(this).scaled(margins);
    updateLayout();
}

void MCheckBox::setTextWidget(QWidget* textWidget)
{
    // The box owns its text widget: a replaced one is deleted, the same one is kept, and null
    // leaves the box without text.
    if (m_textWidget && m_textWidget != textWidget)
        delete m_textWidget;
    m_textWidget = textWidget;
    if (m_textWidget) {
        m_textWidget->setParent(this);
        // A child given to a box already on screen stays hidden unless shown.
        m_textWidget->show();
    }
    updateLayout();
}

void MCheckBox::setTextAlignment(Qt::Alignment alignment)
{
    m_textAlignment = alignment;
    if (layout() && m_textWidget) {
        // indexOf gives -1 for a widget outside the layout and itemAt then gives null, so that
        // case falls through to a full rebuild.
        if (QLayoutItem* item = layout()->itemAt(layout()->indexOf(m_textWidget))) {
            item->setAlignment(alignment);
            updateGeometry();
            return;
        }
    }
    updateLayout();
}

void MCheckBox::setFigureAlignment(Qt::Alignment alignment)
{
    // Only the vertical part is kept, since the mode decides the horizontal side: Qt::AlignCenter
    // leaves Qt::AlignVCenter.
    m_figureAlignment = alignment & Qt::AlignVertical_Mask;
    if (layout() && m_figure) {
        if (QLayoutItem* item = layout()->itemAt(layout()->indexOf(m_figure))) {
            item->setAlignment(m_figureAlignment | (item->alignment() & Qt::AlignHorizontal_Mask));
            updateGeometry();
            return;
        }
    }
    updateLayout();
}

void MCheckBox::setWordWrap(bool on)
{
    // The setting is not stored: without a text widget the call has no effect, and a label made
    // later by setText wraps.
    if (auto* label = qobject_cast<MLabel*>(m_textWidget))
        label->setWordWrap(on);
    else if (auto* qLabel = qobject_cast<QLabel*>(m_textWidget))
        qLabel->setWordWrap(on);
}

MouseClickWatcher* MCheckBox::mouseClickWatcher() const
{
    auto* mouseClickWatcher = findChild<MouseClickWatcher*>(QString(), Qt::FindDirectChildrenOnly);
    OC_ASSERT(mouseClickWatcher);
    return mouseClickWatcher;
}

void MCheckBox::setHoverHighlightEnabled(bool on)
{
    mouseClickWatcher()->setHoverHighlightEnabled(on);
}

void MCheckBox::setPressHighlightEnabled(bool on)
{
    mouseClickWatcher()->setPressHighlightEnabled(on);
}

void MCheckBox::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Space) {
        // Auto-repeats are accepted but ignored, so holding the key down toggles once.
        if (!event->isAutoRepeat())
            toggle();
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

void MCheckBox::paintEvent(QPaintEvent*)
{
    if (QApplication::focusWidget() != this)
        return;
    QStyleOptionFocusRect option;
    option.initFrom(this);
    option.rect = rect().marginsRemoved(m_margins);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
}

void MCheckBox::updateLayout()
{
    // A widget takes a new layout only once the old one is gone. Deleting the layout leaves the
    // figure and text alive, as they are children of the box.
    delete layout();
    auto* box = new QHBoxLayout(this);
    // The extra pixel keeps the content inside the focus frame: with margins of 2 the frame starts
    // at 2 and the content at 3.
    box->setContentsMargins(m_margins + QMargins(1, 1, 1, 1));
    box->setSpacing(int(fontMetrics().averageCharWidth() * 1.2));
    // These two modes put the text first and the figure at the right edge; the others start with
    // the figure.
    if (m_mode == ToggleSwitch || m_mode == UpDownSwitch) {
        if (m_textWidget)
            box->addWidget(m_textWidget, 1, m_textAlignment);
        box->addWidget(m_figure, 0, Qt::AlignRight | m_figureAlignment);
    } else {
        box->addWidget(m_figure, 0, Qt::AlignLeft | m_figureAlignment);
        if (m_textWidget)
            box->addWidget(m_textWidget, 1, m_textAlignment);
    }
}

void MCheckBox::recreateFigure()
{
    // The state must be read before the delete, because it lives in the old figure.
    const bool wasChecked = isChecked();
    delete m_figure;
    switch (m_mode) {
    case RadioButton:
        m_figure = new mcheck_box_impl::RadioButtonFigure(this);
        break;
    case ToggleSwitch:
        m_figure = new mcheck_box_impl::ToggleSwitchFigure(this);
        break;
    case RotarySwitch:
        m_figure = new mcheck_box_impl::RotarySwitchFigure(this);
        break;
    case UpDownSwitch:
        m_figure = new mcheck_box_impl::UpDownSwitchFigure(this);
        break;
    case CheckBox:
    // A mode value outside the enum gets the check box figure.
    default:
        m_figure = new mcheck_box_impl::CheckBoxFigure(this);
        break;
    }
    // Set on the figure directly, so a mode change emits no toggled.
    m_figure->setChecked(wasChecked, false);
    // A child created under a visible parent stays hidden until it is shown.
    if (isVisible())
        m_figure->show();
}
