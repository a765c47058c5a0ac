/*
 * Composes the page shown after a failed connection: buildHtml() turns the time, the recorded
 * network errors and a list of hints into HTML, and the constructor passes that to
 * addTextAndLoginButton(). The text is not rebuilt later; only the login button below it goes on
 * changing.
 */
#include "intro_page/impl/TemporaryFailureOfflinePage.h"

#include "intro_page/impl/IntroPagePhrases.h"
#include "intro_page/impl/TextBrowser.h"

#include "qtaux_network/network/LoggedNetworkAccessManager.h"
#include "network_events/Network.h"
#include "view_context/ViewContext.h"

#include <QDateTime>
#include <QVBoxLayout>

namespace intro_page_impl {

TemporaryFailureOfflinePage::TemporaryFailureOfflinePage(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    addTextAndLoginButton(buildHtml(m_viewContext->network()), m_viewContext, layout, this);
}

QString TemporaryFailureOfflinePage::buildHtml(Network* network)
{
    QString html = QStringLiteral("<h3>") + IntroPagePhrases::cannotConnectToChatServer() + QStringLiteral("</h3>")
        + QStringLiteral("<code>") + QDateTime::currentDateTime().toString(Qt::TextDate) + QStringLiteral("</code>");
    // A stand-in network of a test may come without an access manager.
    const LoggedNetworkAccessManager* manager = network->networkAccessManager();
    const NetworkAccessErrorList errors = manager ? manager->errors() : NetworkAccessErrorList();
    // With no recorded errors the whole list is left out, so no empty list stands between the time
    // and the advice.
    if (!errors.isEmpty()) {
        // The records quote replies and servers: shown as text, never as markup.
        html += QStringLiteral("<ul>");
        // Escaping turns a reply's "<b>" into "&lt;b&gt;", which the browser shows as the literal
        // characters.
        for (const NetworkAccessError& error : errors)
            html += QStringLiteral("<li>") + error.toString().toHtmlEscaped() + QStringLiteral("</li>");
        html += QStringLiteral("</ul>");
    }
    // The list opened here stays open through the loop and is closed in the return statement.
    html += QStringLiteral("<p>") + IntroPagePhrases::toResolveConnectionProblem() + QStringLiteral("</p><ul>");
    // Pointers avoid copying the phrases, which are returned by reference. The order here is the
    // order on the page. Unlike the errors, the hints go in unescaped, because some of them may
    // hold links as HTML.
    for (const QString* hint : {&IntroPagePhrases::ensureInternetConnectionWorks(), &IntroPagePhrases::checkForUpdates(),
                                &IntroPagePhrases::checkProxySettings(), &IntroPagePhrases::tryBrowserBasedConsole(),
                                &IntroPagePhrases::checkFirewallAndAntivirus(), &IntroPagePhrases::submitErrorReport()})
        html += QStringLiteral("<li>") + *hint + QStringLiteral("</li>");
    return html + QStringLiteral("</ul>");
}

} // namespace intro_page_impl
