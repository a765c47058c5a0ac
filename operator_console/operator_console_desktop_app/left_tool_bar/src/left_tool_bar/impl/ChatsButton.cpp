#include "left_tool_bar/impl/ChatsButton.h"

#include "left_tool_bar/impl/LeftToolBarButtonStyle.h"
#include "left_tool_bar/impl/LeftToolBarIcons.h"

#include "view_commons/ViewCommonsPhrases.h"
#include "view_context/ViewContext.h"

#include "misc/TypingIndicator.h"
#include "model_core/Model.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_events/ModelEvent.h"

#include "DpiInfo.h"
#include "HslFilter.h"
#include "MPalette.h"
#include "TagDrawer.h"

#include <QEvent>
#include <QPainter>

namespace left_tool_bar_impl {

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
    updateChildPositions();
    connect(viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        const int type = event.type().value();
        if (type == ModelEventType::RoomDeletedModelEvent || type == ModelEventType::TextMessageCreatedModelEvent
            || type == ModelEventType::TypingNickNamesUpdatedModelEvent)
            updateChildPositions();
    });
}

void ChatsButton::updateChildPositions()
{
    const DpiInfo dpi(this);
    const QMargins margins = dpi.scaled(buttonStyle()->contentMargins());
    const int iconHeight = dpi.scaled(buttonStyle()->iconSize()).height();
    m_newMessagesIndicator->move(margins.left() + dpi.scaledX(4) - m_newMessagesIndicator->width() / 2,
                                 margins.top() + dpi.scaledY(4) - m_newMessagesIndicator->height() / 2);
    if (!m_typingAnimationWidget->isHidden()) {
        m_typingAnimationWidget->move(margins.left() + dpi.scaledX(6),
                                      margins.top() + iconHeight / 2 - m_typingAnimationWidget->height() / 2
                                          + dpi.scaledY(2));
    }
}

ChatsButtonNewMessagesIndicator::ChatsButtonNewMessagesIndicator(ViewContext* viewContext, ChatsButton* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
{
    updateImage();
    parent->installEventFilter(this);
    connect(viewContext, &ViewContext::currentRoomChanged, this, [this] { refreshCount(); });
    connect(viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        const int type = event.type().value();
        if (type == ModelEventType::RoomDeletedModelEvent || type == ModelEventType::RoomRelationTypeChangedModelEvent
            || type == ModelEventType::TextMessageCreatedModelEvent)
            refreshCount();
    });
    connect(MPalette::fromObject(this), &MPalette::changed, this, [this] { updateImage(); });
    connect(viewContext, &ViewContext::currentViewChanged, this, [this](CurrentViewIndex view) {
        if (view != CurrentViewIndex::Chats)
            return;
        m_count = countNewMessages();
        updateImage();
        update();
    });
}

qint64 ChatsButtonNewMessagesIndicator::countNewMessages() const
{
    qint64 count = 0;
    for (const Room* room : m_viewContext->model()->roomPool()->rooms()) {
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
    updateImage();
    update();
}

void ChatsButtonNewMessagesIndicator::updateImage()
{
    if (m_count == 0) {
        m_image = QImage();
        return;
    }
    const DpiInfo dpi(this);
    const double ratio = dpi.devicePixelRatio();
    const QSize size = dpi.scaled(QSize(20, 16));
    const MPalette* palette = MPalette::fromObject(this);
    const int height = int(size.height() * ratio);
    const int minimumWidth = int(size.width() * ratio);
    const QColor background = HslFilter(0, 0, -15).apply(palette->orange());
    TagDrawer drawer;
    drawer.setHeight(height);
    drawer.setBackgroundColor(background);
    drawer.setTextColor(Qt::white);
    drawer.setMargin(0);
    drawer.setBorderWidth(0);
    drawer.setShadowWidth(0);
    drawer.setText(QString::number(m_count));
    if (drawer.width() >= minimumWidth) {
        m_image = drawer.draw();
    } else {
        // The drawer's tags are only as wide as they are high: widen the pill
        // to the badge's minimum width around the drawer's text.
        const QImage text = drawer.textImage();
        m_image = QImage(minimumWidth, height, QImage::Format_ARGB32_Premultiplied);
        m_image.fill(0);
        QPainter painter(&m_image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(background);
        painter.drawRoundedRect(m_image.rect(), height / 2.0, height / 2.0);
        painter.drawImage((minimumWidth - text.width()) / 2, (height - text.height()) / 2, text);
    }
    m_image.setDevicePixelRatio(ratio);
    resize(DpiInfo::logicalSize(m_image));
}

bool ChatsButtonNewMessagesIndicator::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == parent() && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) {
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
{
    resize(DpiInfo(this).scaled(QSize(11, 3)));
    refresh();
    connect(viewContext->model(), &Model::modelEvent, this, [this](const ModelEvent& event) {
        const int type = event.type().value();
        if (type == ModelEventType::RoomDeletedModelEvent || type == ModelEventType::TypingNickNamesUpdatedModelEvent)
            refresh();
    });
    connect(MPalette::fromObject(this), &MPalette::changed, this, [this] {
        if (isHidden())
            return;
        delete m_typingIndicator;
        m_typingIndicator = nullptr;
        refresh();
    });
}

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
