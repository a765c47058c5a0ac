/*
 * Asks before all rooms are closed and, on Yes, tells the view context to leave them. Either
 * button ends with deleteLater(), so the box is used once and disposes of itself. The context is
 * held weakly, because it may be destroyed while the question is still open.
 */
#include "room_tab_pane/impl/LeaveAllRoomsConfirmationMessageBox.h"

#include "view_context/ViewContext.h"

#include "qtaux_widgets_base/mbutton/MButton.h"

#include "qtaux_gui/DpiInfo.h"

#include <QDebug>
#include <QTimer>

#include <algorithm>

namespace room_tab_pane_impl {

LeaveAllRoomsConfirmationMessageBox::LeaveAllRoomsConfirmationMessageBox(ViewContext* viewContext, QWidget* parent)
    : MMessageBox(parent)
    , m_viewContext(viewContext)
{
    const QString question = QStringLiteral("Are you sure you want to close all rooms?");
    setWindowTitle(question);
    setText(MMessageBox::toHtml(question));
    auto* yes = new MButton(QStringLiteral("Yes"), this);
    auto* no = new MButton(QStringLiteral("No"), this);
    // The order matters: yesButton() and noButton() in the header pick these by index 0 and 1.
    setButtons({yes, no});
    setMinimumWidth(DpiInfo(this).scaledX(320));
    connect(yes, &QAbstractButton::clicked, this, &LeaveAllRoomsConfirmationMessageBox::onYesClicked);
    connect(no, &QAbstractButton::clicked, this, &QObject::deleteLater);
    // Focus is set from the event loop, once construction is over. The button is the timer's
    // context, so nothing runs if it is destroyed before that.
    QTimer::singleShot(0, yes, [yes] { yes->setFocus(); });
}

QSize LeaveAllRoomsConfirmationMessageBox::sizeHint() const
{
    // The pane that shows the box sizes it by its hint: never narrower than
    // its minimum width, and as tall as its text is at that width.
    const QSize hint = MMessageBox::sizeHint().expandedTo(minimumSize());
    // At a minimum width of 320, a base hint of 280 by 90 becomes 320 wide; if the text needs a
    // height of 110 at that width, the result is 320 by 110.
    return hasHeightForWidth() ? QSize(hint.width(), std::max(hint.height(), heightForWidth(hint.width()))) : hint;
}

void LeaveAllRoomsConfirmationMessageBox::onYesClicked()
{
    if (m_viewContext.isNull())
        qCritical() << "m_viewContext == nullptr";
    else
        m_viewContext->leaveAllRooms();
    // Deferred because this slot runs inside the click signal of a child button, which a direct
    // delete would destroy in mid-call.
    deleteLater();
}

} // namespace room_tab_pane_impl
