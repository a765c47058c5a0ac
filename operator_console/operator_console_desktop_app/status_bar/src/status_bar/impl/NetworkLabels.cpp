#include "status_bar/impl/NetworkLabels.h"

#include "status_bar/impl/StatusBarPhrases.h"
#include "status_bar/impl/StatusBarRefresh.h"

#include "network_core/NetworkDiagnostics.h"
#include "network_events/Network.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/SvgIcon.h"
#include "qtaux_widgets_base/common/PlainToolTip.h"

#include <QPixmap>

// At global scope: Q_INIT_RESOURCE cannot be used inside a namespace.
static void status_bar_registerResources()
{
    Q_INIT_RESOURCE(status_bar);
}

namespace status_bar_impl {

namespace network_labels_cpp {

    const SvgIcon& lockIcon()
    {
        static const SvgIcon icon = [] {
            status_bar_registerResources();
            SvgIcon loaded;
            loaded.load(QStringLiteral(":/status_bar/") + QStringLiteral("lock-icon.svg"));
            return loaded;
        }();
        return icon;
    }

} // namespace network_labels_cpp

SslSecuredLabel::SslSecuredLabel(Network* network, QWidget* parent)
    : QLabel(parent)
    , m_network(network)
{
    setTextFormat(Qt::RichText);
    const DpiInfo dpi(this);
    setPixmap(QPixmap::fromImage(
        network_labels_cpp::lockIcon().toImage(QSizeF(16, 16), dpi, Qt::IgnoreAspectRatio)));
    setToolTip(StatusBarPhrases::secure());
    connectRefresh(this, nullptr, {}, network, [this] { adjust(); });
    adjust();
}

void SslSecuredLabel::adjust()
{
    setVisible(m_network->isSslSecured());
}

NetworkDiagnosticsLabel::NetworkDiagnosticsLabel(Network* network, QWidget* parent)
    : MLabel(parent)
    , m_network(network)
{
    // The last label of the bar: where the window is too narrow it gives way
    // with an ellipsis, and its tooltip holds the whole line.
    setElided(true);
    if (NetworkDiagnostics* diagnostics = network->networkDiagnostics())
        connect(diagnostics, &NetworkDiagnostics::changed, this, [this] { adjust(); });
    adjust();
}

void NetworkDiagnosticsLabel::adjust()
{
    NetworkDiagnostics* diagnostics = m_network->networkDiagnostics();
    const QString text = diagnostics != nullptr ? diagnostics->toText() : QString();
    setText(text);
    // The line carries the chat-server id of the dispatch answer.
    setToolTip(PlainToolTip::of(text));
}

} // namespace status_bar_impl
