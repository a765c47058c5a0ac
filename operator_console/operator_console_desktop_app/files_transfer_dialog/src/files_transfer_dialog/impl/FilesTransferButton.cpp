/*
 * Paints the ordinary button and, while uploads run, a white track with a green bar over it. The
 * pool's signal only asks for a repaint; each paint reads count and percentage from the pool, so
 * no progress is stored here.
 */
#include "files_transfer_dialog/impl/FilesTransferButton.h"

#include "files_transfer_dialog/impl/FilesTransferIcons.h"
#include "files_transfer_dialog/impl/FilesTransferInfoPool.h"
#include "files_transfer_dialog/impl/FilesTransferPhrases.h"

#include <QPainter>

namespace files_transfer_dialog_impl {

FilesTransferButton::FilesTransferButton(FilesTransferInfoPool* pool, QWidget* parent)
    : MButton(parent)
    , m_pool(pool)
{
    connect(m_pool, &FilesTransferInfoPool::fileTransferInfoListUpdated, this, qOverload<>(&QWidget::update));
    setIcon(FilesTransferIcons::instance().filesTransferButtonIcon());
    setToolTip(FilesTransferPhrases::filesTransferManager());
}

void FilesTransferButton::paintEvent(QPaintEvent* event)
{
    // The base class paints first; otherwise it would cover the bar.
    MButton::paintEvent(event);
    if (m_pool->sendingCount() <= 0)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setOpacity(0.9);
    painter.setPen(Qt::NoPen);
    const QRect button = rect();
    // QRect edges are inclusive: a 32 by 32 button gives a bar from 8 to 23 across and 23 to 27
    // down.
    QRect bar;
    bar.setBottom(button.bottom() - 4);
    bar.setTop(bar.bottom() - button.height() / 8);
    bar.setLeft(button.left() + 8);
    bar.setRight(button.right() - 8);
    painter.setBrush(QColor(QStringLiteral("#ffffff")));
    painter.drawRoundedRect(bar, 2, 2, Qt::AbsoluteSize);
    // setWidth keeps the left edge, so the bar grows rightwards: at 50 percent a width of 16
    // becomes 8.
    bar.setWidth(m_pool->sendingProgressPercent() * bar.width() / 100);
    painter.setBrush(QColor(QStringLiteral("#3ace3a")));
    painter.drawRoundedRect(bar, 2, 2, Qt::AbsoluteSize);
}

} // namespace files_transfer_dialog_impl
