/*
 * Loads the main window's images and installs Qt's own translation, all in the constructor behind
 * instance(). The first call to instance() does the work and later calls return the same object.
 * The resources are registered before any path under prefix() is read.
 */
#include "main_window/impl/MainWindowResources.h"

#include "config/CommonConfig.h"
#include "config/Config.h"
#include "qtaux_core/internationalization/Tr.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>

// At global scope: Q_INIT_RESOURCE cannot be used inside a namespace.
static void main_window_registerResources()
{
    Q_INIT_RESOURCE(main_window);
}

namespace main_window_impl {

const MainWindowResources& MainWindowResources::instance()
{
    static const MainWindowResources resources;
    return resources;
}

const QString& MainWindowResources::prefix()
{
    static const QString prefix = QStringLiteral(":/main_window/");
    return prefix;
}

QString MainWindowResources::qtTranslationPath(const QString& languageCode)
{
    // Qt publishes its Chinese texts as the simplified-Chinese catalogue.
    const QString code = languageCode == QLatin1String("zh") ? QStringLiteral("zh_CN") : languageCode;
    // For example, "zh" gives ":/main_window/qtbase_zh_CN.qm", while "de" passes through and gives
    // ":/main_window/qtbase_de.qm".
    return prefix() + QStringLiteral("qtbase_%1.qm").arg(code);
}

MainWindowResources::MainWindowResources()
{
    main_window_registerResources();
    m_aboutDialogHeader.load(prefix() + QStringLiteral("about-dialog-header.svg"));
    m_mainWindowIcon.load(prefix() + QStringLiteral("main-window-icon.svg"));

    const Tr::LanguageId language = CommonConfig::getFrom(Config::instance()).displayLanguage();
    const QString path = qtTranslationPath(Tr::toLanguageCode(language));
    // A language without a catalogue is no error: nothing is installed and the program goes on.
    // The language is read just once, so a later change of it does not reach Qt's texts here.
    if (QFile::exists(path)) {
        // Lives as long as the program: the translation stays installed.
        auto* translator = new QTranslator(QCoreApplication::instance());
        if (translator->load(path, QString(), QString(), QString()))
            QCoreApplication::installTranslator(translator);
        else
            delete translator;
    }
}

} // namespace main_window_impl
