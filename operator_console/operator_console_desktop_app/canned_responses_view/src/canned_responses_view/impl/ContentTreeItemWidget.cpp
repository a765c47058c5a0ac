/*
 * Builds and runs the row shown under a canned response's title: its shortened text, its buttons
 * and their keyboard handling. Insert, Send and Copy leave as signals of the tree, Update as a
 * signal of the view context, and Delete opens a dialog over the window. The enabled state and the
 * focus proxy are set at construction and again whenever the current room changes. Each button's
 * events pass through the row's event filter first, which reaches the tree through m_item and
 * therefore stops working once that pointer is cleared.
 */
#include "canned_responses_view/impl/ContentTreeItemWidget.h"

#include "canned_responses_view/impl/CannedResponseDeleteWidgets.h"
#include "canned_responses_view/impl/CannedResponsesTreeItems.h"
#include "canned_responses_view/impl/CannedResponsesTreeView.h"
#include "canned_responses_view/impl/TreeItemMetrics.h"

#include "view_context/MainWindowActions.h"
#include "view_context/ViewContext.h"

#include "model_core/Room.h"

#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_widgets_base/common/PlainToolTip.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/overlay_widget/OverlayWidget.h"

#include "qtaux_gui/MPalette.h"

#include <QAction>
#include <QFocusEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPainter>
#include <QTextLayout>
#include <QVBoxLayout>

namespace canned_responses_view_impl {

ContentTreeItemWidget::ContentTreeItemWidget(ViewContext* viewContext, const CannedResponse& cannedResponse,
                                             ContentTreeItem* item)
    : QWidget(item->treeWidget())
    , m_viewContext(viewContext)
    , m_cannedResponse(cannedResponse)
    , m_item(item)
{
    // The row takes no focus by itself; updateButtons() names a button as its focus proxy, so
    // setFocus() on the row ends up there.
    setFocusPolicy(Qt::NoFocus);
    m_textWidget = new ContentTreeItemWidgetText(this);
    m_textWidget->setFocusPolicy(Qt::NoFocus);
    m_insertButton = makeButton(CommonPhrases::insert());
    m_sendButton = makeButton(CommonPhrases::send());
    m_copyButton = makeButton(CommonPhrases::copy());
    // For other owners both pointers stay null, which buttons() uses to tell the two cases apart.
    if (cannedResponse.ownerType() == CannedResponseOwnerType::Operator) {
        m_updateButton = makeButton(CommonPhrases::update());
        m_deleteButton = makeButton(CommonPhrases::deleteText());
        connect(m_updateButton, &QAbstractButton::clicked, this, &ContentTreeItemWidget::onUpdateClicked);
        connect(m_deleteButton, &QAbstractButton::clicked, this, &ContentTreeItemWidget::onDeleteClicked);
    }
    updateText();
    updateButtons();

    // The tree is captured here and not read from m_item at the click, because m_item may be null
    // by then. The connections have this widget as context and end with it.
    auto* tree = static_cast<CannedResponsesTreeView*>(item->treeWidget());
    connect(m_insertButton, &QAbstractButton::clicked, this,
            [this, tree] { emit tree->insertCannedResponseTextRequested(m_cannedResponse.text()); });
    connect(m_sendButton, &QAbstractButton::clicked, this,
            [this, tree] { emit tree->sendCannedResponseTextRequested(m_cannedResponse.text()); });
    connect(m_copyButton, &QAbstractButton::clicked, this,
            [this, tree] { emit tree->copyCannedResponseTextRequested(m_cannedResponse.text()); });

    const TreeItemMetrics metrics{DpiInfo(this)};
    auto* layout = new QVBoxLayout(this);
    layout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->setSpacing(0);
    // Lines the text up with the text of the title above. With iconWidth 14, iconSpacing 8 and a
    // left margin of 15, depth 2 gives 2 * 22 + 15 - 8 = 51; the delegate puts the text of a title
    // at depth 1 with a picture 6 wide at 22 + 15 + 6 + 8 = 51 too.
    layout->setContentsMargins(
        item->depth() * (metrics.iconWidth + metrics.iconSpacing) + metrics.margins.left() - metrics.iconSpacing, 0, 0,
        0);
    auto* textRow = new QHBoxLayout();
    textRow->setContentsMargins(0, 0, 0, 0);
    textRow->setSpacing(0);
    textRow->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    textRow->addWidget(m_textWidget);
    layout->addLayout(textRow);
    auto* buttonsRow = new QWidget(this);
    buttonsRow->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    auto* buttonsLayout = new QHBoxLayout(buttonsRow);
    buttonsLayout->setContentsMargins(0, 0, 0, 0);
    buttonsLayout->setSpacing(DpiInfo(this).scaledX(16));
    buttonsLayout->setSizeConstraint(QLayout::SetFixedSize);
    buttonsLayout->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // The layout follows the order of buttons(), the same order neighbour() walks, so Left and
    // Right match what is seen.
    for (MButton* button : buttons())
        buttonsLayout->addWidget(button);
    layout->addWidget(buttonsRow);

    connect(viewContext, &ViewContext::currentRoomChanged, this, &ContentTreeItemWidget::updateButtons);
}

MButton* ContentTreeItemWidget::makeButton(const QString& text)
{
    auto* button = new MButton(text, this);
    button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    button->setButtonStyle(ContentTreeItemWidgetButtonStyle::instance());
    // TabFocus keeps a mouse click from moving the focus to the button; setFocus() still can.
    button->setFocusPolicy(Qt::TabFocus);
    button->installEventFilter(this);
    return button;
}

QList<MButton*> ContentTreeItemWidget::buttons() const
{
    QList<MButton*> list{m_insertButton, m_sendButton, m_copyButton};
    if (m_updateButton != nullptr)
        list << m_updateButton << m_deleteButton;
    return list;
}

void ContentTreeItemWidget::updateText()
{
    m_textWidget->setText(m_cannedResponse.text());
}

// Without a room, or in one where the relation is not Talker, Insert and Send are off. The focus
// proxy then has to be Copy, which stays enabled, since a disabled button cannot take the focus.
void ContentTreeItemWidget::updateButtons()
{
    const Room* room = m_viewContext->currentRoom();
    const bool talks = room != nullptr && room->relationType() == RoomRelationType::Talker;
    m_insertButton->setEnabled(talks);
    m_sendButton->setEnabled(talks);
    setFocusProxy(talks ? m_insertButton : m_copyButton);
}

void ContentTreeItemWidget::onUpdateClicked()
{
    // The action's directly connected slots have run before the request is emitted. The request
    // carries only the id, so the receiver looks the response up itself.
    m_viewContext->mainWindowActions()->showCannedResponsesAction()->trigger();
    emit m_viewContext->updateCannedResponseRequested(m_cannedResponse.cannedResponseId());
}

void ContentTreeItemWidget::onDeleteClicked()
{
    QWidget* w = window();
    // The dialog gets the id and the window, nothing of the row, so a rebuild of the tree while it
    // is open does not matter to it.
    OverlayWidget::showOverlay(new CannedResponseDeleteConfirmDialog(m_viewContext,
                                                                     m_cannedResponse.cannedResponseId(), w),
                               w);
}

// Adding the size before the modulo keeps the index from going negative: with five buttons, -1
// from index 0 gives (0 - 1 + 5) % 5 = 4, and with three, +1 from index 2 gives 6 % 3 = 0.
MButton* ContentTreeItemWidget::neighbour(int step) const
{
    const QList<MButton*> list = buttons();
    for (int i = 0; i < list.size(); ++i) {
        if (list.at(i)->hasFocus())
            return list.at((i + step + list.size()) % list.size());
    }
    return nullptr;
}

bool ContentTreeItemWidget::eventFilter(QObject*, QEvent* event)
{
    // Has to come first: the next line would otherwise go through a row that is already deleted.
    if (m_item == nullptr)
        return false;
    QTreeWidget* tree = m_item->treeWidget();
    if (event->type() == QEvent::FocusOut) {
        // The arrow keys move the focus with TabFocusReason as well, so the reason alone does not
        // say that the row was left. Qt has already switched to the new focus widget when FocusOut
        // arrives, so asking the buttons settles it.
        if (static_cast<QFocusEvent*>(event)->reason() == Qt::TabFocusReason && tree != nullptr) {
            const QList<MButton*> list = buttons();
            if (std::none_of(list.begin(), list.end(), [](MButton* b) { return b->hasFocus(); }))
                tree->setFocus(Qt::OtherFocusReason);
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* view = static_cast<CannedResponsesTreeView*>(tree);
    switch (static_cast<QKeyEvent*>(event)->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
        if (view == nullptr)
            return true;
        // The text row is the child of its title, so the index above is that title; the index
        // below is the next visible row, at whatever level.
        const QModelIndex own = view->indexFromItem(m_item);
        const bool up = static_cast<QKeyEvent*>(event)->key() == Qt::Key_Up;
        view->setFocus(Qt::OtherFocusReason);
        view->setCurrentIndex(up ? view->indexAbove(own) : view->indexBelow(own));
        return true;
    }
    case Qt::Key_Left:
        if (MButton* target = neighbour(-1))
            target->setFocus(Qt::TabFocusReason);
        return true;
    case Qt::Key_Right:
    // Tab cycles within the row like Right. Shift+Tab arrives as Key_Backtab and is left to Qt by
    // the default case.
    case Qt::Key_Tab:
        if (MButton* target = neighbour(1))
            target->setFocus(Qt::TabFocusReason);
        return true;
    default:
        return false;
    }
}

ContentTreeItemWidgetText::ContentTreeItemWidgetText(QWidget* parent)
    : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void ContentTreeItemWidgetText::setText(const QString& text)
{
    // Line feeds go without a replacement, so "short\nline" becomes "shortline"; the tool tip is
    // made from the untouched text.
    m_text = text;
    m_text.remove(QLatin1Char('\n'));
    setToolTip(PlainToolTip::wrapped(text));
    update();
}

QString ContentTreeItemWidgetText::displayText() const
{
    if (m_text.isEmpty())
        return QString();
    QTextLayout layout(m_text, font());
    QTextOption option;
    // A word longer than the line is broken inside, so text without spaces still fills the first
    // line.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine first = layout.createLine();
    // The width must be set before the second line is created, as it decides where the first one
    // ends. The second line is invalid when the first took all the text.
    first.setLineWidth(width());
    QTextLine second = layout.createLine();
    if (second.isValid())
        second.setLineWidth(width());
    layout.endLayout();
    const QFontMetrics metrics(font());
    if (!second.isValid())
        return metrics.elidedText(m_text, Qt::ElideRight, width());
    // The second part is the whole remainder, elided, and not just what the layout put on line
    // two. If the first line takes 39 of 117 characters, the other 78 are elided to the width.
    return m_text.left(first.textLength()) + QLatin1Char('\n')
        + metrics.elidedText(m_text.mid(first.textLength()), Qt::ElideRight, width());
}

QSize ContentTreeItemWidgetText::sizeHint() const
{
    // A width of 1 keeps long text from widening the row; the Expanding policy then takes the room
    // there is.
    return QSize(1, DpiInfo(this).scaledY(44));
}

QSize ContentTreeItemWidgetText::minimumSizeHint() const
{
    return sizeHint();
}

void ContentTreeItemWidgetText::paintEvent(QPaintEvent*)
{
    if (m_text.isEmpty())
        return;
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setFont(font());
    painter.setPen(MPalette::fromObject(this)->qPalette().color(QPalette::PlaceholderText));
    // The lines are worked out anew at each paint, so a resized row wraps to its present width.
    painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter, displayText());
}

ContentTreeItemWidgetButtonStyle* ContentTreeItemWidgetButtonStyle::instance()
{
    // One object, made on first use, serves all row buttons: it has no state and reads everything
    // from the button passed in.
    static ContentTreeItemWidgetButtonStyle style;
    return &style;
}

QFont ContentTreeItemWidgetButtonStyle::font(const QAbstractButton* button) const
{
    QFont f = button->font();
    // A disabled button stays plain even under the mouse.
    if (button->isEnabled() && (button->testAttribute(Qt::WA_UnderMouse) || button->hasFocus()))
        f.setUnderline(true);
    return f;
}

QColor ContentTreeItemWidgetButtonStyle::textColor(const QAbstractButton* button) const
{
    const MPalette* palette = MPalette::fromObject(button);
    return palette->stateColor(palette->link(), button->isEnabled(), button->testAttribute(Qt::WA_UnderMouse),
                               button->isDown());
}

QColor ContentTreeItemWidgetButtonStyle::backgroundColor(const QAbstractButton*) const
{
    return QColor(0, 0, 0, 0);
}

QMargins ContentTreeItemWidgetButtonStyle::contentMargins() const
{
    // Without margins, the layout's spacing alone sets the distance between the button texts.
    return QMargins(0, 0, 0, 0);
}

double ContentTreeItemWidgetButtonStyle::cornerRadius() const
{
    return 0;
}

} // namespace canned_responses_view_impl
