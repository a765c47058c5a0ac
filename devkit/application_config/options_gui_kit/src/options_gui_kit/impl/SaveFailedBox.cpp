/*
 * Supplies the translated text for a notice about a failed save, while OptionsNoticeBox provides
 * the box itself. OptionsWidgetImpl::save opens it at most once per save, and the OK button then
 * waits for its destruction before closing the options.
 */
#include "options_gui_kit/impl/SaveFailedBox.h"

#include "qtaux_core/internationalization/Tr.h"

namespace options_widget_impl {

// The text function is static, so it can be called here before the base class is constructed.
SaveFailedBox::SaveFailedBox(QWidget* parent)
    : OptionsNoticeBox(noticeText(), parent)
{
}

QString SaveFailedBox::noticeText()
{
    // Built on the first call and kept. Adjacent literals are joined by the compiler, so the space
    // before each break keeps the words apart.
    static const Tr tr({
        {Tr::German, "Die Einstellungen konnten nicht gespeichert werden. Die Änderungen gelten bis zum Ende des "
                     "Programms"},
        {Tr::English, "The settings could not be saved. The changes stay in effect until the program ends"},
        {Tr::Spanish, "No se pudo guardar la configuración. Los cambios siguen vigentes hasta que se cierre el "
                      "programa"},
        {Tr::French, "Les paramètres n'ont pas pu être enregistrés. Les modifications restent en vigueur jusqu'à la "
                     "fermeture du programme"},
        {Tr::Hungarian, "A beállításokat nem sikerült menteni. A módosítások a program bezárásáig érvényesek"},
        {Tr::Romanian, "Setările nu au putut fi salvate. Modificările rămân în vigoare până la închiderea "
                       "programului"},
        {Tr::Russian, "Не удалось сохранить настройки. Изменения действуют до завершения программы"},
        {Tr::Turkish, "Ayarlar kaydedilemedi. Değişiklikler program kapanana kadar geçerli kalır"},
        {Tr::Ukrainian, "Не вдалося зберегти налаштування. Зміни діють до завершення програми"},
        {Tr::Vietnamese, "Không thể lưu cài đặt. Các thay đổi có hiệu lực cho đến khi chương trình đóng"},
        {Tr::Chinese, "无法保存设置。更改在程序结束前仍然有效"},
    });
    return tr.text();
}

} // namespace options_widget_impl
