#include "options_gui_kit/OptionsDialogBase.h"

#include "options_gui_kit/OptionsWidget.h"

#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QApplication>
#include <QCloseEvent>
#include <QVBoxLayout>

OptionsDialogBase::OptionsDialogBase()
    : QDialog(nullptr, WidgetUtil::dialogWindowFlags())
{
    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
}

OptionsWidget* OptionsDialogBase::optionsWidget() const
{
    return m_optionsWidgetOrNullptr;
}

void OptionsDialogBase::popup(Profile* profile, const QString& optionsPageName)
{
    if (m_optionsWidgetOrNullptr.isNull()) {
        OptionsWidget* widget = createOptionsWidget(profile);
        m_optionsWidgetOrNullptr = widget;
        layout()->addWidget(widget);
        resize(widget->sizeHint());
        widget->setAttribute(Qt::WA_DeleteOnClose);
        connect(widget, &QObject::destroyed, this, &OptionsDialogBase::onOptionsWidgetDestroyed);
        widget->installEventFilter(this);
    }
    setWindowTitle(m_optionsWidgetOrNullptr->windowTitle());
    if (!optionsPageName.isEmpty())
        m_optionsWidgetOrNullptr->setCurrentPage(optionsPageName);
    if (QWidget* active = QApplication::activeWindow())
        WidgetUtil::centerOnWidget(this, active);
    WidgetUtil::showAndActivate(this);
}

OptionsDialogBase::~OptionsDialogBase()
{
    // The widget goes with the dialog: it no longer closes what is already
    // being destroyed.
    if (!m_optionsWidgetOrNullptr.isNull())
        disconnect(m_optionsWidgetOrNullptr.data(), &QObject::destroyed, this, nullptr);
}

bool OptionsDialogBase::eventFilter(QObject* watched, QEvent* event)
{
    // The widget still sends events while it is destroyed; only its title
    // changes are looked at.
    if (event->type() == QEvent::WindowTitleChange) {
        Q_ASSERT(watched == m_optionsWidgetOrNullptr);
        setWindowTitle(m_optionsWidgetOrNullptr->windowTitle());
    }
    return QDialog::eventFilter(watched, event);
}

void OptionsDialogBase::onOptionsWidgetDestroyed()
{
    // The guard would still hold the widget until its last base is gone.
    m_optionsWidgetOrNullptr.clear();
    close();
}

void OptionsDialogBase::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    if (m_optionsWidgetOrNullptr)
        m_optionsWidgetOrNullptr->close();
}
