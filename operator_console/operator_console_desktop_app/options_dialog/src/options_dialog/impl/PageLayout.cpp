/*
 * Builds the common column, group boxes, titles and warning texts that the options pages are put
 * together from. The functions keep no state; what they create belongs to the page or parent
 * passed in.
 */
#include "options_dialog/impl/PageLayout.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_widgets_middle/mgroup_box/MGroupBox.h"

#include <QLabel>
#include <QVBoxLayout>

namespace options_dialog_impl {

QVBoxLayout* PageLayout::create(QWidget* page)
{
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(DpiInfo(page).scaledY(10));
    return layout;
}

MGroupBox* PageLayout::createGroupBox(const QString& title, QWidget* parent, const QList<QObject*>& items)
{
    auto* box = new MGroupBox(title, parent);
    auto* layout = new QVBoxLayout(box);
    // The list order is the order from top to bottom. An entry that is neither a widget nor a
    // layout, a null pointer included, is skipped.
    for (QObject* item : items) {
        if (auto* widget = qobject_cast<QWidget*>(item)) {
            widget->setParent(box);
            layout->addWidget(widget);
        } else if (auto* inner = qobject_cast<QLayout*>(item)) {
            layout->addLayout(inner);
        }
    }
    return box;
}

QString PageLayout::paddedTitle(const QString& title)
{
    return QLatin1Char(' ') + title + QLatin1Char(' ');
}

void PageLayout::showWarning(QLabel* label, const QString& message)
{
    if (message.isEmpty()) {
        label->hide();
        label->clear();
        return;
    }
    // Escaping keeps markup characters in the message literal: "a<b" is shown as typed instead of
    // opening a tag.
    label->setText(QStringLiteral("<span style=\"color: red;\">") + message.toHtmlEscaped() + QStringLiteral("</span>"));
    label->show();
}

} // namespace options_dialog_impl
