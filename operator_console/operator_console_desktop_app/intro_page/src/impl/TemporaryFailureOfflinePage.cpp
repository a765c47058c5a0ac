/*
 * Builds the page for a failed connection: one HTML report in a text browser, with a centred login
 * button below it. The constructor takes the report from buildHtml, which joins a heading, the
 * current time, the network access errors recorded so far and a list of hints. The report is made
 * once, so its time and errors are those of the page's creation.
 */
#include "impl/TemporaryFailureOfflinePage.h"

#include "impl/IntroPagePhrases.h"
#include "impl/LoginButton.h"
#include "impl/TextBrowser.h"

#include "network/LoggedNetworkAccessManager.h"
#include "network_events/Network.h"
#include "view_context/ViewContext.h"

#include <QDateTime>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace intro_page_impl {

TemporaryFailureOfflinePage::TemporaryFailureOfflinePage(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(16);
    auto* textBrowser = new TextBrowser(m_viewContext, this);
    textBrowser->setBodyHtml(buildHtml(m_viewContext->network()));
    layout->addWidget(textBrowser);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(new LoginButton(m_viewContext, this));
    buttonRow->addStretch();
    layout->addLayout(buttonRow);
}

QString TemporaryFailureOfflinePage::buildHtml(Network* network)
{
    QString html = QStringLiteral("<h3>") + IntroPagePhrases::cannotConnectToChatServer() + QStringLiteral("</h3>")
        + QStringLiteral("<code>") + QDateTime::currentDateTime().toString(Qt::TextDate) + QStringLiteral("</code>");
    const NetworkAccessErrorList& errors = network->networkAccessManager()->errors();
    // With no recorded errors the list is left out, so no empty block appears.
    if (!errors.isEmpty()) {
        // The records quote replies and servers: shown as text, never as markup.
        html += QStringLiteral("<ul>");
        for (const NetworkAccessError& error : errors)
            html += QStringLiteral("<li>") + error.toString().toHtmlEscaped() + QStringLiteral("</li>");
        html += QStringLiteral("</ul>");
    }
    html += QStringLiteral("<p>") + IntroPagePhrases::toResolveConnectionProblem() + QStringLiteral("</p><ul>");
    // The list holds pointers to avoid copying six strings, which works because each phrase
    // function returns a reference. The hints go in unescaped, since some carry links and
    // entities.
    for (const QString* hint : {&IntroPagePhrases::ensureInternetConnectionWorks(), &IntroPagePhrases::checkForUpdates(),
                                &IntroPagePhrases::checkProxySettings(), &IntroPagePhrases::tryBrowserBasedConsole(),
                                &IntroPagePhrases::checkFirewallAndAntivirus(), &IntroPagePhrases::submitErrorReport()})
        html += QStringLiteral("<li>") + *hint + QStringLiteral("</li>");
    return html + QStringLiteral("</ul>");
}

} // namespace intro_page_impl
