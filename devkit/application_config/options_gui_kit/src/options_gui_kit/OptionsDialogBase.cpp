#include "options_gui_kit/OptionsDialogBase.h"

#include "options_gui_kit/OptionsWidget.h"

#include "widget_util/WidgetUtil.h"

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
        connect(widget, &QObject::destroyed, this, &QWidget::close);
        widget->installEventFilter(this);
    }
    setWindowTitle(m_optionsWidgetOrNullptr->windowTitle());
    if (!optionsPageName.isEmpty())
        m_optionsWidgetOrNullptr->setCurrentPage(optionsPageName);
    if (QWidget* active = QApplication::activeWindow())
        WidgetUtil::centerOnWidget(this, active);
    WidgetUtil::showAndActivate(this);
}

bool OptionsDialogBase::eventFilter(QObject* watched, QEvent* event)
{
    Q_ASSERT(watched == m_optionsWidgetOrNullptr);
    if (event->type() == QEvent::WindowTitleChange)
        setWindowTitle(m_optionsWidgetOrNullptr->windowTitle());
    return QDialog::eventFilter(watched, event);
}

void OptionsDialogBase::closeEvent(QCloseEvent* event)
{
    QDialog::closeEvent(event);
    if (m_optionsWidgetOrNullptr)
        m_optionsWidgetOrNullptr->close();
}
