/*
 * Lets an operator block a visitor by IP address, with a confirmation in between. The action finds
 * the address in the details of the room's visitor and pops up a box that asks for a comment.
 * Confirming leaves the room, starts an asynchronous job on the controller and hands it to a
 * progress widget over the main window. That widget owns the job; it goes away on success and
 * stays with the error text on failure. The action and the box both follow permission changes
 * while they live.
 */
#include "room_actions/impl/BlockVisitorByIPAction.h"

#include "room_actions/impl/MessageBoxSizing.h"
#include "room_actions/impl/RoomActionModelEvents.h"
#include "room_actions/impl/RoomActionsPhrases.h"

#include "view_context/ViewContext.h"

#include "application_config_core/Profile.h"
#include "controller/Controller.h"
#include "controller/ControllerAsyncJob.h"
#include "model_core/Model.h"
#include "model_core/MyOperatorPermissions.h"
#include "model_core/Room.h"
#include "model_core/model_entities/TalkerDetails.h"

#include "qtaux_widgets_base/common/MLabel.h"
#include "qtaux_widgets_base/common/MLineEdit.h"
#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/overlay_widget/OverlayWidget.h"
#include "qtaux_core/prime/StringUtil.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidget.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetKey.h"
#include "qtaux_widgets_middle/tool_widget/ToolWidgetOptions.h"

#include "qtaux_gui/DpiInfo.h"

#include <QHBoxLayout>
#include <QLayout>
#include <QLoggingCategory>
#include <QVBoxLayout>

namespace room_actions_impl {

BlockVisitorByIPAction::BlockVisitorByIPAction(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : AbstractRoomAction(roomId, viewContext, RoomActionsPhrases::blockThisVisitorByIp(), parent)
{
    connect(this, &QAction::triggered, this, &BlockVisitorByIPAction::onTriggered);
    connect(RoomActionModelEvents::of(viewContext->model()), &RoomActionModelEvents::myPermissionsChanged, this,
            [this] { adjust(); });
    adjust();
}

// The label must match exactly, colon included, and the first match decides even when its value is
// empty. Empty parts are skipped, so ",A,B" gives "A", while "," gives an empty string, which
// onTriggered() treats as no address.
QString BlockVisitorByIPAction::ipAddressOf(const TalkerDetails& talkerDetails)
{
    for (const auto& [label, value] : talkerDetails) {
        if (label == QLatin1String("IP Address:")) {
            const QStringList parts = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
            return parts.isEmpty() ? QString() : parts.first();
        }
    }
    return QString();
}

// Combines a fixed name with the profile name and the room id, so the keys of two rooms differ, as
// do those of one room id under two profiles. The class name is a literal, which a rename of the
// class does not update.
ToolWidgetKey BlockVisitorByIPAction::confirmationKey(const ViewContext* viewContext, qint64 roomId)
{
    return ToolWidgetKey(StringUtil::fullClassNameFromFullMethodName(
                             QStringLiteral("room_actions_impl::BlockVisitorByIPAction::onTriggered")),
                         viewContext->profile()->profileName(), roomId);
}

void BlockVisitorByIPAction::adjust()
{
    const bool canBlock = viewContext()->model()->myOperatorPermissions()->canBlockVisitors();
    setEnabled(canBlock);
    // With an empty tool tip, QAction falls back to its own text.
    setToolTip(canBlock ? QString() : RoomActionsPhrases::optionDisabledByAdmin());
}

// Looks everything up at the click, since the action holds only the room id. A missing room,
// talker or address is logged and no box opens.
void BlockVisitorByIPAction::onTriggered()
{
    const Room* r = room();
    if (r == nullptr) {
        qCritical() << "Room not found";
        return;
    }
    const RoomTalker talker = r->visitorTalker();
    if (talker.isNull()) {
        qCritical() << "Talker not found";
        return;
    }
    const QString ipAddress = ipAddressOf(talker.talkerDetails());
    if (ipAddress.isEmpty()) {
        qCritical() << "IP address not found";
        return;
    }
    // Copied into locals and captured by value, so the function that makes the box does not need
    // this action to be alive.
    ViewContext* context = viewContext();
    const qint64 id = roomId();
    ToolWidget::popup(
        [context, id, ipAddress] { return new BlockVisitorByIPConfirmationMessageBox(context, id, ipAddress); },
        context->mainWindowWidget(), confirmationKey(context, id), confirmationOptions());
}

// The address is fixed when the box is made: m_ipAddress is what gets blocked, even if the
// visitor's details change while the box is open.
BlockVisitorByIPConfirmationMessageBox::BlockVisitorByIPConfirmationMessageBox(ViewContext* viewContext,
                                                                               qint64 roomId,
                                                                               const QString& ipAddress)
    : MMessageBox(viewContext->mainWindowWidget())
    , m_viewContext(viewContext)
    , m_roomId(roomId)
    , m_ipAddress(ipAddress)
    , m_commentField(nullptr)
{
    setWindowTitle(RoomActionsPhrases::blockThisVisitorsIpAddress());
    const DpiInfo dpi(this);

    auto* content = new QWidget();
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->setSpacing(dpi.scaledY(16));

    auto* addressRow = new QHBoxLayout();
    addressRow->setContentsMargins(0, 0, 0, 0);
    addressRow->setAlignment(Qt::AlignLeft);
    addressRow->addWidget(new MLabel(RoomActionsPhrases::ipAddressLabel(), content));
    // MLabel draws plain text: the address is shown as it came.
    auto* addressLabel = new MLabel(ipAddress, content);
    addressLabel->setObjectName(QStringLiteral("ipAddressLabel"));
    addressRow->addWidget(addressLabel);
    contentLayout->addLayout(addressRow);

    auto* commentRow = new QHBoxLayout();
    commentRow->setContentsMargins(0, 0, 0, 0);
    commentRow->setAlignment(Qt::AlignLeft);
    commentRow->addWidget(new MLabel(RoomActionsPhrases::commentLabel(), content));
    m_commentField = new MLineEdit(content);
    m_commentField->setMinimumWidth(dpi.scaledX(250));
    commentRow->addWidget(m_commentField);
    contentLayout->addLayout(commentRow);

    setWidgets({content});

    auto* block = new MButton(RoomActionsPhrases::block(), this);
    auto* cancel = new MButton(CommonPhrases::cancel(), this);
    for (MButton* button : {block, cancel})
        button->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setButtons({block, cancel});
    connect(block, &QAbstractButton::clicked, this, &BlockVisitorByIPConfirmationMessageBox::onBlockButtonClicked);
    // deleteLater() waits for the event loop, so the button is not destroyed inside its own
    // clicked signal.
    connect(cancel, &QAbstractButton::clicked, this, &QObject::deleteLater);

    connect(RoomActionModelEvents::of(viewContext->model()), &RoomActionModelEvents::myPermissionsChanged, this,
            [this] { adjust(); });
    adjust();
}

// Qt disables child widgets along with their parent, so losing the permission while the box is
// open also turns off the comment field and the buttons.
void BlockVisitorByIPConfirmationMessageBox::adjust()
{
    setEnabled(m_viewContext->model()->myOperatorPermissions()->canBlockVisitors());
}

// The room is left first, then the job starts with the stored address and the comment as typed.
// The box goes last, as its fields are still read here.
void BlockVisitorByIPConfirmationMessageBox::onBlockButtonClicked()
{
    if (m_viewContext.isNull()) {
        qCritical() << "m_viewContext == nullptr";
        deleteLater();
        return;
    }
    Controller* controller = m_viewContext->controller();
    controller->leaveRoom(m_roomId);
    ControllerAsyncJob* job = controller->addAccessRestrictionsIpAddress(m_ipAddress, m_commentField->text());
    // Over the main window: the box's own pane goes with the box.
    QWidget* window = m_viewContext->mainWindowWidget();
    OverlayWidget::showOverlay(new BlockVisitorByIPProcessWidget(job, window), window);
    deleteLater();
}

BlockVisitorByIPProcessWidget::BlockVisitorByIPProcessWidget(ControllerAsyncJob* job, QWidget* parent)
    : MMessageBox(parent)
    , m_job(job)
{
    // The widget becomes the job's owner, so the job is destroyed together with it.
    job->setParent(this);
    connect(job, &ControllerAsyncJob::finished, this, &BlockVisitorByIPProcessWidget::adjust);
    // The job may have finished before the connection was made; reading its status now covers that
    // case.
    adjust();
}

// Proposes a width of 250, scaled for the screen, with the base class's height, and leaves the
// final size to MessageBoxSizing.
QSize BlockVisitorByIPProcessWidget::sizeHint() const
{
    return MessageBoxSizing::sizeHint(this, QSize(DpiInfo(this).scaledX(250), MMessageBox::sizeHint().height()));
}

void BlockVisitorByIPProcessWidget::adjust()
{
    switch (m_job->status()) {
    case ControllerAsyncJob::Running:
        setText(MMessageBox::toHtml(RoomActionsPhrases::blockingVisitorByIp()));
        // There is nothing to click while the job runs; a close button comes only with a failure.
        setButtons({});
        break;
    case ControllerAsyncJob::Succeeded:
        deleteLater();
        break;
    // A status other than Running or Succeeded counts as a failure.
    default: {
        // The error text comes from the web API: shown as plain text.
        setText(MMessageBox::toHtml(RoomActionsPhrases::errorPrefix() + m_job->errorString()));
        auto* close = new MButton(CommonPhrases::close(), this);
        connect(close, &QAbstractButton::clicked, this, &QObject::deleteLater);
        setButtons({close});
        break;
    }
    }
    // New text and buttons change the size needed, so the layout is brought up to date before the
    // parent is told to ask for the size hint again.
    if (QLayout* l = layout())
        l->activate();
    updateGeometry();
}

} // namespace room_actions_impl
