/*
 * Shows a pane's title with undock and close buttons and turns their clicks into signals, leaving
 * the action to whoever connects to them. The title follows the widget's window title, whereas the
 * visibility of the buttons is decided once, from the pane's options and key at construction.
 * Painting fills the background and adds a line along the bottom edge.
 */
#include "qtaux_widgets_middle/tool_widget/ToolWidgetTitleBar.h"

#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"

#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mbutton/MButtonStyleTitleBar.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_glyphs/Glyphs.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/PaintUtil.h"

#include <QBoxLayout>
#include <QPainter>

ToolWidgetTitleBar::ToolWidgetTitleBar(QWidget* toolWidget, QWidget* parent)
    : QWidget(parent)
    , m_titleLabel(new MLabel(toolWidget->windowTitle(), this))
    , m_undockButton(new MButton(Glyphs::windowUndock(), this))
    , m_closeButton(new MButton(Glyphs::windowClose(), this))
{
    m_titleLabel->setElided(true);
    // The width of the text is left out of the layout, so a long title is elided instead of
    // forcing the pane wider.
    m_titleLabel->setSizePolicy(QSizePolicy::Ignored, m_titleLabel->sizePolicy().verticalPolicy());
    connect(toolWidget, &QWidget::windowTitleChanged, m_titleLabel, &MLabel::setText);

    // Null for a widget that is not a ToolWidget: the undock button is then hidden and the close
    // button shown.
    const auto* tool = qobject_cast<const ToolWidget*>(toolWidget);
    m_undockButton->setButtonStyle(MButtonStyleTitleBar::instance());
    m_undockButton->setToolTip(CommonPhrases::undock());
    m_undockButton->setVisible(tool && tool->options().m_undockable && !tool->key().isNull());
    m_closeButton->setButtonStyle(MButtonStyleTitleBar::instance());
    m_closeButton->setToolTip(CommonPhrases::close());
    m_closeButton->setVisible(!tool || tool->options().m_closable);

    connect(m_undockButton, &MButton::clicked, this, &ToolWidgetTitleBar::undockRequested);
    connect(m_closeButton, &MButton::clicked, this, &ToolWidgetTitleBar::closeRequested);
    // The bar takes the full width but grows no taller than its size hint, which leaves spare
    // height to the pane below.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Maximum);

    const DpiInfo dpi(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addSpacing(dpi.scaledX(10));
    // Stretch 1 gives the label the remaining width and pushes the buttons to the right end.
    layout->addWidget(m_titleLabel, 1, Qt::AlignVCenter);
    layout->addSpacing(dpi.scaledX(10));
    layout->addWidget(m_undockButton);
    layout->addWidget(m_closeButton);
}

void ToolWidgetTitleBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const MPalette* palette = MPalette::fromObject(this);
    painter.fillRect(rect(), palette->qPalette().color(QPalette::Base));
    // Drawn after the fill, which would otherwise cover it.
    PaintUtil::drawFrameEdges(palette->shade2(), Qt::BottomEdge, &painter);
}
