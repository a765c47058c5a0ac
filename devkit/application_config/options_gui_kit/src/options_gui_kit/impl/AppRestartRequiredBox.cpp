/*
 * Shows the restart text in a notice box and clears the application-wide restart flag when the box
 * is destroyed.
 */
#include "options_gui_kit/impl/AppRestartRequiredBox.h"

#include "application_config_core/ApplicationConfig.h"
#include "qtaux_core/internationalization/Tr.h"

namespace options_widget_impl {

// noticeText() is static, so it can be called here before the base class is constructed.
AppRestartRequiredBox::AppRestartRequiredBox(QWidget* parent)
    : OptionsNoticeBox(noticeText(), parent)
{
}

AppRestartRequiredBox::~AppRestartRequiredBox()
{
    // Placed in the destructor so that the flag is cleared also when the box goes away with its
    // parent instead of through its button.
    ApplicationConfig::global()->setAppRestartRequired(false);
}

QString AppRestartRequiredBox::noticeText()
{
    // The table is built once, at the first call, and kept for later ones; text() is asked anew
    // each time.
    static const Tr tr({
        {Tr::German, "Ein Neustart der Anwendung ist erforderlich, damit die Änderung wirksam wird"},
        {Tr::English, "Application restart is required to take effect"},
        {Tr::Spanish, "Es necesario reiniciar la aplicación para que el cambio surta efecto"},
        {Tr::French, "Un redémarrage de l'application est nécessaire pour que la modification prenne effet"},
        {Tr::Hungarian, "A módosítás érvénybe lépéséhez újra kell indítani az alkalmazást"},
        {Tr::Romanian, "Este necesară repornirea aplicației pentru ca modificarea să intre în vigoare"},
        {Tr::Russian, "Чтобы изменения вступили в силу, требуется перезапуск приложения"},
        {Tr::Turkish, "Değişikliğin etkili olması için uygulamanın yeniden başlatılması gerekiyor"},
        {Tr::Ukrainian, "Щоб зміни набули чинності, потрібно перезапустити програму"},
        {Tr::Vietnamese, "Cần khởi động lại ứng dụng để thay đổi có hiệu lực"},
        {Tr::Chinese, "需要重新启动应用程序才能生效"},
    });
    return tr.text();
}

} // namespace options_widget_impl
