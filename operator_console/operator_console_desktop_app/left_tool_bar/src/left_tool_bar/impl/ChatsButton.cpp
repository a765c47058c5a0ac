/*
 * Implements the Chats button with two overlays: a badge counting new messages and dots that move
 * while somebody types. Both children listen to model events and recompute from the room pool
 * through ShownWork, which ties the work to the button being shown. The button only places them:
 * it measures two anchor points from its style and the screen's DPI, then moves the children
 * around these whenever their size or visibility may have changed. Finished badges are cached by
 * look and count, and a palette or DPI change forces a new look.
 */
#include "left_tool_bar/impl/ChatsButton.h"

#include "left_tool_bar/impl/LeftToolBarButtonStyle.h"
#include "left_tool_bar/impl/LeftToolBarIcons.h"

#include "view_commons/ViewCommonsPhrases.h"
#include "view_context/ViewContext.h"

#include "qtaux_widgets_middle/misc/TypingIndicator.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/model_events/ModelEvent.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/HslFilter.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/TagDrawer.h"
#include "qtaux_widgets_base/common/ShownWork.h"

#include <QEvent>
#include <QPainter>

namespace chats_button_cpp {

// The count as an orange tag, at least minimumWidth pixels wide.
QImage badgeImage(const QString& text, const QColor& background, int height, int minimumWidth)
{
    TagDrawer drawer;
    drawer.setHeight(height);
    drawer.setBackgroundColor(background);
    drawer.setTextColor(Qt::white);
    drawer.setMargin(0);
    drawer.setBorderWidth(0);
    drawer.setShadowWidth(0);
    drawer.setText(text);
    if (drawer.width() >= minimumWidth)
        return drawer.draw();
    // The drawer's tags are only as wide as they are high: widen the pill
    // to the badge's minimum width around the drawer's text.
    const QImage textImage = drawer.textImage();
    QImage image(minimumWidth, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(background);
    // A radius of half the height turns the short sides into half circles.
    painter.drawRoundedRect(image.rect(), height / 2.0, height / 2.0);
    // Centres the text: with a minimum width of 20 and a text 8 wide, it starts at 6.
    painter.drawImage((minimumWidth - textImage.width()) / 2, (height - textImage.height()) / 2, textImage);
    return image;
}

} // namespace chats_button_cpp

namespace left_tool_bar_impl {

// The children are created first, so they connect to modelEvent before the button does. Qt calls
// slots in the order of connection, so the button's own handler comes after theirs. The style must
// be set before measurePlaces(), which reads its margins and icon size.
ChatsButton::ChatsButton(ViewContext* viewContext, QWidget* parent)
    : MButton(parent)
    , m_viewContext(viewContext)
    , m_newMessagesIndicator(new ChatsButtonNewMessagesIndicator(viewContext, this))
    , m_typingAnimationWidget(new ChatsButtonTypingAnimationWidget(viewContext, this))
{
    setButtonStyle(LeftToolBarButtonStyle::instance());
    setIcon(LeftToolBarIcons::instance().m_chats);
    setToolTip(ViewCommonsPhrases::chats());
    setCheckable(true);
    setClickOnPress(true);
    measurePlaces();
    updateChildPositions();
    connect(viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        const int type = event.type().value();
        if (type == ModelEventType::RoomDeletedModelEvent || type == ModelEventType::TextMessageCreatedModelEvent
            || type == ModelEventType::TypingNickNamesUpdatedModelEvent) {
            if (ShownWork::isSeen(this))
                updateChildPositions();
            else
                m_arePositionsStale = true;
        }
    });
}

bool ChatsButton::event(QEvent* event)
{
    // A new screen can have another DPI, which makes both anchor points wrong, so they are
    // measured before the children are moved.
    if (event->type() == QEvent::ScreenChangeInternal) {
        measurePlaces();
        updateChildPositions();
    }
    return MButton::event(event);
}

void ChatsButton::showEvent(QShowEvent* event)
{
    MButton::showEvent(event);
    measurePlaces();
    // The badge and the dots have caught up by now (their show filters run
    // before this): the places follow what they show.
    if (m_arePositionsStale) {
        m_arePositionsStale = false;
        updateChildPositions();
    }
}

// Finds the two points the children hang on, in scaled pixels. The badge is centred 4 right of and
// below the corner of the content area. The dots start 6 to the right, with their middle 2 below
// that of the icon: an icon 32 high gives 16 + 2 = 18 below the top margin.
void ChatsButton::measurePlaces()
{
    ++m_placeMeasurements;
    const DpiInfo dpi(this);
    const QMargins margins = dpi.scaled(buttonStyle()->contentMargins());
    const int iconHeight = dpi.scaled(buttonStyle()->iconSize()).height();
    m_badgeCentre = QPoint(margins.left() + dpi.scaledX(4), margins.top() + dpi.scaledY(4));
    m_typingLeftMiddle = QPoint(margins.left() + dpi.scaledX(6), margins.top() + iconHeight / 2 + dpi.scaledY(2));
}

void ChatsButton::updateChildPositions()
{
    // The badge is placed by its centre, so it grows to both sides: 20 x 16 around (12, 12) goes
    // to (2, 4).
    m_newMessagesIndicator->move(m_badgeCentre.x() - m_newMessagesIndicator->width() / 2,
                                 m_badgeCentre.y() - m_newMessagesIndicator->height() / 2);
    // isHidden() is false for a child that was shown while its window is not yet on screen, so the
    // dots get their place before the window appears.
    if (!m_typingAnimationWidget->isHidden())
        m_typingAnimationWidget->move(m_typingLeftMiddle.x(),
                                      m_typingLeftMiddle.y() - m_typingAnimationWidget->height() / 2);
}

ChatsButtonNewMessagesIndicator::ChatsButtonNewMessagesIndicator(ViewContext* viewContext, ChatsButton* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_countRefresh(new ShownWork(this, parent, [this] { refreshCount(); }))
{
    updateImage();
    parent->installEventFilter(this);
    connect(viewContext, &ViewContext::currentRoomChanged, this, [this] { refreshCount(); });
    connect(viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        const int type = event.type().value();
        if (type == ModelEventType::RoomDeletedModelEvent || type == ModelEventType::RoomRelationTypeChangedModelEvent
            || type == ModelEventType::TextMessageCreatedModelEvent)
            m_countRefresh->request();
    });
    connect(MPalette::fromObject(this), &MPalette::changed, this, [this] { updateImage(); });
    connect(viewContext, &ViewContext::currentViewChanged, this, [this](CurrentViewIndex view) {
        if (view != CurrentViewIndex::Chats)
            return;
        // Entering the Chats view redraws even if the count is the same, unlike refreshCount().
        m_count = countNewMessages();
        updateImage();
        update();
    });
}

qint64 ChatsButtonNewMessagesIndicator::countNewMessages() const
{
    qint64 count = 0;
    for (const Room* room : m_viewContext->model()->roomPool()->rooms()) {
        // Rooms with another relation type do not count, which is why a change of that type also
        // asks for a refresh.
        if (room->relationType() == RoomRelationType::Talker)
            count += room->newIncomingMessagesCount();
    }
    return count;
}

void ChatsButtonNewMessagesIndicator::refreshCount()
{
    const qint64 count = countNewMessages();
    if (count == m_count)
        return;
    m_count = count;
    showCount();
    update();
}

// Marks colour, size and pixel ratio as outdated. They are measured again at the next count other
// than zero, so an empty badge costs nothing.
void ChatsButtonNewMessagesIndicator::updateImage()
{
    m_isLookValid = false;
    showCount();
}

void ChatsButtonNewMessagesIndicator::showCount()
{
    // Zero leaves a null image, which paintEvent() skips. The widget keeps its old size.
    if (m_count == 0) {
        m_image = QImage();
        return;
    }
    if (!m_isLookValid) {
        ++m_lookMeasurements;
        const DpiInfo dpi(this);
        const double ratio = dpi.devicePixelRatio();
        const QSize size = dpi.scaled(QSize(20, 16));
        m_background = HslFilter(0, 0, -15).apply(MPalette::fromObject(this)->orange());
        // The image is drawn in device pixels: a scaled size of 20 x 16 at a ratio of 2 gives a
        // height of 32 and a minimum width of 40. Colour and ratio belong to the key, so a badge
        // from an earlier palette or screen is not picked up again.
        m_look = {m_background.rgba(), int(size.height() * ratio), int(size.width() * ratio), ratio, 0};
        m_isLookValid = true;
    }
    // Counts come and go with every message: each badge is drawn once.
    ChatsBadgeKey key = m_look;
    key.count = m_count;
    if (const QImage* cached = m_badges.object(key)) {
        m_image = *cached;
    } else {
        m_image = chats_button_cpp::badgeImage(QString::number(m_count), m_background, key.height, key.minimumWidth);
        m_image.setDevicePixelRatio(key.ratio);
        // The cache owns the copy and weighs it in KiB. A 20 x 16 badge of 4 bytes a pixel has
        // 1280 bytes and costs 1; the lower limit keeps smaller ones from costing 0.
        m_badges.insert(key, new QImage(m_image), qMax<qsizetype>(1, m_image.sizeInBytes() / 1024));
    }
    // Qt moves and resizes again for the same size.
    const QSize shown = DpiInfo::logicalSize(m_image);
    if (shown != this->size())
        resize(shown);
}

// Sees the button's events before the button does, so the badge has its new size by the time the
// button's showEvent() places it. Returning false lets the button handle them as well.
bool ChatsButtonNewMessagesIndicator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent()
        && (event->type() == QEvent::Resize || event->type() == QEvent::Show
            || event->type() == QEvent::ScreenChangeInternal)) {
        updateImage();
        update();
    }
    return false;
}

void ChatsButtonNewMessagesIndicator::paintEvent(QPaintEvent*)
{
    if (m_image.isNull())
        return;
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

ChatsButtonTypingAnimationWidget::ChatsButtonTypingAnimationWidget(ViewContext* viewContext, ChatsButton* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_refresh(new ShownWork(this, parent, [this] { refresh(); }))
{
    // The size has to be set before refresh(), which gives it to the dots.
    resize(DpiInfo(this).scaled(QSize(11, 3)));
    refresh();
    connect(viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        const int type = event.type().value();
        if (type == ModelEventType::RoomDeletedModelEvent || type == ModelEventType::TypingNickNamesUpdatedModelEvent)
            m_refresh->request();
    });
    connect(MPalette::fromObject(this), &MPalette::changed, this, [this] {
        if (isHidden())
            return;
        // The dots get their colour only when created, so they are thrown away and built again.
        // The pointer must be cleared, because refresh() creates new ones only when it is null.
        delete m_typingIndicator;
        m_typingIndicator = nullptr;
        refresh();
    });
}

// Shows the dots while at least one room has a typing name. When nobody types, the indicator is
// deleted, not just hidden, so the next one is created with the colours of that moment.
void ChatsButtonTypingAnimationWidget::refresh()
{
    bool isSomebodyTyping = false;
    for (const Room* room : m_viewContext->model()->roomPool()->rooms()) {
        if (!room->typingNickNames().isEmpty()) {
            isSomebodyTyping = true;
            break;
        }
    }
    if (!isSomebodyTyping) {
        hide();
        delete m_typingIndicator;
        m_typingIndicator = nullptr;
        return;
    }
    if (m_typingIndicator == nullptr) {
        const MPalette* palette = MPalette::fromObject(this);
        m_typingIndicator = new TypingIndicator(this);
        m_typingIndicator->setColor(palette->isDark() ? HslFilter(0, 0, 50).apply(palette->accent())
                                                      : palette->accent());
        m_typingIndicator->resize(size());
        m_typingIndicator->move(0, 0);
    }
    show();
    m_typingIndicator->show();
}

} // namespace left_tool_bar_impl
