/*
 * Builds the carousel's bar and ties it to the carousel by signals alone. Button clicks go
 * straight to the carousel's slide and close slots, and its currentChanged, widgetInserted and
 * widgetRemoved signals come back to updateButtons, which works out again which arrows to show.
 * The bar keeps no copy of the page position, so it asks the carousel for its neighbours on each
 * update.
 */
#include "qtaux_widgets_middle/carousel_widget/CarouselWidgetTitleBar.h"

#include "qtaux_widgets_middle/carousel_widget/CarouselWidget.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/FontUtil.h"
#include "qtaux_glyphs/Glyphs.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mbutton/MButtonStyleTitleBar.h"

#include <QHBoxLayout>
#include <QPainter>

CarouselWidgetTitleBar::CarouselWidgetTitleBar(CarouselWidget* carousel)
    : QWidget(carousel)
    , m_carousel(carousel)
    , m_backButton(new MButton(this))
    , m_titleLabel(new MLabel(this))
    , m_forwardButton(new MButton(this))
    , m_closeButton(new MButton(this))
{
    // The carousel is both parent and data source: updateButtons uses it without a null check,
    // here and on later signals.
    Q_ASSERT_X(carousel, "CarouselWidgetTitleBar", "the title bar needs its carousel as parent");
    FontUtil::stepFontSize(2, m_titleLabel);
    m_titleLabel->setElided(true);

    m_backButton->setButtonStyle(MButtonStyleTitleBar::instance());
    m_forwardButton->setButtonStyle(MButtonStyleTitleBar::instance());
    m_closeButton->setButtonStyle(MButtonStyleTitleBar::instance());
    m_backButton->setIcon(Glyphs::arrowLeft());
    m_forwardButton->setIcon(Glyphs::arrowRight());
    m_closeButton->setIcon(Glyphs::windowClose());

    const DpiInfo dpi(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(dpi.scaledX(0));
    layout->addWidget(m_backButton, 0, Qt::AlignVCenter);
    layout->addSpacing(dpi.scaledX(6));
    // Stretch 1 gives the title the spare width, which pushes forward and close to the right edge.
    layout->addWidget(m_titleLabel, 1, Qt::AlignVCenter);
    layout->addWidget(m_forwardButton, 0, Qt::AlignVCenter);
    layout->addWidget(m_closeButton, 0, Qt::AlignVCenter);

    connect(carousel, &QWidget::windowTitleChanged, m_titleLabel, &MLabel::setText);
    connect(carousel, &CarouselWidget::currentChanged, this, &CarouselWidgetTitleBar::updateButtons);
    connect(carousel, &CarouselWidget::widgetInserted, this, &CarouselWidgetTitleBar::updateButtons);
    connect(carousel, &CarouselWidget::widgetRemoved, this, &CarouselWidgetTitleBar::updateButtons);
    connect(m_backButton, &QAbstractButton::clicked, carousel, &CarouselWidget::slideBackward);
    connect(m_forwardButton, &QAbstractButton::clicked, carousel, &CarouselWidget::slideForward);
    connect(m_closeButton, &QAbstractButton::clicked, carousel, &QWidget::close);
    // Needed because the signals above report later changes, while the carousel may already hold
    // pages.
    updateButtons();
}

// Allowing the button does not show it by itself: updateButtons still hides it when there is no
// next page.
void CarouselWidgetTitleBar::setForwardButtonAllowed(bool isAllowed)
{
    if (m_isForwardButtonAllowed == isAllowed)
        return;
    m_isForwardButtonAllowed = isAllowed;
    updateButtons();
}

void CarouselWidgetTitleBar::updateButtons()
{
    m_backButton->setVisible(m_carousel->previousWidget() != nullptr);
    m_forwardButton->setVisible(m_isForwardButtonAllowed && m_carousel->nextWidget() != nullptr);
}

void CarouselWidgetTitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const bool isDark = MPalette::fromObject(this)->isDark();
    painter.fillRect(rect(), palette().color(isDark ? QPalette::Window : QPalette::Base));
    // One device pixel in logical units: at a pixel ratio of 2 this is 0.5, so a bar 40 high gets
    // its line at y = 39.5.
    const qreal lineWidth = 1.0 / devicePixelRatioF();
    painter.setPen(QPen(palette().color(QPalette::Dark), lineWidth));
    painter.drawLine(QPointF(0, height() - lineWidth), QPointF(width() - lineWidth, height() - lineWidth));
}
