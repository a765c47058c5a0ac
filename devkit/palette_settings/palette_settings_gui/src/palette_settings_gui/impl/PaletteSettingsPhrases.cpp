#include "palette_settings_gui/impl/PaletteSettingsPhrases.h"

#include "internationalization/Tr.h"

namespace palette_settings_impl {

QString PaletteSettingsPhrases::palette()
{
    static const Tr tr({
        {Tr::German, "Farbschema"},
        {Tr::English, "Palette"},
        {Tr::Spanish, "Paleta"},
        {Tr::French, "Palette"},
        {Tr::Hungarian, "Paletta"},
        {Tr::Romanian, "Paletă"},
        {Tr::Russian, "Палитра"},
        {Tr::Turkish, "Palet"},
        {Tr::Ukrainian, "Палітра"},
        {Tr::Vietnamese, "Bảng màu"},
        {Tr::Chinese, "调色板"},
    });
    return tr.text();
}

QString PaletteSettingsPhrases::displayMode()
{
    static const Tr tr({
        {Tr::German, "Anzeigemodus"},
        {Tr::English, "Display Mode"},
        {Tr::Spanish, "Modo de visualización"},
        {Tr::French, "Mode d'affichage"},
        {Tr::Hungarian, "Megjelenítési mód"},
        {Tr::Romanian, "Mod de afișare"},
        {Tr::Russian, "Режим отображения"},
        {Tr::Turkish, "Görüntü modu"},
        {Tr::Ukrainian, "Режим відображення"},
        {Tr::Vietnamese, "Chế độ hiển thị"},
        {Tr::Chinese, "显示模式"},
    });
    return tr.text();
}

QString PaletteSettingsPhrases::light()
{
    static const Tr tr({
        {Tr::German, "Hell"},
        {Tr::English, "Light"},
        {Tr::Spanish, "Claro"},
        {Tr::French, "Clair"},
        {Tr::Hungarian, "Világos"},
        {Tr::Romanian, "Luminos"},
        {Tr::Russian, "Светлый"},
        {Tr::Turkish, "Açık"},
        {Tr::Ukrainian, "Світлий"},
        {Tr::Vietnamese, "Sáng"},
        {Tr::Chinese, "浅色"},
    });
    return tr.text();
}

QString PaletteSettingsPhrases::dark()
{
    static const Tr tr({
        {Tr::German, "Dunkel"},
        {Tr::English, "Dark"},
        {Tr::Spanish, "Oscuro"},
        {Tr::French, "Sombre"},
        {Tr::Hungarian, "Sötét"},
        {Tr::Romanian, "Întunecat"},
        {Tr::Russian, "Тёмный"},
        {Tr::Turkish, "Koyu"},
        {Tr::Ukrainian, "Темний"},
        {Tr::Vietnamese, "Tối"},
        {Tr::Chinese, "深色"},
    });
    return tr.text();
}

QString PaletteSettingsPhrases::system()
{
    static const Tr tr({
        {Tr::German, "System"},
        {Tr::English, "System"},
        {Tr::Spanish, "Sistema"},
        {Tr::French, "Système"},
        {Tr::Hungarian, "Rendszer"},
        {Tr::Romanian, "Sistem"},
        {Tr::Russian, "Системный"},
        {Tr::Turkish, "Sistem"},
        {Tr::Ukrainian, "Системний"},
        {Tr::Vietnamese, "Hệ thống"},
        {Tr::Chinese, "跟随系统"},
    });
    return tr.text();
}

QString PaletteSettingsPhrases::lightModeBaseColor()
{
    static const Tr tr({
        {Tr::German, "Grundfarbe des hellen Modus"},
        {Tr::English, "Light Mode Base Color"},
        {Tr::Spanish, "Color base del modo claro"},
        {Tr::French, "Couleur de base du mode clair"},
        {Tr::Hungarian, "Világos mód alapszíne"},
        {Tr::Romanian, "Culoarea de bază a modului luminos"},
        {Tr::Russian, "Основной цвет светлого режима"},
        {Tr::Turkish, "Açık mod temel rengi"},
        {Tr::Ukrainian, "Основний колір світлого режиму"},
        {Tr::Vietnamese, "Màu cơ bản của chế độ sáng"},
        {Tr::Chinese, "浅色模式基色"},
    });
    return tr.text();
}

QString PaletteSettingsPhrases::darkModeBaseColor()
{
    static const Tr tr({
        {Tr::German, "Grundfarbe des dunklen Modus"},
        {Tr::English, "Dark Mode Base Color"},
        {Tr::Spanish, "Color base del modo oscuro"},
        {Tr::French, "Couleur de base du mode sombre"},
        {Tr::Hungarian, "Sötét mód alapszíne"},
        {Tr::Romanian, "Culoarea de bază a modului întunecat"},
        {Tr::Russian, "Основной цвет тёмного режима"},
        {Tr::Turkish, "Koyu mod temel rengi"},
        {Tr::Ukrainian, "Основний колір темного режиму"},
        {Tr::Vietnamese, "Màu cơ bản của chế độ tối"},
        {Tr::Chinese, "深色模式基色"},
    });
    return tr.text();
}

QString PaletteSettingsPhrases::tint()
{
    static const Tr tr({
        {Tr::German, "Farbton"},
        {Tr::English, "Tint"},
        {Tr::Spanish, "Tono"},
        {Tr::French, "Teinte"},
        {Tr::Hungarian, "Árnyalat"},
        {Tr::Romanian, "Nuanță"},
        {Tr::Russian, "Оттенок"},
        {Tr::Turkish, "Renk tonu"},
        {Tr::Ukrainian, "Відтінок"},
        {Tr::Vietnamese, "Sắc màu"},
        {Tr::Chinese, "色调"},
    });
    return tr.text();
}

QString PaletteSettingsPhrases::saturation()
{
    static const Tr tr({
        {Tr::German, "Sättigung"},
        {Tr::English, "Saturation"},
        {Tr::Spanish, "Saturación"},
        {Tr::French, "Saturation"},
        {Tr::Hungarian, "Telítettség"},
        {Tr::Romanian, "Saturație"},
        {Tr::Russian, "Насыщенность"},
        {Tr::Turkish, "Doygunluk"},
        {Tr::Ukrainian, "Насиченість"},
        {Tr::Vietnamese, "Độ bão hòa"},
        {Tr::Chinese, "饱和度"},
    });
    return tr.text();
}

QString PaletteSettingsPhrases::lightness()
{
    static const Tr tr({
        {Tr::German, "Helligkeit"},
        {Tr::English, "Lightness"},
        {Tr::Spanish, "Luminosidad"},
        {Tr::French, "Luminosité"},
        {Tr::Hungarian, "Világosság"},
        {Tr::Romanian, "Luminozitate"},
        {Tr::Russian, "Яркость"},
        {Tr::Turkish, "Açıklık"},
        {Tr::Ukrainian, "Яскравість"},
        {Tr::Vietnamese, "Độ sáng"},
        {Tr::Chinese, "亮度"},
    });
    return tr.text();
}

} // namespace palette_settings_impl
