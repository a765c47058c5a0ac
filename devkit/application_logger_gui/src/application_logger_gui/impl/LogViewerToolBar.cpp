/*
 * Forwards button clicks to the viewer and mirrors its running state in the start/stop button. The
 * click handlers do not touch the icon: the viewer changes its state, emits isRunningChanged(),
 * and updateStartStopButton() reads the state back.
 */
#include "application_logger_gui/impl/LogViewerToolBar.h"

#include "qtaux_gui/DpiInfo.h"
#include "qtaux_glyphs/Glyphs.h"
#include "application_logger_gui/LogViewerWidget.h"
#include "qtaux_core/internationalization/CommonPhrases.h"
#include "qtaux_widgets_base/mbutton/MButton.h"
#include "qtaux_widgets_base/mbutton/MButtonStyleLight.h"

#include <QHBoxLayout>

LogViewerToolBar::LogViewerToolBar(LogViewerWidget* viewer)
    : QWidget(viewer)
    , m_viewer(viewer)
    , m_startStopButton(new MButton(this))
    , m_clearButton(new MButton(Glyphs::broom(), this))
    , m_crashReportsButton(new MButton(Glyphs::crashReport(), this))
    , m_logFilesButton(new MButton(Glyphs::log(), this))
    , m_copyButton(new MButton(Glyphs::copyText(), this))
{
    m_clearButton->setToolTip(CommonPhrases::clear());
    m_logFilesButton->setToolTip(QStringLiteral("Log Files"));
    m_crashReportsButton->setToolTip(QStringLiteral("Crash Reports"));
    m_copyButton->setToolTip(QStringLiteral("Copy as text"));
    // Styles the five buttons in one go, so it must run after they are created. The search is
    // limited to direct children.
    for (MButton* button : findChildren<MButton*>(QString(), Qt::FindDirectChildrenOnly))
        button->setButtonStyle(MButtonStyleLight::instance());

    // Following the signal and not the click keeps the button right when showLogFiles() or
    // showLastCrashReport() stops the viewer.
    connect(m_viewer, &LogViewerWidget::isRunningChanged, this, [this] { updateStartStopButton(); });
    connect(m_startStopButton, &MButton::clicked, this, [this] { m_viewer->setRunning(!m_viewer->isRunning()); });
    connect(m_clearButton, &MButton::clicked, this, [this] { m_viewer->clear(); });
    connect(m_logFilesButton, &MButton::clicked, this, [this] { m_viewer->showLogFiles(); });
    connect(m_crashReportsButton, &MButton::clicked, this, [this] { m_viewer->showLastCrashReport(); });
    connect(m_copyButton, &MButton::clicked, this, [this] { m_viewer->copyAsText(); });

    auto* layout = new QHBoxLayout(this);
    const DpiInfo dpiInfo(this);
    layout->setContentsMargins(dpiInfo.scaled(QMargins(2, 2, 2, 2)));
    layout->setSpacing(dpiInfo.unscaledX(4));
    layout->addWidget(m_startStopButton);
    layout->addWidget(m_clearButton);
    layout->addWidget(m_logFilesButton);
    layout->addWidget(m_crashReportsButton);
    layout->addWidget(m_copyButton);
    layout->addStretch(0);

    // The viewer is still being constructed here and reports false, so the start icon is set
    // first. The setRunning(true) at the end of its constructor then switches the button to pause.
    updateStartStopButton();
}

void LogViewerToolBar::updateStartStopButton()
{
    if (m_viewer->isRunning()) {
        m_startStopButton->setToolTip(CommonPhrases::stop());
        m_startStopButton->setIcon(Glyphs::circlePause());
    } else {
        m_startStopButton->setToolTip(CommonPhrases::start());
        m_startStopButton->setIcon(Glyphs::circleStart());
    }
}
