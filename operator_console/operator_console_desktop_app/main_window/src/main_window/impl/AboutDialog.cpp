/*
 * Builds the About dialog: a header picture painted straight onto the widget, a rich-text label
 * with the version, address and telephone lines, and a button that closes it. popup() is the way
 * in and leaves the making to ToolWidget; the constructor fills the label from html(), while
 * paintEvent() draws the background and the header in the space that the layout's top margin keeps
 * free.
 */
#include "main_window/impl/AboutDialog.h"

#include "main_window/impl/MainWindowPhrases.h"
#include "main_window/impl/MainWindowResources.h"

#include "config/Config.h"
#include "qtaux_core/misc/DistributionChannel.h"
#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_network/service_endpoints/ServiceEndpoints.h"

#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_gui/SvgIcon.h"

#include <QDesktopServices>
#include <QLabel>
#include <QPainter>
#include <QSysInfo>
#include <QUrl>
#include <QVBoxLayout>

namespace main_window_impl {

namespace about_dialog_cpp {

    // The maker's telephone numbers (product data).
    const char* const kTollFreeNumber = "1-800-555-0142";
    const char* const kCityPhoneNumber = "1-503-555-0187";
    const char* const kFaxNumber = "1-503-555-0199";

} // namespace about_dialog_cpp

AboutDialog::AboutDialog(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(MainWindowPhrases::aboutLiveChatOperatorConsole());

    auto* label = new QLabel(this);
    // The label does not open links by itself; it emits linkActivated, and this handler passes the
    // address to the desktop's own handler for it.
    connect(label, &QLabel::linkActivated, this,
            [](const QString& link) { QDesktopServices::openUrl(QUrl(link, QUrl::TolerantMode)); });
    label->setText(html(MPalette::fromObject(this)->link()));
    // The link flags keep the link working by mouse and keyboard; the first flag lets the operator
    // select and copy the version and build.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse
                                   | Qt::LinksAccessibleByKeyboard);

    auto* okButton = new MButton(MainWindowPhrases::ok(), this);
    connect(okButton, &QAbstractButton::clicked, this, &QWidget::close);
    setFocusProxy(okButton);

    const DpiInfo dpi(this);
    auto* layout = new QVBoxLayout(this);
    // The top margin of 92 clears the header, which starts at 16 and is 60 high: it ends at 76 and
    // leaves 16 before the label. The left margin of 32 is also the header's x. Change these
    // together with paintEvent().
    layout->setContentsMargins(dpi.scaledMargins(32, 92, 48, 12));
    layout->setSpacing(32);
    layout->addWidget(label, 0);
    layout->addStretch(1);
    layout->addWidget(okButton, 0, Qt::AlignHCenter | Qt::AlignBottom);
}

void AboutDialog::popup(QWidget* parent)
{
    // The method name is a hand-written literal, so renaming the class does not change the key by
    // itself.
    const QString name = StringUtil::fullClassNameFromFullMethodName(QStringLiteral("main_window_impl::AboutDialog::popup"));
    ToolWidget::popup([parent] { return new AboutDialog(parent); }, parent, ToolWidgetKey(name));
}

QString AboutDialog::html(const QColor& linkColor)
{
    using namespace about_dialog_cpp;
    const Version& version = Config::instance()->applicationVersion();
    const QString space = QStringLiteral(" ");
    const QString termsUrl = ServiceEndpoints::instance().webSiteUrl() + QStringLiteral("/home/terms-of-service.html");
    QString text;
    // HexArgb puts alpha first, so opaque red becomes #ffff0000. Qt's rich text reads that order;
    // CSS on the web puts alpha last.
    text += QStringLiteral("<html><head><style>a {color: ") + linkColor.name(QColor::HexArgb)
        + QStringLiteral("; font-weight: bold;}</style></head><body>");
    text += QStringLiteral("<b>") + MainWindowPhrases::operatorConsoleVersion() + space + version.toMajorMinorPatchString()
        + QStringLiteral("</b><br>");
    // The product name comes from the operating system, so it is escaped; an ampersand in it would
    // otherwise be read as markup.
    text += MainWindowPhrases::build() + space + QString::number(version.build()) + QStringLiteral(", ")
        + MainWindowPhrases::platform() + space + QSysInfo::prettyProductName().toHtmlEscaped()
        + QStringLiteral(", ") + MainWindowPhrases::distributionChannel() + space
        + DistributionChannel::channelName() + QStringLiteral("<br><br>");
    text += MainWindowPhrases::legalNotice() + QStringLiteral("<br><br>");
    text += MainWindowPhrases::companyName() + QStringLiteral("<br>") + MainWindowPhrases::streetAddress()
        + QStringLiteral("<br>") + MainWindowPhrases::cityStateZip() + QStringLiteral("<br><br>");
    text += MainWindowPhrases::nationwideTollFree() + QStringLiteral(": ") + QLatin1String(kTollFreeNumber)
        + QStringLiteral("<br>");
    text += MainWindowPhrases::cityPhoneLabel() + QStringLiteral(": ") + QLatin1String(kCityPhoneNumber)
        + QStringLiteral("<br>");
    text += MainWindowPhrases::fax() + QStringLiteral(": ") + QLatin1String(kFaxNumber) + QStringLiteral("<br>");
    text += QStringLiteral("<br>");
    text += MainWindowPhrases::serviceOfferedUnderThe() + space + QStringLiteral("<a href=\"")
        + termsUrl.toHtmlEscaped() + QStringLiteral("\">") + MainWindowPhrases::termsOfService()
        + QStringLiteral("</a>.");
    text += QStringLiteral("</body></html>");
    return text;
}

void AboutDialog::paintEvent(QPaintEvent*)
{
    const MPalette* palette = MPalette::fromObject(this);
    QPainter painter(this);
    painter.fillRect(rect(), palette->qPalette().base());

    // A local value: the recolouring below leaves the stored picture as it is, and the next paint
    // starts from the original colours and follows the palette of that moment.
    QByteArray svg = MainWindowResources::instance().aboutDialogHeader().data();
    // The dark grey would hardly show on a dark base, so it is swapped for a light grey in the SVG
    // source. Other colours stay.
    if (palette->isDark())
        svg.replace("#202020", "#e0e0e0");
    const DpiInfo dpi(this);
    const QImage header = SvgIcon::fromData(svg).toImage(QSizeF(300, 60), dpi, Qt::IgnoreAspectRatio);
    painter.drawImage(QPoint(dpi.scaledX(32), dpi.scaledY(16)), header);
}

} // namespace main_window_impl
