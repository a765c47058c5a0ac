/*
 * Builds a page from a logo, an HTML list and the login button. The constructor lays out the text
 * and button through addTextAndLoginButton() and leaves a gap at the top, into which paintEvent()
 * draws the logo. Both sides use m_heroSize, so the gap follows the logo's height.
 */
#include "intro_page/impl/SteadyOfflinePage.h"

#include "intro_page/impl/IntroPagePhrases.h"
#include "intro_page/impl/IntroPageResources.h"
#include "intro_page/impl/TextBrowser.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_core/misc/DistributionChannel.h"

#include <QPainter>
#include <QVBoxLayout>

namespace intro_page_impl {

SteadyOfflinePage::SteadyOfflinePage(ViewContext* viewContext, QWidget* parent)
    : QWidget(parent)
    , m_viewContext(viewContext)
    , m_heroSize(353, 77)
{
    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(dpi.scaledMargins(10));
    layout->setSpacing(dpi.scaledY(10));
    // The top stays free for the logo, which the page paints itself.
    layout->addSpacing(dpi.scaledY(m_heroSize.height() + 30));
    addTextAndLoginButton(buildHtml(), m_viewContext, layout, this);
    layout->addSpacing(dpi.scaledY(20));
    setMinimumHeight(dpi.scaledY(300));
}

QString SteadyOfflinePage::buildHtml()
{
    // A build from the app store gets the signup text without the link.
    const QString& signup = DistributionChannel::isAppStore() ? IntroPagePhrases::signupForTrial()
                                                              : IntroPagePhrases::signupForTrialWithLink();
    return QStringLiteral("<ul><li>") + IntroPagePhrases::serviceIntroduction() + QStringLiteral("</li><li>")
        + IntroPagePhrases::alreadyRegisteredClickLogin() + QStringLiteral("</li><li>") + signup
        + QStringLiteral("</li></ul>");
}

void SteadyOfflinePage::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setOpacity(0.8);
    // A copy of the SVG source: the replacement below must not touch the shared icon, which a page
    // under a light palette still needs as it is.
    QByteArray svg = IntroPageResources::instance().hero.data();
    // The logo's dark parts are exactly this colour; a dark palette needs them light.
    if (MPalette::fromObject(this)->isDark())
        svg.replace("#202020", "#f0f0f0");
    const DpiInfo dpi(this);
    // The icon is rendered from the edited source at every paint, so the logo follows the palette
    // without any cached image.
    const QImage image = SvgIcon::fromData(svg).toImage(QSizeF(m_heroSize), dpi, Qt::IgnoreAspectRatio);
    painter.drawImage(QPoint(dpi.scaledX(20), dpi.scaledY(20)), image);
}

} // namespace intro_page_impl
