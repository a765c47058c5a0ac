/*
 * Shows a button's rich text in a child panel of the button's window and ends its own life through
 * deleteLater(). The constructor sizes the panel and hooks the event filters, and adjustGeometry()
 * places it, first for the button that opens it and later whenever the filter sees a move or
 * resize. The filter also closes the panel on a press elsewhere, while presses inside go through
 * mousePressEvent().
 */
#include "qtaux_widgets_base/info_button/InfoButtonOverlay_p.h"

#include "qtaux_widgets_base/info_button/InfoButton.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/PaintUtil.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QList>
#include <QMouseEvent>
#include <QPainter>
#include <QUrl>
#include <QVBoxLayout>

InfoButtonOverlay::InfoButtonOverlay(InfoButton* target)
    : QWidget(target->window())
    , m_target(target)
{
    auto* label = new QLabel(target->infoText(), this);
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    label->setWordWrap(true);
    connect(label, &QLabel::linkActivated, this, &InfoButtonOverlay::onLinkActivated);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);

    const QMargins margins = layout->contentsMargins();
    const QSize labelSize = sizeForAspectRatio(2.0, label);
    resize(labelSize.width() + margins.left() + margins.right(), labelSize.height() + margins.top() + margins.bottom());

    // The filter on the application lets presses on other widgets of the program reach this panel.
    // An event to the button or window can pass through eventFilter() twice, so its reactions must
    // bear repeating, as deleteLater() does.
    target->installEventFilter(this);
    target->window()->installEventFilter(this);
    QCoreApplication::instance()->installEventFilter(this);
    QCoreApplication::postEvent(target, new QEvent(QEvent::Leave));
}

InfoButtonOverlay::~InfoButtonOverlay() = default;

void InfoButtonOverlay::adjustGeometry()
{
    if (!m_target)
        return;
    // The button left the window the panel belongs to (its pane was
    // undocked, say): the panel has nothing to rest on there any more.
    if (!parentWidget() || !parentWidget()->isAncestorOf(m_target)) {
        // Hiding works at once, while the deletion waits for the event loop.
        hide();
        deleteLater();
        return;
    }
    const QPoint p = m_target->mapTo(parentWidget(), QPoint(0, 0));
    // The panel's lower right corner goes a third of the way into the button. For a 24 x 24 button
    // at (300, 200) and a 200 x 100 panel that point is (308, 208), so the panel starts at (108,
    // 108).
    QRect rect(p.x() + qRound(m_target->width() / 3.0) - width(), p.y() + qRound(m_target->height() / 3.0) - height(),
               width(), height());
    const int margin = DpiInfo(this).scaledX(4);
    // setLeft() and setTop() move only that edge, so near the window's border the panel shrinks
    // and its corner stays on the button. A 300 wide panel ending at x = 200 would start at -100;
    // with a margin of 4 it becomes 196 wide.
    if (rect.left() < margin)
        rect.setLeft(margin);
    if (rect.top() < margin)
        rect.setTop(margin);
    setGeometry(rect);
}

// Searches by trial: a result too wide for the ratio shrinks the width by the step, any other
// grows it. With a ratio of 2, a width of 1024 and a height of 20 give 51.2, so the next width is
// 921. It ends when a size comes up again or the step, 1% smaller each time, falls below 0.05,
// which is on the 70th pass at the latest.
QSize InfoButtonOverlay::sizeForAspectRatio(double aspectRatio, QWidget* target)
{
    if (!target->hasHeightForWidth()) {
        qCritical() << "The target must implement QWidget::hasHeightForWidth";
        return QSize(-1, -1);
    }
    int width = 1024;
    double step = 0.1;
    QList<QSize> tried;
    for (;;) {
        const int height = target->heightForWidth(width);
        if (height < 1) {
            qCritical() << "Wrong QWidget::heightForWidth():" << height;
            return QSize(-1, -1);
        }
        const double factor = double(width) / height > aspectRatio ? 1 - step : 1 + step;
        const QSize size(width, height);
        if (tried.contains(size) || step < 0.05)
            return size;
        tried.append(size);
        width = int(width * factor);
        step *= 0.99;
    }
}

bool InfoButtonOverlay::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto* press = static_cast<QMouseEvent*>(event);
        if (!rect().contains(mapFromGlobal(press->globalPosition().toPoint())))
            deleteLater();
        break;
    }
    case QEvent::Move:
    case QEvent::Resize:
        adjustGeometry();
        break;
    case QEvent::Destroy:
        if (watched == m_target) {
            hide();
            deleteLater();
        }
        break;
    default:
        break;
    }
    // The base class returns false, so nothing is swallowed: the press that closes the panel still
    // does its normal work where it lands.
    return QWidget::eventFilter(watched, event);
}

void InfoButtonOverlay::mousePressEvent(QMouseEvent* event)
{
    // A press the label did not take arrives here too. It is ignored over the label, so that only
    // the bare margin closes the panel.
    if (childAt(event->position().toPoint())) {
        event->ignore();
        return;
    }
    deleteLater();
}

void InfoButtonOverlay::paintEvent(QPaintEvent*)
{
    if (!m_target)
        return;
    const QPalette& palette = MPalette::fromObject(this)->qPalette();
    QPainter painter(this);
    painter.fillRect(rect(), palette.brush(QPalette::ToolTipBase));
    PaintUtil::drawFrame(palette.color(QPalette::ToolTipText), &painter);
}

void InfoButtonOverlay::onLinkActivated(const QString& link)
{
    QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode));
    // The label that emits this signal is a child of the panel and still running, so the deletion
    // has to wait for the event loop.
    deleteLater();
}
