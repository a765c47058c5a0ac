/*
 * Forms the common window of the corner notifications: title row, icon, body text and buttons,
 * shown without taking the focus. A subclass fills it in its constructor through setIcon(),
 * setText() and addButton(); one turn of the event loop later place() hands it to the
 * NotificationManager, with the duration and corner from the settings. m_isPlacementDue tells the
 * two phases apart, so a window closed before its placement is simply deleted. The body's HTML is
 * kept whole, and each change of text or size lays it out again and cuts it to the space there is.
 */
#include "corner_notifications/impl/NotificationWidget.h"

#include "corner_notifications/impl/NotificationTitleBar.h"
#include "corner_notifications/impl/linux/OwnMoveEcho.h"

#include "config/EventConfig.h"
#include "config/EventsConfig.h"
#include "view_context/ViewContext.h"

#include "emoticons_gui/EmoticonUtils.h"
#include "qtaux_widgets_base/common/MPaletteWatcher.h"
#include "qtaux_core/misc/ExternalLinks.h"
#include "qtaux_widgets_top/notification_manager/NotificationManager.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"

#include <QAbstractButton>
#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QSizePolicy>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <cmath>
#include <utility>

namespace corner_notifications_impl {

// The parent is the shared hidden anchor and not the main window, so the main window's end does
// not delete this one as its child; the connection to the view context's destroyed signal below
// takes care of that case.
NotificationWidget::NotificationWidget(ViewContext* viewContext)
    : QWidget(anchorWidget(),
              Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                  | Qt::WindowCloseButtonHint | Qt::WindowStaysOnTopHint | Qt::WindowDoesNotAcceptFocus
                  | Qt::BypassWindowManagerHint | Qt::MSWindowsFixedSizeDialogHint)
    , m_viewContext(viewContext)
{
    // Together with the focus flags here and on the child widgets this keeps the keyboard where it
    // is, so a notification does not interrupt someone typing.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_DeleteOnClose);
    setFocusPolicy(Qt::NoFocus);

    MPalette* palette = MPalette::fromObject(viewContext->mainWindowWidget());
    MPalette::attach(palette, this);
    new MPaletteWatcher(palette, this);

    const DpiInfo dpi(this);
    m_titleBar = new NotificationTitleBar(this);
    m_bodyArea = new QWidget(this);
    m_bodyArea->setFixedSize(dpi.scaled(QSize(230, 120)));

    m_iconLabel = new QLabel(m_bodyArea);
    m_iconLabel->setAlignment(Qt::AlignCenter);

    m_textBrowser = new QTextBrowser(m_bodyArea);
    m_textBrowser->viewport()->setBackgroundRole(QPalette::NoRole);
    m_textBrowser->setReadOnly(true);
    m_textBrowser->setFrameShape(QFrame::NoFrame);
    m_textBrowser->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    // The browser must not follow a link itself, as it would replace the body with the target. It
    // still emits anchorClicked, and openLink() decides.
    m_textBrowser->setOpenLinks(false);
    m_textBrowser->setOpenExternalLinks(false);
    m_textBrowser->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textBrowser->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_textBrowser->setFocusPolicy(Qt::NoFocus);
    registerEmoticonTextObject(m_textBrowser->document(), this);
    connect(m_textBrowser, &QTextBrowser::anchorClicked, this, [](const QUrl& url) { openLink(url); });

    const int s = dpi.scaledX(8);
    auto* topLayout = new QHBoxLayout;
    topLayout->setSpacing(s);
    topLayout->addWidget(m_iconLabel, 0, Qt::AlignTop);
    // The text takes all the height the body area leaves it, so that it is
    // cut to the area's real size and grows back with it.
    m_textBrowser->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    topLayout->addWidget(m_textBrowser, 1);
    m_buttonsLayout = new QHBoxLayout;
    m_buttonsLayout->setSpacing(s);
    // Two stretches, one for each side: addButton() inserts between them, which keeps the buttons
    // centred.
    m_buttonsLayout->addStretch(1);
    m_buttonsLayout->addStretch(1);
    m_mainLayout = new QVBoxLayout(m_bodyArea);
    // The body area has a fixed size, and its content must not force a larger minimum on it.
    m_mainLayout->setSizeConstraint(QLayout::SetNoConstraint);
    m_mainLayout->setContentsMargins(s, s, s, s);
    m_mainLayout->addLayout(topLayout, 1);
    m_mainLayout->addLayout(m_buttonsLayout, 0);

    auto* windowLayout = new QVBoxLayout(this);
    windowLayout->setContentsMargins(0, 0, 0, 0);
    windowLayout->setSpacing(0);
    windowLayout->addWidget(m_titleBar);
    windowLayout->addWidget(m_bodyArea);
    // Ends in updateText(), so the browser, both layouts and the title bar have to exist by now.
    setBodyAreaHeight(m_bodyArea->height());

    // The context's main window can go in the same turn as the notification
    // was made, before its placement: the notification goes with it.
    connect(viewContext, &QObject::destroyed, this, [this] {
        hide();
        deleteLater();
    });
    // Put off to the event loop because place() calls the virtual eventConfig(), and the subclass
    // does not exist yet while this constructor runs. By then its constructor has also set the
    // text and buttons. The flag is cleared here or in closeNotification(), whichever comes first.
    QTimer::singleShot(0, this, [this] {
        if (std::exchange(m_isPlacementDue, false))
            place();
    });
}

QWidget* NotificationWidget::anchorWidget()
{
    // Made on first use and shared by the notifications after that. It is never shown and takes
    // its position from the primary screen of that moment.
    static QWidget* anchor = [] {
        auto* widget = new QWidget;
        if (QScreen* screen = QGuiApplication::primaryScreen())
            widget->move(screen->geometry().topLeft());
        widget->hide();
        return widget;
    }();
    return anchor;
}

const EventConfig& NotificationWidget::defaultEventConfig()
{
    // Static, because callers get a reference that has to outlive the call.
    static const EventConfig record;
    return record;
}

void NotificationWidget::bringUpMainWindow() const
{
    if (m_viewContext.isNull())
        return;
    if (QWidget* mainWindow = m_viewContext->mainWindowWidget())
        WidgetUtil::showAndActivate(mainWindow);
}

bool NotificationWidget::openLink(const QUrl& url)
{
    // Checked at the click as well, whatever path the body's HTML came by. The result is false for
    // a refused link, otherwise what the desktop service reports.
    if (!ExternalLinks::isOpenable(url))
        return false;
    return QDesktopServices::openUrl(url);
}

void NotificationWidget::setBodyAreaHeight(int height)
{
    m_bodyArea->setFixedHeight(height);
    // At a scale of 1 the first size is 230 by 24 + 120 = 144. The width stays that of the body
    // area.
    setFixedSize(m_bodyArea->width(), m_titleBar->height() + height);
    updateText();
}

void NotificationWidget::layOutNow()
{
    // A notification not shown yet gets no layout pass of its own, but its
    // body is cut for the text area's real size.
    layout()->setGeometry(rect());
    // Comes second, since it fills the rectangle that the line above has just given the body area.
    m_mainLayout->setGeometry(m_bodyArea->rect());
}

void NotificationWidget::setIcon(const QImage& image)
{
    m_iconLabel->setPixmap(QPixmap::fromImage(image));
}

void NotificationWidget::setText(const QString& html)
{
    // Kept apart from the document, because cutting removes text from the document for good.
    m_bodyHtml = html;
    m_bodyHtml.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    updateText();
}

void NotificationWidget::updateText()
{
    // The order matters: the cut needs the browser's real size, and the emoticons have to be in
    // place before it because they can change where lines break. Starting from the stored HTML
    // brings back text that an earlier cut removed.
    layOutNow();
    m_textBrowser->setHtml(m_bodyHtml);
    substituteSymbolicEmoticons(m_textBrowser->document());
    elideTextIfNeed();
}

void NotificationWidget::addButton(QAbstractButton* button)
{
    button->setParent(this);
    button->setFocusPolicy(Qt::NoFocus);
    // Goes in before the closing stretch. With two stretches the first button gets index 1 and the
    // second index 2, so buttons stand in the order they were added.
    m_buttonsLayout->insertWidget(m_buttonsLayout->count() - 1, button, 0);
}

void NotificationWidget::closeNotification()
{
    // Closed before its placement, it is never shown: the manager does not
    // know it yet.
    if (std::exchange(m_isPlacementDue, false)) {
        deleteLater();
        return;
    }
    NotificationManager::instance()->removeNotification(this);
}

void NotificationWidget::onMainWindowRaisedToForeground()
{
    if (m_viewContext.isNull())
        return;
    // Asked at this moment, so the settings and the state of the model now decide, not those at
    // the time of placement.
    if (eventConfig().doNotShowNotificationIfActive())
        closeNotification();
}

void NotificationWidget::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    updateText();
}

void NotificationWidget::paintEvent(QPaintEvent*)
{
    // The window manager draws no frame around it: a hairline in the palette.
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::Mid));
    // A one-pixel pen draws the right and bottom edges one pixel beyond the rectangle's size.
    // Without the adjustment both would fall outside the window.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

bool NotificationWidget::nativeEvent(const QByteArray& eventType, void* message, qintptr* result)
{
    // Returning true ends the handling here, so Qt does not process the message.
    if (isOwnMoveEcho(this, eventType, message))
        return true;
    return QWidget::nativeEvent(eventType, message, result);
}

void NotificationWidget::place()
{
    // With the context gone there are no settings to read; the window stays unshown.
    if (m_viewContext.isNull())
        return;
    const qint64 timeout = eventConfig().notificationDurationMillis();
    const int corner = EventsConfig::getFrom(m_viewContext->profile()).notificationsCorner();
    NotificationManager::instance()->putNotification(this, timeout, corner);
    update();
}

// Cuts the document to the browser's height. It finds the first block that runs over, takes the
// end of its last line that fits, moves that point left if the dots need room, and replaces the
// rest with the dots.
void NotificationWidget::elideTextIfNeed()
{
    QTextDocument* document = m_textBrowser->document();
    const int margin = int(std::ceil(document->documentMargin()));
    document->setTextWidth(m_textBrowser->width() - 2 * margin);
    // One margin is taken off for the bottom: a browser 80 high with a margin of 4 gives a limit
    // of 76.
    const int limit = m_textBrowser->height() - margin;
    if (document->size().height() <= limit || document->blockCount() == 0)
        return;

    int cut = -1;
    QAbstractTextDocumentLayout* documentLayout = document->documentLayout();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        const QRectF blockRect = documentLayout->blockBoundingRect(block);
        if (blockRect.bottom() <= limit)
            continue;
        // Lines are measured from the top of their block, so the limit is too. With a limit of 76
        // and a block at 40, 36 is left: lines of 15 end at 15, 30 and 45, and the second is the
        // last to fit.
        const qreal space = limit - blockRect.top();
        const QTextLayout* layout = block.layout();
        int lastFitting = -1;
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            if (line.y() + line.height() > space)
                break;
            lastFitting = i;
        }
        if (lastFitting >= 0) {
            const QTextLine line = layout->lineAt(lastFitting);
            // Line positions count within the block, hence the block's own position: block 10,
            // line start 20 and length 18 give 48, just after the line's last character.
            cut = block.position() + line.textStart() + line.textLength();
        } else {
            // Not even the first line fits: the dots go at the end of the
            // block before, never onto a line of their own.
            cut = block.position() - 1;
        }
        break;
    }
    // Here no block ran over, or nothing stands before the one that did, so there is no character
    // to put the dots after and the text stays as it is.
    if (cut < 1)
        return;

    // Looks at the last kept character, not at the cut itself: the position at a wrapped line's
    // end already counts as the start of the next line.
    const QTextBlock block = document->findBlock(cut - 1);
    if (!block.isValid()) {
        qCritical() << "Text block is invalid";
        // Without a line to measure, three characters make way for the three dots.
        cut = qMax(0, cut - 3);
    } else {
        const QTextLine line = block.layout()->lineForTextPosition(cut - 1 - block.position());
        if (!line.isValid()) {
            qCritical() << "Text line is invalid";
            cut = qMax(0, cut - 3);
        } else {
            QTextCursor formatCursor(document);
            formatCursor.setPosition(cut);
            // Measured in the font at the cut, as the text there can be bold or of another size.
            const QFontMetricsF metrics(formatCursor.charFormat().font());
            const qreal dotsWidth = metrics.boundingRect(QStringLiteral("...")).width();
            const qreal end = line.cursorToX(line.textStart() + line.textLength(), QTextLine::Trailing);
            const qreal free = line.rect().right() - end;
            if (dotsWidth > free) {
                // Dots 12 wide with 5 free need 7 more, so x lies 7 left of the line's end. The
                // character under x goes whole, and the cut lands before it.
                const qreal x = end - (dotsWidth - free);
                cut = block.position() + line.xToCursor(x, QTextLine::CursorOnCharacter);
            }
        }
    }

    QTextCursor cursor(document);
    // Selecting to the end and inserting replaces the selection; the edit block makes it one
    // change, so the document is not laid out for each step.
    cursor.beginEditBlock();
    cursor.setPosition(cut);
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.insertText(QStringLiteral("..."));
    cursor.endEditBlock();
}

} // namespace corner_notifications_impl
