/*
 * Builds the message boxes for a login that could not go through. Each constructor sets a title
 * and an HTML text on a box owned by the main window, and text from outside is converted or
 * escaped before it joins the markup. Two of the boxes start the next login from their own
 * destroyed signal, so they have to be deleted, not merely hidden, for the login action to run.
 */
#include "main_window/impl/LoginErrorMessageBoxes.h"

#include "main_window/MainWindow.h"
#include "main_window/impl/MainWindowPhrases.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_core/misc/ExternalLinks.h"
#include "qtaux_core/prime/StringUtil.h"
#include "view_context/CoreActions.h"
#include "view_context/ViewContext.h"

#include <QAction>
#include <QUrl>

namespace main_window_impl {

namespace login_error_message_boxes_cpp {

    // A login error is a sentence or a short paragraph; a box shows no more.
    constexpr qsizetype kShownLength = 2048;

} // namespace login_error_message_boxes_cpp

OperatorLoginErrorMessageBox::OperatorLoginErrorMessageBox(const QString& message, ViewContext* viewContext)
    : MMessageBox(viewContext->mainWindow())
{
    setWindowTitle(MainWindowPhrases::operatorLoginError());
    // The message comes from the server: shown as text, never as markup.
    using namespace login_error_message_boxes_cpp;
    // The cut comes before the conversion to HTML; cutting afterwards could split a tag or an
    // entity.
    setText(MMessageBox::toHtml(StringUtil::cutForDisplay(message, kShownLength, u"\u2026")));
    // Runs while the box is being destroyed, so nothing started by the action may use the box.
    connect(this, &QObject::destroyed, viewContext->coreActions()->loginLogoutAction(), &QAction::trigger);
}

NoSuchAccountMessageBox::NoSuchAccountMessageBox(const QString& accountName, const QString& moreInfoUrl,
                                                 ViewContext* viewContext)
    : MMessageBox(viewContext->mainWindow())
{
    setWindowTitle(MainWindowPhrases::noSuchAccount().arg(accountName));
    // page() is static and has no palette, so the link colour is taken from this box and handed
    // over.
    setText(page(accountName, moreInfoUrl, MPalette::fromObject(this)->link().name(QColor::HexArgb)));
    // Queued, unlike in the box above: the call is posted to the action, so it outlives the box
    // and runs once the box is gone.
    connect(this, &QObject::destroyed, viewContext->coreActions()->loginLogoutAction(), &QAction::trigger,
            Qt::QueuedConnection);
    setFixedWidth(DpiInfo(this).scaledX(320));
}

QString NoSuchAccountMessageBox::page(const QString& accountName, const QString& moreInfoUrl,
                                      const QString& linkColor)
{
    // The account name and the address come from the dispatch server.
    const QString name = accountName.toHtmlEscaped();
    // Strict parsing makes a malformed address invalid instead of repairing it, so the address
    // checked here is the one written into the link below.
    const QUrl url(moreInfoUrl, QUrl::StrictMode);
    const bool isWebLink = ExternalLinks::isOpenable(url, ExternalLinks::WebOnly);

    QString html;
    html += QStringLiteral("<html>") + QStringLiteral("<style>") + QStringLiteral("a {color: ") + linkColor
        + QStringLiteral("; font-weight: bold;}") + QStringLiteral("</style>") + QStringLiteral("<body>");
    html += QStringLiteral("<h2>") + MainWindowPhrases::noSuchAccount().arg(name) + QStringLiteral("</h2>");
    html += QStringLiteral("<p>")
        + MainWindowPhrases::accountNotFound().arg(QStringLiteral(" <b>") + name + QStringLiteral("</b> "))
        + QStringLiteral("</p>");
    html += QStringLiteral("<p>") + MainWindowPhrases::checkAccountNameSpelling() + QStringLiteral("</p>");
    html += QStringLiteral("<p>") + MainWindowPhrases::contactCustomerServiceIfLoginProblemsPersist()
        + QStringLiteral("</p>");
    // Without a web address the whole paragraph is left out. Escaping turns a quotation mark in
    // the address into &quot;, so it cannot end the href attribute early.
    if (isWebLink) {
        html += QStringLiteral("<p>") + QStringLiteral("<a href=\"") + moreInfoUrl.toHtmlEscaped()
            + QStringLiteral("\">") + MainWindowPhrases::moreInfo() + QStringLiteral("</a>") + QStringLiteral("</p>");
    }
    html += QStringLiteral("</body>") + QStringLiteral("</html>");
    return html;
}

NoSecureChatServerMessageBox::NoSecureChatServerMessageBox(const QString& accountName, ViewContext* viewContext)
    : MMessageBox(viewContext->mainWindow())
{
    setWindowTitle(MainWindowPhrases::noSecureConnection());
    setText(page(accountName));
    // A minimum, not a fixed width as in the box above: this box may grow wider with its text.
    setMinimumWidth(DpiInfo(this).scaledX(320));
}

// The name is escaped before it is wrapped in the bold tags; escaping the finished sentence
// instead would show the tags as text.
QString NoSecureChatServerMessageBox::page(const QString& accountName)
{
    // The account name is what the operator typed.
    return QStringLiteral("<html><body><h2>") + MainWindowPhrases::noSecureConnection().toHtmlEscaped()
        + QStringLiteral("</h2><p>")
        + MainWindowPhrases::noSecureChatServer().arg(QStringLiteral("<b>") + accountName.toHtmlEscaped()
                                                      + QStringLiteral("</b>"))
        + QStringLiteral("</p><p>") + MainWindowPhrases::contactCustomerService() + QStringLiteral("</p></body></html>");
}

} // namespace main_window_impl
