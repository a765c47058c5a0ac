/*
 * Stacks a network state picture, a spinner and a state label, each in a centred row, between two
 * stretches that keep the block in the vertical middle. The picture and the label get the Network
 * themselves, so the page has no update code of its own.
 */
#include "intro_page/impl/ConnectingPage.h"

#include "intro_page/impl/NetworkStateIndicatorWidget.h"
#include "intro_page/impl/NetworkStateLabel.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_widgets_middle/misc/ProgressSpinner.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace intro_page_impl {

namespace connecting_page_cpp {

    QHBoxLayout* centred(QWidget* widget)
    {
        // Created without a parent; addLayout in the constructor hands the row over to the page's
        // layout.
        auto* row = new QHBoxLayout;
        row->addStretch();
        row->addWidget(widget);
        row->addStretch();
        return row;
    }

} // namespace connecting_page_cpp

ConnectingPage::ConnectingPage(Network* network, QWidget* parent)
    : QWidget(parent)
{
    using connecting_page_cpp::centred;
    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch();
    auto* indicator = new NetworkStateIndicatorWidget(network, this);
    indicator->setFixedSize(dpi.scaledSize(128, 96));
    layout->addLayout(centred(indicator));
    layout->addSpacing(20);
    auto* spinner = new ProgressSpinner(this);
    spinner->setFixedSize(dpi.scaledSize(48));
    layout->addLayout(centred(spinner));
    layout->addSpacing(20);
    layout->addLayout(centred(new NetworkStateLabel(network, this)));
    layout->addStretch();
}

} // namespace intro_page_impl
