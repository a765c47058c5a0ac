/*
 * Shows the offer and takes it from the click to the installer. A click first checks the offer
 * itself; a setup file already on disk is then compared with the server's checksum, and kept or
 * removed before the downloader starts. The finished file is verified against the offer, this
 * window hides, and a second dialog asks whether to install. Failures come back as red status
 * text, some with the button enabled for another try. Each step starts the next from a signal, so
 * the dialog must stay alive, hidden or not, until done() ends it.
 */
#include "live_update/impl/LiveUpdateDialog.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_gui/MPalette.h"
#include "live_update/impl/Icons.h"
#include "live_update/impl/LiveUpdateChecksumGetter.h"
#include "live_update/impl/LiveUpdateDownloader.h"
#include "live_update/impl/LiveUpdateImpl.h"
#include "live_update/impl/LiveUpdateInstallerStarter.h"
#include "live_update/impl/LiveUpdatePhrases.h"
#include "live_update/impl/SetupFolder.h"
#include "live_update/impl/TextColors.h"
#include "live_update/impl/UpdateIsReadyToInstallDialog.h"
#include "live_update/impl/Util.h"
#include "qtaux_widgets_base/common/MPaletteFollower.h"
#include "qtaux_network/service_endpoints/ServiceEndpoints.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QUrl>
#include <QVBoxLayout>

namespace live_update_impl {

namespace live_update_dialog_cpp {

    QString padded(const QString& label)
    {
        return QStringLiteral("   ") + label + QStringLiteral("   ");
    }

    // For names, paths and links that go into rich text, where a < or & would otherwise be read as
    // markup.
    QString escaped(const QString& text)
    {
        return text.toHtmlEscaped();
    }

} // namespace live_update_dialog_cpp

// The setup path is put together before the offered file name has been checked; the dialog does
// not touch the disk through it until refusalText() has accepted the name.
LiveUpdateDialog::LiveUpdateDialog(LiveUpdateImpl* liveUpdateImpl, const LiveUpdateInfo& liveUpdateInfo,
                                   LoggedNetworkAccessManager* networkAccessManager)
    : QDialog(nullptr)
    , m_liveUpdateImpl(liveUpdateImpl)
    , m_liveUpdateInfo(liveUpdateInfo)
    , m_networkAccessManager(networkAccessManager)
    , m_setupFilePath(QDir::toNativeSeparators(SetupFolder::path() + QLatin1Char('/') + liveUpdateInfo.filename()))
{
    using namespace live_update_dialog_cpp;
    setWindowFlags(WidgetUtil::dialogWindowFlags());
    // Closing deletes the dialog, whereas hide() does not; the wait for the ready-to-install
    // answer depends on that difference.
    setAttribute(Qt::WA_DeleteOnClose);
    MPaletteFollower::followMainWindow(this);
    setWindowTitle(m_liveUpdateImpl->liveUpdateConfig().applicationName() + QLatin1Char(' ')
                   + LiveUpdatePhrases::updateWindowTitleSuffix());

    m_descriptionLabel = new QLabel(this);
    m_descriptionLabel->setWordWrap(true);
    m_descriptionLabel->setTextFormat(Qt::RichText);
    // The link style is part of the HTML itself, so a palette change needs the whole text set
    // again; see recolourTexts().
    m_descriptionLabel->setText(MPalette::fromObject(this)->linkStyle() + descriptionText());
    m_descriptionLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // Clicked links arrive through linkActivated instead, where their scheme is checked before
    // anything is opened.
    m_descriptionLabel->setOpenExternalLinks(false);
    // A wrapped label narrower than its hint would need more lines than the window gives it.
    m_descriptionLabel->setMinimumWidth(m_descriptionLabel->sizeHint().width());
    m_progressBar = new QProgressBar(this);
    m_progressBar->setTextVisible(false);
    m_progressBar->setRange(0, 100);
    m_progressBar->reset();
    m_statusLabel = new QLabel(this);
    m_statusLabel->setWordWrap(true);
    m_statusLabel->setTextFormat(Qt::RichText);
    m_setupFilePathLabel = new QLabel(this);
    // Plain text, so the path is shown as it is and needs no escaping, unlike the status above it.
    m_setupFilePathLabel->setTextFormat(Qt::PlainText);
    m_downloadAndInstallButton = new QPushButton(padded(LiveUpdatePhrases::downloadAndInstall()), this);
    m_downloadAndInstallButton->setDefault(true);
    m_downloadAndInstallButton->setFocus();
    m_cancelButton = new QPushButton(LiveUpdatePhrases::cancel(), this);

    auto* content = new QVBoxLayout();
    content->setContentsMargins(10, 6, 10, 6);
    content->setSpacing(2);
    content->addWidget(m_descriptionLabel);
    content->addSpacing(12);
    content->addWidget(m_progressBar);
    content->addSpacing(4);
    content->addWidget(m_statusLabel);
    content->addWidget(m_setupFilePathLabel);
    auto* buttons = new QHBoxLayout();
    buttons->setSpacing(12);
    buttons->setContentsMargins(12, 32, 12, 12);
    buttons->addStretch(1);
    buttons->addWidget(m_downloadAndInstallButton);
    buttons->addWidget(m_cancelButton);
    const DpiInfo dpi(this);
    const int iconWidth = Icons::instance().m_liveUpdateDialogIcon.image(dpi).width();
    auto* outer = new QVBoxLayout(this);
    // The left margin keeps a column free for the picture that paintEvent() draws. At a scale of 1
    // a picture 48 pixels wide covers 10 to 58 and the inner layouts begin at 64. Change this
    // margin and the drawing offset together.
    outer->setContentsMargins(iconWidth + dpi.scaledX(16), 8, 8, 0);
    outer->setSpacing(0);
    outer->addLayout(content);
    outer->addStretch(1);
    outer->addLayout(buttons);

    connect(m_descriptionLabel, &QLabel::linkActivated, this, &LiveUpdateDialog::onDescriptionLabelLinkActivated);
    connect(m_downloadAndInstallButton, &QPushButton::clicked, this,
            &LiveUpdateDialog::onDownloadAndInstallButtonClicked);
    connect(m_cancelButton, &QPushButton::clicked, this, &LiveUpdateDialog::onCancelButtonClicked);
    connect(MPalette::fromObject(this), &MPalette::changed, this, &LiveUpdateDialog::recolourTexts);
}

// Colours are written into the HTML of both labels, so each text is built anew from its uncoloured
// source.
void LiveUpdateDialog::recolourTexts()
{
    m_descriptionLabel->setText(MPalette::fromObject(this)->linkStyle() + descriptionText());
    setStatusText(m_statusText, m_isStatusError);
}

QString LiveUpdateDialog::descriptionText() const
{
    using namespace live_update_dialog_cpp;
    const LiveUpdateConfig& config = m_liveUpdateImpl->liveUpdateConfig();
    const QString appName = escaped(config.applicationName());
    const QString version = escaped(m_liveUpdateInfo.version().toMajorMinorPatchString());
    // Giving both strings to one arg() call fills the places in a single pass, so a "%2" inside
    // the version text is not taken for a place marker.
    QString text = QStringLiteral("<b>") + LiveUpdatePhrases::newVersionAvailable().arg(version, appName)
        + QStringLiteral("</b>");
    // The critical notice names the running version as the incompatible one, not the offered
    // version.
    if (m_liveUpdateInfo.isCritical())
        text += QStringLiteral("<br><br><font color=\"") + TextColors::critical(this) + QStringLiteral("\">")
            + LiveUpdatePhrases::criticalChanges()
            + QStringLiteral(" ")
            + LiveUpdatePhrases::criticalNotCompatible().arg(
                appName, escaped(config.applicationVersion().toMajorMinorPatchString()))
            + QStringLiteral("</font>");
    const QString releaseNotes = ServiceEndpoints::instance().releaseNotesBaseUrl()
        + QStringLiteral("/live-chat-apps/releases/live-chat-software-")
        + m_liveUpdateInfo.version().toMajorMinorPatchString();
    // Escaping also turns double quotes into entities, so a link cannot end its href attribute
    // early.
    text += QStringLiteral("<br><br><a href=\"") + escaped(releaseNotes) + QStringLiteral("\">")
        + LiveUpdatePhrases::whatsNew() + QStringLiteral("</a><br><br>")
        + LiveUpdatePhrases::toSetupNewVersion().arg(appName) + QStringLiteral(" ")
        + LiveUpdatePhrases::youCanAlso() + QStringLiteral(" <a href=\"")
        + escaped(m_liveUpdateInfo.downloadLink()) + QStringLiteral("\"><b>")
        + LiveUpdatePhrases::downloadManually() + QStringLiteral("</b></a>.");
    text += QStringLiteral("<br><br><b>") + LiveUpdatePhrases::updateInformation() + QStringLiteral("</b><table>")
        + QStringLiteral("<tr><td>") + LiveUpdatePhrases::versionLabel()
        + QStringLiteral("</td><td>&nbsp;&nbsp;</td><td>") + version + QStringLiteral("</td></tr>")
        + QStringLiteral("<tr><td>") + LiveUpdatePhrases::fileNameLabel() + QStringLiteral("</td><td></td><td>")
        + escaped(m_liveUpdateInfo.filename()) + QStringLiteral("</td></tr>") + QStringLiteral("<tr><td>")
        + LiveUpdatePhrases::isCriticalLabel() + QStringLiteral("</td><td></td><td>")
        + (m_liveUpdateInfo.isCritical() ? LiveUpdatePhrases::yes() : LiveUpdatePhrases::no())
        + QStringLiteral("</td></tr></table>");
    return text;
}

void LiveUpdateDialog::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so that the picture lies on top of the background.
    QDialog::paintEvent(event);
    const DpiInfo dpi(this);
    QPainter painter(this);
    painter.drawImage(QPoint(dpi.scaledX(10), dpi.scaledY(10)), Icons::instance().m_liveUpdateDialogIcon.image(dpi));
}

// The text is taken as HTML: callers escape whatever comes from the server, the network or the
// file system. It is stored without its colour, so that recolourTexts() can pass it in again
// without nesting font tags.
void LiveUpdateDialog::setStatusText(const QString& text, bool isError)
{
    m_statusText = text;
    m_isStatusError = isError;
    m_statusLabel->setText(isError ? QStringLiteral("<font color=\"") + TextColors::error(this) + QStringLiteral("\">")
                                   + text + QStringLiteral("</font>")
                                   : text);
}

// The checks run from the offer to the disk: the setup folder is not looked at for an offer whose
// name or size is refused already.
QString LiveUpdateDialog::refusalText() const
{
    using namespace live_update_dialog_cpp;
    if (!SetupFolder::isAcceptableFileName(m_liveUpdateInfo.filename()))
        return LiveUpdatePhrases::refusedFileName().arg(escaped(m_liveUpdateInfo.filename()));
    // Both ends are allowed: 1 byte passes, as does 1073741824; 0 and 1073741825 are refused.
    if (m_liveUpdateInfo.size() < 1 || m_liveUpdateInfo.size() > MaxSetupFileSize)
        return LiveUpdatePhrases::refusedSize().arg(m_liveUpdateInfo.size());
    if (!SetupFolder::ensure(SetupFolder::path()))
        return LiveUpdatePhrases::noSetupFolder().arg(escaped(SetupFolder::path()));
    return QString();
}

void LiveUpdateDialog::onDownloadAndInstallButtonClicked()
{
    // Stays off while a checksum request or download runs, so a second click cannot start another
    // one on the same file. Only offerRetry() turns it on again.
    m_downloadAndInstallButton->setEnabled(false);
    const QString refusal = refusalText();
    if (!refusal.isEmpty()) {
        setStatusText(refusal, true);
        return;
    }
    m_setupFilePathLabel->setText(m_setupFilePath);
    const QFileInfo file(m_setupFilePath);
    // A file from an earlier attempt may be partial or complete. Its present size becomes the
    // offset: with 3000 bytes on disk, the server is asked for the checksum of its own first 3000
    // bytes, and the download waits for that answer.
    if (file.exists()) {
        setStatusText(LiveUpdatePhrases::retrievingChecksum(), false);
        auto* getter = new LiveUpdateChecksumGetter(m_liveUpdateImpl->liveUpdateConfig(), file.size(),
                                                    m_networkAccessManager, this);
        connect(getter, &LiveUpdateChecksumGetter::done, this, &LiveUpdateDialog::onLiveUpdateChecksumGetterDone);
        getter->request();
        return;
    }
    startLiveUpdateDownloader();
}

void LiveUpdateDialog::startLiveUpdateDownloader()
{
    // As a child of the dialog the downloader is found by done(), which cuts its signals, and is
    // destroyed along with the dialog. The signals are connected before start(), so none is
    // missed.
    m_liveUpdateDownloader = new LiveUpdateDownloader(m_liveUpdateImpl->liveUpdateConfig(), m_liveUpdateInfo,
                                                      m_setupFilePath, m_networkAccessManager, this);
    connect(m_liveUpdateDownloader, &LiveUpdateDownloader::stateChanged, this,
            &LiveUpdateDialog::onLiveUpdateDownloaderStateChanged);
    connect(m_liveUpdateDownloader, &LiveUpdateDownloader::done, this, &LiveUpdateDialog::onLiveUpdateDownloaderDone);
    m_liveUpdateDownloader->start();
}

// Enables the button and makes it the default again, so that Enter starts the next try. False
// keeps the present label, for a failure that came before any download.
void LiveUpdateDialog::offerRetry(bool tryAgainLabel)
{
    using namespace live_update_dialog_cpp;
    m_downloadAndInstallButton->setEnabled(true);
    m_cancelButton->setDefault(false);
    m_downloadAndInstallButton->setDefault(true);
    m_downloadAndInstallButton->setFocus();
    if (tryAgainLabel)
        m_downloadAndInstallButton->setText(padded(LiveUpdatePhrases::tryDownloadAgain()));
}

// Decides what becomes of the file on disk: equal checksums keep it, different ones remove it, and
// the downloader starts after either. With no checksum from the server nothing is known about the
// file, so it is left alone.
void LiveUpdateDialog::onLiveUpdateChecksumGetterDone(qint64 checksum, bool error, const QString& errorMessage)
{
    using namespace live_update_dialog_cpp;
    if (error) {
        // The next click finds the same file and asks for the checksum again.
        offerRetry(false);
        setStatusText(errorMessage.toHtmlEscaped(), true);
        return;
    }
    qint64 localChecksum = 0;
    if (!Util::int64HashCode(m_setupFilePath, &localChecksum)) {
        setStatusText(LiveUpdatePhrases::cannotCalculateChecksum(), true);
        return;
    }
    if (checksum == localChecksum) {
        setStatusText(LiveUpdatePhrases::checksumOk(), false);
        startLiveUpdateDownloader();
        return;
    }
    setStatusText(LiveUpdatePhrases::checksumIncorrect(), true);
    // The old bytes must be gone before the downloader starts, as it would otherwise meet a file
    // that differs from the server's. If removal fails, no download begins and this message
    // replaces the one just set.
    if (!QFile::remove(m_setupFilePath)) {
        setStatusText(LiveUpdatePhrases::cannotRemoveCorrupted() + escaped(m_setupFilePath) + QStringLiteral("\"."),
                      true);
        return;
    }
    startLiveUpdateDownloader();
}

void LiveUpdateDialog::onLiveUpdateDownloaderStateChanged()
{
    // Null when the slot was not called through a signal of a downloader; there is then no state
    // to show.
    auto* downloader = qobject_cast<LiveUpdateDownloader*>(sender());
    if (!downloader)
        return;
    setStatusText(downloader->downloadStateMessage().toHtmlEscaped(), downloader->hasError());
    m_progressBar->setValue(downloader->progressPercent());
}

bool LiveUpdateDialog::isSetupFileVerified(bool* readable) const
{
    // An empty mismatch text means that the file agrees with the offer. The readable flag lets the
    // caller tell a file that could not be read from one that was read and differs.
    return Util::setupFileMismatch(m_setupFilePath, m_liveUpdateInfo, readable).isEmpty();
}

void LiveUpdateDialog::onLiveUpdateDownloaderDone(bool error)
{
    if (error) {
        // This slot runs inside the downloader's own signal, so the object is deleted later rather
        // than at once. What it has written stays on disk, and the next click checks that part by
        // its checksum.
        if (m_liveUpdateDownloader)
            m_liveUpdateDownloader->deleteLater();
        m_liveUpdateDownloader = nullptr;
        offerRetry(true);
        return;
    }
    bool readable = false;
    // The earlier checksum covered only the bytes found before the download; here the whole file
    // is held against the offer.
    if (!isSetupFileVerified(&readable)) {
        // An unreadable file is not shown to be bad, so it is kept.
        if (!readable) {
            setStatusText(LiveUpdatePhrases::cannotCalculateChecksum(), true);
            return;
        }
        // A complete file that fails would leave the retry nothing to fetch.
        QFile::remove(m_setupFilePath);
        setStatusText(LiveUpdatePhrases::invalidChecksum(), true);
        offerRetry(true);
        return;
    }
    setStatusText(LiveUpdatePhrases::downloadFinished(), false);
    m_progressBar->setValue(100);
    // Hidden, not closed: this object still has to receive the answer and start the installer.
    hide();
    // Its parent is the main window rather than this hidden dialog, so its lifetime is tied to
    // this one by the connections below.
    auto* ready = new UpdateIsReadyToInstallDialog(m_liveUpdateImpl->liveUpdateConfig().applicationName(),
                                                   m_liveUpdateInfo, findMainWindow());
    connect(ready, &QDialog::finished, this, &LiveUpdateDialog::onUpdateIsReadyToInstallDialogClosed);
    // Each dialog takes the other with it. This cannot go round in circles, since Qt drops the
    // connections of whichever is destroyed first.
    connect(this, &QObject::destroyed, ready, &QObject::deleteLater);
    // The question dies with its main window: this hidden offer goes too, so
    // that the next offer opens afresh instead of showing this one spent.
    connect(ready, &QObject::destroyed, this, [this] { done(0); });
    ready->show();
}

void LiveUpdateDialog::onUpdateIsReadyToInstallDialogClosed(int result)
{
    // Any result but 0 means install; 0 closes the offer and leaves the verified setup file on
    // disk.
    if (result != 0) {
        auto* starter = new LiveUpdateInstallerStarter(m_liveUpdateImpl, m_setupFilePath, m_liveUpdateInfo);
        // A failed start shows a box, whose event loop may take this dialog
        // away (a new offer replaces it).
        const QPointer<LiveUpdateDialog> self(this);
        // The guard is read after startInstaller() has returned, so the order of the two operands
        // matters. Once the installer has started, this slot does not close the offer.
        if (!starter->startInstaller() && self)
            done(0);
        return;
    }
    done(0);
}

// Cancel, Escape and the window's close button all end here, as QDialog's reject() calls done();
// cleaning up in the Cancel slot alone would miss the other two.
void LiveUpdateDialog::done(int result)
{
    // A closed offer goes on the next turn of the event loop. A download or
    // checksum that ends before that belongs to no offer any more: it must
    // neither ask the ready-to-install question nor remove the file.
    const QList<QObject*> requests = children();
    for (QObject* child : requests) {
        // Cuts every connection from these children to the dialog, whichever signal it is for.
        // Other children, such as labels and buttons, keep theirs.
        if (qobject_cast<LiveUpdateDownloader*>(child) || qobject_cast<LiveUpdateChecksumGetter*>(child))
            disconnect(child, nullptr, this, nullptr);
    }
    QDialog::done(result);
}

void LiveUpdateDialog::onCancelButtonClicked()
{
    // The setup file is not removed, so a later offer with the same file name can go on from what
    // has been downloaded.
    done(0);
}

void LiveUpdateDialog::onDescriptionLabelLinkActivated(const QString& link)
{
    const QUrl url(link, QUrl::TolerantMode);
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        QDesktopServices::openUrl(url);
}

QWidget* LiveUpdateDialog::findMainWindow()
{
    return WidgetUtil::findMainWindow();
}

} // namespace live_update_impl
