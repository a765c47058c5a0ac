/*
 * Lays out the status bar's labels in one row and paints the lines between them. The constructor
 * hands each label the model, network or view context it reads, and this class does not update
 * them afterwards. Painting looks at which children are hidden at that moment, so the lines follow
 * labels that come and go.
 */
#include "status_bar/impl/StatusBarWidget.h"

#include "status_bar/StatusBar.h"
#include "status_bar/impl/BillingMessageLabel.h"
#include "status_bar/impl/CountLabels.h"
#include "status_bar/impl/MyPresenceStatusLabel.h"
#include "status_bar/impl/NetworkLabels.h"
#include "status_bar/impl/StatusBarPhrases.h"

#include "view_context/ViewContext.h"

#include "application_config_core/Profile.h"
#include "config/DiagnosticsConfig.h"

#include "qtaux_widgets_base/common/MLabel.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"

#include <QHBoxLayout>
#include <QPainter>

namespace status_bar_impl {

StatusBarWidget::StatusBarWidget(ViewContext* viewContext, StatusBar* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
{
    const DpiInfo dpi(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(dpi.scaledX(16));

    Model* model = viewContext->model();
    Network* network = viewContext->network();
    layout->addWidget(new BillingMessageLabel(model, this), 0, Qt::AlignVCenter);
    // The stretch takes the spare width, keeping the billing message at the left and the rest at
    // the right.
    layout->addStretch(1);
    layout->addWidget(
        new MLabel(StatusBarPhrases::profile() + QLatin1Char(' ') + viewContext->profile()->profileName(), this), 0,
        Qt::AlignVCenter);
    layout->addWidget(new MyChatsLabel(model, network, this), 0, Qt::AlignVCenter);
    layout->addWidget(new MonitoredChatsLabel(model, network, this), 0, Qt::AlignVCenter);
    layout->addWidget(new VisitorsLabel(model, network, this), 0, Qt::AlignVCenter);
    layout->addWidget(new OnlineOperatorsLabel(model, network, this), 0, Qt::AlignVCenter);
    layout->addWidget(new MyPresenceStatusLabel(viewContext, this), 0, Qt::AlignVCenter);
    layout->addWidget(new SslSecuredLabel(network, this), 0, Qt::AlignVCenter);
    if (DiagnosticsConfig::isDiagnosticsCommandLineOptionGiven())
        layout->addWidget(new NetworkDiagnosticsLabel(network, this), 0, Qt::AlignVCenter);

    // Must come after the last label is added, as it reaches just the children that exist by now.
    // The lock is a plain QLabel and is not matched.
    for (MLabel* label : findChildren<MLabel*>(Qt::FindDirectChildrenOnly))
        label->setTextContrastLevel(1);
}

void StatusBarWidget::paintEvent(QPaintEvent*)
{
    QList<QWidget*> separated;
    // children() lists the labels in creation order, which is also their order in the row; the
    // layout is a child too and fails the cast.
    for (QObject* child : children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        if (widget != nullptr && !widget->isHidden())
            separated.append(widget);
    }
    if (separated.isEmpty())
        return;
    // The first visible label has nothing to its left to be separated from.
    separated.removeFirst();

    const DpiInfo dpi(this);
    QPainter painter(this);
    painter.setPen(MPalette::fromObject(this)->shade1());
    for (const QWidget* widget : separated) {
        // Half the layout spacing of 16, so the line stands in the middle of the gap: unscaled, a
        // label starting at 200 gets its line at 192.
        const int x = widget->geometry().left() - dpi.scaledX(8);
        painter.drawLine(x, dpi.scaledY(3), x, height() - dpi.scaledY(3));
    }
}

} // namespace status_bar_impl
