#include "error_report/impl/CrashReportDialogImpl.h"

#include "qtaux_gui/DpiInfo.h"
#include "error_report/impl/ErrorReportPhrases.h"
#include "qtaux_gui/MPalette.h"
#include "qtaux_widgets_base/common/MPaletteWatcher.h"
#include "error_report/impl/ErrorReportEditWidget.h"
#include "qtaux_widgets_base/widget_util/WidgetUtil.h"

#include <QCoreApplication>
#include <QVBoxLayout>

namespace error_report_impl {

CrashReportDialogImpl::CrashReportDialogImpl(const QString& text, QWidget* parent)
    : CrashReportDialog(parent)
    , m_editWidget(nullptr)
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                   | Qt::WindowCloseButtonHint);
    setWindowTitle(ErrorReportPhrases::fatalError() + QLatin1String(" - ") + QCoreApplication::applicationName());
    // Without a parent this is the process-wide default palette, whatever a
    // main window shows.
    new MPaletteWatcher(MPalette::fromObject(parent), this);
    m_editWidget = new ErrorReportEditWidget(text, this);
    m_editWidget->setHeaderVisible(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_editWidget);
    // The layout alone would let the window shrink to its contents' minimum;
    // on a small screen the window still fits, its buttons in reach.
    setMinimumSize(minimumSizeHint());
    WidgetUtil::fitIntoAvailableScreenArea(this);
}

QSize CrashReportDialogImpl::sizeHint() const
{
    return DpiInfo(this).scaled(QSize(550, 640));
}

QSize CrashReportDialogImpl::minimumSizeHint() const
{
    return sizeHint();
}

} // namespace error_report_impl
