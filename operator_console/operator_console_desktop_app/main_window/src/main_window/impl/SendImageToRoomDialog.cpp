/*
 * Shows a preview of an image and lets the operator send it to one chat, copy it or close the
 * dialog. The chat is kept by its id and looked up at each use, so a room that has gone is noticed
 * instead of being reached through a stale pointer. Sending writes a PNG file to the program's
 * temporary folder and passes its path to the files transfer dialog. Meanwhile, changes in the
 * operator's relation to the room switch the send button on or off.
 */
#include "main_window/impl/SendImageToRoomDialog.h"

#include "main_window/impl/MainWindowImpl.h"
#include "main_window/impl/MainWindowPhrases.h"

#include "app_dirs/AppDirs.h"
#include "central_widget/CentralWidget.h"
#include "files_transfer_dialog/FilesTransferDialog.h"
#include "top_splitter/TopSplitter.h"
#include "view_context/ViewContext.h"

#include "model_core/Model.h"
#include "model_core/ModelUtil.h"
#include "model_core/Room.h"
#include "model_core/RoomPool.h"
#include "model_core/model_events/ModelEvent.h"
#include "model_core/model_events/RoomModelEvents.h"

#include "qtaux_widgets_base/common/PaletteMessageBox.h"
#include "qtaux_widgets_base/mbutton/MButton.h"

#include "qtaux_gui/DpiInfo.h"

#include "qtaux_core/misc/FileUtil.h"

#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QDebug>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPixmap>
#include <QRandomGenerator>
#include <QTimer>
#include <QVBoxLayout>

namespace main_window_impl {

SendImageToRoomDialog::SendImageToRoomDialog(qint64 roomId, const QImage& image, MainWindowImpl* mainWindow)
    : QWidget(mainWindow)
    , m_mainWindow(mainWindow)
    , m_viewContext(mainWindow->viewContext())
    , m_centralWidget(dynamic_cast<CentralWidget*>(mainWindow->centralWidget()))
    , m_roomId(roomId)
    , m_image(image)
{
    // Closing also deletes the dialog, so whoever opens it must not keep using a plain pointer
    // afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(MainWindowPhrases::sendScreenshotToCurrentChatRoom());
    m_sendButton = new MButton(MainWindowPhrases::send(), this);
    m_copyButton = new MButton(MainWindowPhrases::copyToClipboard(), this);
    m_closeButton = new MButton(MainWindowPhrases::close(), this);

    connect(m_sendButton, &QAbstractButton::clicked, this, [this] { onSendButtonClicked(); });
    connect(m_copyButton, &QAbstractButton::clicked, this,
            [this] { QApplication::clipboard()->setImage(m_image, QClipboard::Clipboard); });
    connect(m_closeButton, &QAbstractButton::clicked, this, &QWidget::close);
    m_viewContext->model()->connectRoomEvents(m_roomId, this, [this](const ModelEvent& event) {
        if (event.type() == ModelEventType::RoomRelationTypeChangedModelEvent
            && static_cast<const RoomRelationTypeChangedModelEvent&>(event).roomId() == m_roomId)
            adjust();
    });

    const DpiInfo dpi(this);
    const int m = dpi.scaledX(12);
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(m);
    auto* previewRow = new QHBoxLayout;
    previewRow->setContentsMargins(0, 0, 0, 0);
    previewRow->setSpacing(0);
    previewRow->setAlignment(Qt::AlignCenter);
    layout->addLayout(previewRow);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->setSpacing(m);
    buttonRow->addWidget(m_sendButton);
    buttonRow->addWidget(m_copyButton);
    buttonRow->addWidget(m_closeButton);
    layout->addLayout(buttonRow);

    auto* preview = new QLabel(this);
    // Only the preview is scaled; sending and copying use the full m_image. The ratio is kept, so
    // at 100 % scaling a 1920x1080 image is shown as 320x180, and an image smaller than the frame
    // is enlarged.
    preview->setPixmap(QPixmap::fromImage(
        m_image.scaled(dpi.scaled(QSize(320, 200)), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    previewRow->addWidget(preview);

    // Sets the send button's first state, since the connection above reports only later changes.
    adjust();
}

void SendImageToRoomDialog::adjust()
{
    if (m_viewContext.isNull())
        return;
    const Room* room = m_viewContext->model()->roomPool()->roomByRoomId(m_roomId);
    if (room == nullptr) {
        qCritical().noquote() << ModelUtil::roomNotFoundText(m_roomId);
        return;
    }
    // Sending is offered only while the operator is a talker in the room; copying and closing stay
    // available either way.
    m_sendButton->setEnabled(room->relationType() == RoomRelationType::Talker);
}

void SendImageToRoomDialog::onSendButtonClicked()
{
    if (m_viewContext.isNull() || m_mainWindow.isNull()) {
        qCritical() << "m_viewContext == nullptr || m_mainWindow == nullptr";
        return;
    }
    const Room* room = m_viewContext->model()->roomPool()->roomByRoomId(m_roomId);
    if (room == nullptr) {
        qCritical() << "room == nullptr";
        return;
    }
    // The dialog stays open after this refusal, so the image is still there to send once the
    // visitor has been invited.
    if (room->isProactive()) {
        PaletteMessageBox::exec(QMessageBox::Critical, MainWindowPhrases::cannotTransferFile(),
                                MainWindowPhrases::cannotTransferFileInviteVisitorFirst(), this);
        return;
    }
    // The program's own folder, private to the operator's user.
    const QString folder = AppDirs::instance().tempDir();
    // A random 64-bit number in hexadecimal names the file, so a second screenshot does not
    // overwrite one that may still be uploading.
    const QString path =
        folder + QLatin1Char('/') + QString::number(QRandomGenerator::global()->generate64(), 16) + QStringLiteral(".png");
    // Encoded first and put in place whole: a write cut short (a full disk)
    // leaves no part of an image to be uploaded.
    QByteArray png;
    QBuffer buffer(&png);
    QString error;
    // The steps stop at the first failure, so nothing is written unless the encoding succeeded.
    // The dialog then stays open and the operator can try again or copy the image instead.
    if (!buffer.open(QIODevice::WriteOnly) || !m_image.save(&buffer, "png", -1)
        || !FileUtil::replaceAll(path, png, &error)) {
        qCritical().noquote() << "Cannot save file:" << path << error;
        return;
    }
    m_mainWindow->filesTransferDialog()->sendFilesToRoom(room->roomId(), QStringList{path}, true);
    // Closing comes last and only on success; it hides the dialog, which moves the focus in
    // hideEvent().
    close();
}

void SendImageToRoomDialog::showEvent(QShowEvent* event)
{
    // The focus is set on the next turn of the event loop, after the show event has been handled.
    // With the button as the timer's context, the call is dropped if the button is destroyed
    // before then.
    QTimer::singleShot(0, m_sendButton, [button = m_sendButton] { button->setFocus(); });
    QWidget::showEvent(event);
}

void SendImageToRoomDialog::hideEvent(QHideEvent* event)
{
    // The window deletes its central widget first when it is taken apart, so
    // a dialog hidden on the window's way out finds it gone.
    if (m_centralWidget)
        m_centralWidget->topSplitter()->focusCurrentInputPane();
    QWidget::hideEvent(event);
}

} // namespace main_window_impl
