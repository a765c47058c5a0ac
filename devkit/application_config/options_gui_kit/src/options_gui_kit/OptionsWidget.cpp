/*
 * Forwards the public calls to an implementation widget that fills it, and ties the two lifetimes
 * together. The implementation is held through a guarded pointer, so once it is destroyed the
 * queries return null, empty or false and the setters do nothing. A close request passes through
 * the implementation first, which can refuse it.
 */
#include "options_gui_kit/OptionsWidget.h"

#include "options_gui_kit/impl/OptionsPageView.h"
#include "options_gui_kit/impl/OptionsWidgetImpl.h"

#include "qtaux_widgets_base/common/MPaletteWatcher.h"

#include <QCloseEvent>
#include <QHBoxLayout>

OptionsWidget::OptionsWidget(Profile* profile, QWidget* parent)
    : QWidget(parent)
{
    m_impl = new options_widget_impl::OptionsWidgetImpl(profile, this);
    new MPaletteWatcher(this);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_impl);
    // Closing the implementation deletes it, and the destroyed connection below then deletes this
    // widget as well.
    m_impl->setAttribute(Qt::WA_DeleteOnClose);
    connect(m_impl, &QWidget::windowTitleChanged, this, &QWidget::setWindowTitle);
    // The connection above carries later changes only, so a title set during construction is
    // copied once.
    setWindowTitle(m_impl->windowTitle());
    connect(m_impl, &QObject::destroyed, this, &QObject::deleteLater);
}

OptionsWidget::~OptionsWidget() = default;

void OptionsWidget::addPage(OptionsPage* page)
{
    if (m_impl)
        m_impl->addOptionsPage(page);
}

void OptionsWidget::setCurrentPage(const QString& optionsPageName)
{
    if (m_impl)
        m_impl->setCurrentPage(optionsPageName);
}

QList<OptionsPage*> OptionsWidget::pages() const
{
    return m_impl ? m_impl->pageView()->optionsPages() : QList<OptionsPage*>();
}

OptionsPage* OptionsWidget::currentPage() const
{
    return m_impl ? m_impl->pageView()->currentOptionsPage() : nullptr;
}

Profile* OptionsWidget::profile() const
{
    return m_impl ? m_impl->profile() : nullptr;
}

bool OptionsWidget::isApplyImmediately() const
{
    return m_impl && m_impl->isApplyImmediately();
}

void OptionsWidget::addTitle(const QString& title)
{
    if (m_impl)
        m_impl->addTitle(title);
}

options_widget_impl::OptionsWidgetImpl* OptionsWidget::impl() const
{
    return m_impl;
}

QSize OptionsWidget::minimumSizeHint() const
{
    return m_impl ? m_impl->minimumSizeHint() : QSize();
}

void OptionsWidget::closeEvent(QCloseEvent* event)
{
    // With no implementation left there is nothing to ask, and the close goes through.
    if (m_impl && !m_impl->closeOrAsk()) {
        event->ignore();
        return;
    }
    // Deferred, because the widget is still handling its own event.
    deleteLater();
    event->accept();
}
