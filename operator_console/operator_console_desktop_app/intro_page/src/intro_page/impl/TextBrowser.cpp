/*
 * Shows the offline pages' HTML and decides what a click on a link does. setBodyHtml() wraps the
 * body with a style sheet; onAnchorClicked() compares the clicked address with the command links
 * and triggers the matching action, or passes other addresses to the desktop.
 * addTextAndLoginButton() joins such a browser with a LoginButton in a page's layout.
 */
#include "intro_page/impl/TextBrowser.h"

#include "intro_page/impl/LoginButton.h"

#include "qtaux_gui/MPalette.h"
#include "application_config_core/Profile.h"
#include "qtaux_core/misc/ExternalLinks.h"
#include "qtaux_widgets_base/common/MScrollBar.h"
#include "view_context/CoreActions.h"
#include "view_context/ViewContext.h"

#include <QAction>
#include <QDebug>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QUrl>
#include <QVBoxLayout>

namespace intro_page_impl {

TextBrowser::TextBrowser(ViewContext* viewContext, QWidget* parent)
    : QTextBrowser(parent)
    , m_viewContext(viewContext)
{
    setVerticalScrollBar(new MScrollBar(Qt::Vertical, this));
    setHorizontalScrollBar(new MScrollBar(Qt::Horizontal, this));
    setFrameShape(QFrame::NoFrame);
    const MPalette* palette = MPalette::fromObject(this);
    QPalette qPalette = palette->qPalette();
    qPalette.setColor(QPalette::Base, palette->bg(1));
    qPalette.setColor(QPalette::Text, palette->text1());
    qPalette.setColor(QPalette::Highlight, palette->accent());
    setPalette(qPalette);
    // Otherwise QTextBrowser would try to load the clicked address as its next document, replacing
    // the text; anchorClicked is emitted either way.
    setOpenLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, &TextBrowser::onAnchorClicked);
}

const QString& TextBrowser::loginCommandLink()
{
    // A key for onAnchorClicked(), not an address that gets opened. A link in the text must match
    // it exactly.
    static const QString link = QStringLiteral("http://cmd/login");
    return link;
}

const QString& TextBrowser::liveUpdateCommandLink()
{
    static const QString link = QStringLiteral("http://cmd/live-update");
    return link;
}

const QString& TextBrowser::checkProxySettingsCommandLink()
{
    static const QString link = QStringLiteral("http://cmd/check-proxy-settings");
    return link;
}

void TextBrowser::setBodyHtml(const QString& body)
{
    // The link colour is written into the HTML, so a later palette change does not reach a text
    // already set. HexArgb puts the alpha first: opaque blue becomes #ff0000ff.
    const QColor& link = MPalette::fromObject(this)->link();
    setHtml(QStringLiteral("<html><head><style>* {font-size: 10pt;}a {color: ")
            + link.name(QColor::HexArgb) + QStringLiteral(";}</style></head><body>") + body
            + QStringLiteral("</body></html>"));
}

void TextBrowser::onAnchorClicked(const QUrl& url)
{
    const QString text = url.toString();
    if (text == loginCommandLink()) {
        m_viewContext->coreActions()->loginLogoutAction()->trigger();
    } else if (text == liveUpdateCommandLink()) {
        m_viewContext->coreActions()->checkForNewVersionAction()->trigger();
    } else if (text == checkProxySettingsCommandLink()) {
        m_viewContext->profile()->showOptionsWidget(QStringLiteral("options_dialog_impl::NetworkProxyOptionsPage"));
    } else {
        const QUrl external(text, QUrl::TolerantMode);
        // Only addresses that ExternalLinks accepts reach the desktop. For the others the log gets
        // the scheme alone, not the full address.
        if (ExternalLinks::isOpenable(external))
            QDesktopServices::openUrl(external);
        else
            qWarning() << "A link of this scheme is not opened:" << external.scheme();
    }
}

void addTextAndLoginButton(const QString& bodyHtml, ViewContext* viewContext, QVBoxLayout* layout, QWidget* page)
{
    // The page is the parent of both widgets and so deletes them; the layout only places them.
    auto* textBrowser = new TextBrowser(viewContext, page);
    textBrowser->setBodyHtml(bodyHtml);
    layout->addWidget(textBrowser);
    auto* buttonRow = new QHBoxLayout;
    // Equal stretches on both sides keep the button centred at its own width.
    buttonRow->addStretch();
    buttonRow->addWidget(new LoginButton(viewContext, page));
    buttonRow->addStretch();
    layout->addLayout(buttonRow);
}

} // namespace intro_page_impl
