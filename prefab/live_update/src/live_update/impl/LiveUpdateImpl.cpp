/*
 * Decides when to ask for update information and what to show for the answer. setConfig() sets up
 * a repeating timer and an early first check, while checkForUpdate() starts a check at once; both
 * go through startLiveUpdateInfoGetter() and come back in onLiveUpdateInfoGetterDone().
 * m_isManualCheckForUpdate tells that handler that someone waits for an answer, so a failure or an
 * up-to-date result gets a message box. A periodic check stays silent in those cases, and
 * m_showUpdateAvailableTimeout limits how often it brings up an unchanged offer.
 */
#include "live_update/impl/LiveUpdateImpl.h"

#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/common/MPaletteFollower.h"
#include "qtaux_widgets_base/common/ModalDialog.h"
#include "live_update/impl/LiveUpdateDialog.h"
#include "live_update/impl/LiveUpdateInfoGetter.h"
#include "live_update/impl/LiveUpdatePhrases.h"
#include "qtaux_network/network/LoggedNetworkAccessManager.h"
#include "qtaux_network/service_endpoints/ServiceEndpoints.h"
#include "qtaux_core/time/Timeout.h"

#include <QDebug>
#include <QMessageBox>
#include <QTimer>

#include <limits>

namespace live_update_impl {

LiveUpdateImpl::LiveUpdateImpl()
    : m_networkAccessManager(new LoggedNetworkAccessManager(this))
    , m_showUpdateAvailableTimeout(new Timeout(0, 0, this))
{
    // Lets LiveUpdateInfo travel as a signal argument through queued connections.
    qRegisterMetaType<LiveUpdateInfo>();
    // The dialogs' pictures load when a dialog first needs them, not at start.
}

LiveUpdateImpl::~LiveUpdateImpl()
{
    // Deleting the dialog reaches onOperatorConsoleUpdateDialogDestroyed(), so it must happen
    // while this object and its timeout still exist.
    deleteLiveUpdateDialog();
}

LiveUpdateDialog* LiveUpdateImpl::liveUpdateDialog() const
{
    return m_liveUpdateDialog;
}

int LiveUpdateImpl::toTimerMillis(int seconds)
{
    // Widened before multiplying, as the product can exceed an int: 3000000 seconds make
    // 3000000000 ms, which is clamped to 2147483647. A negative value becomes 0.
    const qint64 millis = qint64(seconds) * 1000;
    return int(qBound(qint64(0), millis, qint64(std::numeric_limits<int>::max())));
}

void LiveUpdateImpl::setConfig(const LiveUpdateConfig& config)
{
    if (config == m_liveUpdateConfig)
        return;
    // New request parameters (the accounts, which change with a saved login)
    // go with the next check: they neither move the schedule nor start a
    // check, so an offer the operator closed stays closed.
    const bool isSameCheck = config.hasSameCheckSettings(m_liveUpdateConfig);
    // Assigned only after the comparison above, which needs the old configuration.
    m_liveUpdateConfig = config;
    if (isSameCheck)
        return;
    delete m_checkUpdateTimer;
    m_checkUpdateTimer = nullptr;
    // A null configuration leaves no timer. A first check still pending from an earlier call finds
    // the null configuration in startLiveUpdateInfoGetter() and sends nothing.
    if (config.isNull())
        return;
    m_showUpdateAvailableTimeout->setTimeoutSeconds(config.showUpdateAvailableIntervalInSeconds(), 0);
    m_showUpdateAvailableTimeout->setRemainingMillis(0);
    m_checkUpdateTimer = new QTimer(this);
    m_checkUpdateTimer->setInterval(toTimerMillis(config.checkUpdateIntervalInSeconds()));
    connect(m_checkUpdateTimer, &QTimer::timeout, this, &LiveUpdateImpl::startLiveUpdateInfoGetter);
    m_checkUpdateTimer->start();
    // Without this, the first check would come only after a whole interval of the repeating timer.
    QTimer::singleShot(m_firstCheckDelayMillis, this, &LiveUpdateImpl::startLiveUpdateInfoGetter);
}

void LiveUpdateImpl::startLiveUpdateInfoGetter()
{
    if (m_liveUpdateConfig.isNull()) {
        qCritical() << "m_liveUpdateConfig is null";
        return;
    }
    // The getter deletes itself after done, so no pointer to it is kept; the parent covers a
    // shutdown during a request.
    auto* getter = new LiveUpdateInfoGetter(m_liveUpdateConfig, m_isManualCheckForUpdate, m_networkAccessManager, this);
    connect(getter, &LiveUpdateInfoGetter::done, this, &LiveUpdateImpl::onLiveUpdateInfoGetterDone);
    getter->request();
}

// The old dialog goes first, so that the answer opens a new one. The flag must be set before the
// getter is made, because the getter takes it over for its request.
void LiveUpdateImpl::checkForUpdate()
{
    deleteLiveUpdateDialog();
    setManualCheckForUpdate(true);
    startLiveUpdateInfoGetter();
}

void LiveUpdateImpl::setManualCheckForUpdate(bool isManual)
{
    // The signal goes out only on a real change, so a repeated manual check does not announce
    // itself twice.
    if (isManual == m_isManualCheckForUpdate)
        return;
    m_isManualCheckForUpdate = isManual;
    emit manualCheckForUpdateToggled(isManual);
}

void LiveUpdateImpl::onLiveUpdateInfoGetterDone(bool error, const LiveUpdateInfo& liveUpdateInfo)
{
    qDebug().noquote() << "onLiveUpdateInfoGetterDone(" << error << "," << liveUpdateInfo.toString() << ")";
    if (error) {
        if (m_isManualCheckForUpdate) {
            // Cleared before the box opens, because exec() blocks until the box is closed and
            // listeners should see the check as ended by then.
            setManualCheckForUpdate(false);
            const QString text = LiveUpdatePhrases::cannotRetrievePrefix() + m_liveUpdateConfig.applicationName()
                + LiveUpdatePhrases::cannotRetrieveSuffix();
            auto* box = new QMessageBox(QMessageBox::Critical, text, text, QMessageBox::Ok);
            box->setTextFormat(Qt::PlainText);
            MPaletteFollower::followMainWindow(box);
            ModalDialog(box, nullptr).exec();
        }
        // After a failed check the last good answer and the critical flag stay as they were.
        return;
    }
    if (m_isManualCheckForUpdate && !liveUpdateInfo.isNotify()) {
        setManualCheckForUpdate(false);
        showUpToDateMessage();
        return;
    }
    const bool changed = liveUpdateInfo != m_liveUpdateInfo;
    // The open dialog was built from the old offer. Deleting it also restarts the timeout, so the
    // condition below needs changed as well to bring up the new offer.
    if (changed)
        deleteLiveUpdateDialog();
    m_liveUpdateInfo = liveUpdateInfo;
    if (liveUpdateInfo.isNotify()) {
        if (m_isManualCheckForUpdate) {
            setManualCheckForUpdate(false);
            showLiveUpdateDialog(liveUpdateInfo);
        } else if (m_showUpdateAvailableTimeout->isExpired() || changed) {
            showLiveUpdateDialog(liveUpdateInfo);
        }
    }
    if (liveUpdateInfo.isCritical()) {
        m_isCriticalUpdateDetected = true;
        emit criticalUpdateDetected();
    } else {
        m_isCriticalUpdateDetected = false;
    }
    // A newer version counts even when no notice is asked for: with 2.0.0 running, an answer of
    // 2.1.0 with both flags false opens no dialog but emits the signal.
    if ((liveUpdateInfo.version() > m_liveUpdateConfig.applicationVersion() && !liveUpdateInfo.isCritical())
        || liveUpdateInfo.isNotify())
        emit nonCriticalUpdateDetected();
}

void LiveUpdateImpl::onOperatorConsoleUpdateDialogDestroyed()
{
    m_liveUpdateDialog = nullptr;
    // The interval counts again from the moment the dialog goes away, so a dialog left open for
    // long does not return right after it is closed.
    m_showUpdateAvailableTimeout->restart();
}

void LiveUpdateImpl::showLiveUpdateDialog(const LiveUpdateInfo& liveUpdateInfo)
{
    m_showUpdateAvailableTimeout->restart();
    // An existing dialog is only brought to the front. It still fits the offer, since
    // onLiveUpdateInfoGetterDone() deletes it when the offer changes.
    if (!m_liveUpdateDialog) {
        m_liveUpdateDialog = new LiveUpdateDialog(this, liveUpdateInfo, m_networkAccessManager);
        connect(m_liveUpdateDialog, &QObject::destroyed, this, &LiveUpdateImpl::onOperatorConsoleUpdateDialogDestroyed);
    }
    m_liveUpdateDialog->show();
    m_liveUpdateDialog->raise();
    m_liveUpdateDialog->activateWindow();
}

void LiveUpdateImpl::showUpToDateMessage()
{
    const QString title = LiveUpdatePhrases::upToDateTitle().arg(m_liveUpdateConfig.applicationName());
    const QString link = QStringLiteral("<a href=\"%1\">")
                             .arg(ServiceEndpoints::instance().makerWebPageUrl().toHtmlEscaped());
    // Made without its text, because the link style in the text is taken from the palette of the
    // box itself.
    auto* box = new QMessageBox(QMessageBox::Information, title, QString(), QMessageBox::Ok);
    MPaletteFollower::followMainWindow(box);
    // The text is read as HTML, so the name and the platform id are escaped; a name with a
    // less-than sign could otherwise start a tag.
    const QString text = QStringLiteral("<html><head>") + MPalette::fromObject(box)->linkStyle()
        + QStringLiteral("</head><body><b>") + title.toHtmlEscaped() + QStringLiteral("</b><br>")
        + LiveUpdatePhrases::versionLabel() + QStringLiteral(" ")
        + m_liveUpdateConfig.applicationVersion().toMajorMinorPatchString()
        + LiveUpdatePhrases::platformLabel()
        + m_liveUpdateConfig.applicationTargetPlatformId().toHtmlEscaped()
        + QStringLiteral("<br><br>")
        + LiveUpdatePhrases::moreInformation().arg(link, QStringLiteral("</a>"))
        + QStringLiteral("</body></html>");
    box->setTextFormat(Qt::RichText);
    box->setText(text);
    box->setTextInteractionFlags(Qt::TextBrowserInteraction);
    ModalDialog(box, nullptr).exec();
}

void LiveUpdateImpl::deleteLiveUpdateDialog()
{
    // Deleted at once and not deferred, so a following showLiveUpdateDialog() finds the pointer
    // null and makes a new dialog.
    delete m_liveUpdateDialog.data();
    m_liveUpdateDialog = nullptr;
}

} // namespace live_update_impl
