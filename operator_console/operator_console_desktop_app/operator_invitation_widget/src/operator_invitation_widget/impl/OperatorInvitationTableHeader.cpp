/*
 * Sets up a horizontal header whose sections take clicks but cannot be dragged, and derives
 * section widths from the titles, the style's header metrics and the DPI scale.
 */
#include "operator_invitation_widget/impl/OperatorInvitationTableHeader.h"

#include "qtaux_gui/DpiInfo.h"

#include <QDebug>
#include <QStyleOptionHeader>
#include <QTableView>

namespace operator_invitation_widget_impl {

OperatorInvitationTableHeader::OperatorInvitationTableHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent)
{
    setSectionsClickable(true);
    setSectionsMovable(false);
    setHighlightSections(false);
}

void OperatorInvitationTableHeader::resizeSectionsToFit()
{
    if (qobject_cast<QTableView*>(parent()) == nullptr) {
        qCritical() << "Parent is not of QTableView type";
        return;
    }
    const DpiInfo dpi(this);
    const int baseWidth = dpi.scaledX(10);
    setMinimumSectionSize(dpi.scaledX(40));
    // Without a model there are no titles to measure, so just the minimum section size has been
    // set by now.
    if (model() == nullptr)
        return;
    for (int section = 0; section < model()->columnCount(); ++section) {
        const QString text = model()->headerData(section, Qt::Horizontal, Qt::DisplayRole).toString();
        QStyleOptionHeader option;
        initStyleOption(&option);
        option.section = section;
        // Room beside the title for the style's margin and sort mark, so the mark does not cover
        // the text.
        const int extra = baseWidth + style()->pixelMetric(QStyle::PM_HeaderMargin, &option, this)
            + style()->pixelMetric(QStyle::PM_HeaderMarkSize, &option, this);
        // An untitled section has no text to measure and gets a fixed scaled width.
        resizeSection(section, text.isEmpty() ? dpi.scaledX(80) : fontMetrics().horizontalAdvance(text) + extra);
    }
}

} // namespace operator_invitation_widget_impl
