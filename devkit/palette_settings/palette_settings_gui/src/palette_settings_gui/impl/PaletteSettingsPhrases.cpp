/*
 * Defines the display-mode page's labels, each as one phrase entry with its text in eleven
 * languages. An entry names the class and the accessor declared in the header, followed by the
 * translations keyed by language code. The accessors return references, so callers such as the
 * group box build their own string when they add to a text: tint() becomes "Tint:" there, which is
 * why the phrases carry no colon.
 */
#include "palette_settings_gui/impl/PaletteSettingsPhrases.h"

#include "qtaux_core/internationalization/Tr.h"

namespace palette_settings_impl {

// The entries all list their languages in the same order, from .de to .zh. Standard C++ wants
// designated initializers in the order in which the fields are declared, so a new entry should
// keep that order and a new language should go to the same place in each entry. The texts hold
// characters beyond ASCII, so the file's encoding must be kept when it is saved.
OC_PHRASE(PaletteSettingsPhrases, palette, .de = "Farbschema", .en = "Palette", .es = "Paleta", .fr = "Palette",
          .hu = "Paletta", .ro = "Paletă", .ru = "Палитра", .tr = "Palet", .uk = "Палітра", .vi = "Bảng màu",
          .zh = "调色板")
OC_PHRASE(PaletteSettingsPhrases, displayMode, .de = "Anzeigemodus", .en = "Display Mode",
          .es = "Modo de visualización", .fr = "Mode d'affichage", .hu = "Megjelenítési mód", .ro = "Mod de afișare",
          .ru = "Режим отображения", .tr = "Görüntü modu", .uk = "Режим відображення", .vi = "Chế độ hiển thị",
          .zh = "显示模式")
OC_PHRASE(PaletteSettingsPhrases, light, .de = "Hell", .en = "Light", .es = "Claro", .fr = "Clair", .hu = "Világos",
          .ro = "Luminos", .ru = "Светлый", .tr = "Açık", .uk = "Світлий", .vi = "Sáng", .zh = "浅色")
OC_PHRASE(PaletteSettingsPhrases, dark, .de = "Dunkel", .en = "Dark", .es = "Oscuro", .fr = "Sombre", .hu = "Sötét",
          .ro = "Întunecat", .ru = "Тёмный", .tr = "Koyu", .uk = "Темний", .vi = "Tối", .zh = "深色")
OC_PHRASE(PaletteSettingsPhrases, system, .de = "System", .en = "System", .es = "Sistema", .fr = "Système",
          .hu = "Rendszer", .ro = "Sistem", .ru = "Системный", .tr = "Sistem", .uk = "Системний", .vi = "Hệ thống",
          .zh = "跟随系统")
OC_PHRASE(PaletteSettingsPhrases, lightModeBaseColor, .de = "Grundfarbe des hellen Modus",
          .en = "Light Mode Base Color", .es = "Color base del modo claro", .fr = "Couleur de base du mode clair",
          .hu = "Világos mód alapszíne", .ro = "Culoarea de bază a modului luminos",
          .ru = "Основной цвет светлого режима", .tr = "Açık mod temel rengi", .uk = "Основний колір світлого режиму",
          .vi = "Màu cơ bản của chế độ sáng", .zh = "浅色模式基色")
OC_PHRASE(PaletteSettingsPhrases, darkModeBaseColor, .de = "Grundfarbe des dunklen Modus", .en = "Dark Mode Base Color",
          .es = "Color base del modo oscuro", .fr = "Couleur de base du mode sombre", .hu = "Sötét mód alapszíne",
          .ro = "Culoarea de bază a modului întunecat", .ru = "Основной цвет тёмного режима",
          .tr = "Koyu mod temel rengi", .uk = "Основний колір темного режиму", .vi = "Màu cơ bản của chế độ tối",
          .zh = "深色模式基色")
OC_PHRASE(PaletteSettingsPhrases, tint, .de = "Farbton", .en = "Tint", .es = "Tono", .fr = "Teinte", .hu = "Árnyalat",
          .ro = "Nuanță", .ru = "Оттенок", .tr = "Renk tonu", .uk = "Відтінок", .vi = "Sắc màu", .zh = "色调")
OC_PHRASE(PaletteSettingsPhrases, saturation, .de = "Sättigung", .en = "Saturation", .es = "Saturación",
          .fr = "Saturation", .hu = "Telítettség", .ro = "Saturație", .ru = "Насыщенность", .tr = "Doygunluk",
          .uk = "Насиченість", .vi = "Độ bão hòa", .zh = "饱和度")
OC_PHRASE(PaletteSettingsPhrases, lightness, .de = "Helligkeit", .en = "Lightness", .es = "Luminosidad",
          .fr = "Luminosité", .hu = "Világosság", .ro = "Luminozitate", .ru = "Яркость", .tr = "Açıklık",
          .uk = "Яскравість", .vi = "Độ sáng", .zh = "亮度")

} // namespace palette_settings_impl
