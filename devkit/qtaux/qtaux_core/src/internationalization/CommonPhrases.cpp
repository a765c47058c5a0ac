/*
 * Supplies short interface texts in the current display language. Each function builds its own
 * table on its first call, keeps it in a static Tr, and on every call asks text() for the entry
 * that fits the language set at that moment. A language change through Tr::setLanguage therefore
 * needs no rebuilding here, but a caller must call again to get the new text. The functions do not
 * depend on each other and can be called in any order. Every table covers the eleven languages of
 * Tr::LanguageId, so a new language needs a pair in each of them, or English appears in its place.
 */
#include "internationalization/CommonPhrases.h"

#include "internationalization/Tr.h"

// A whole question with its own punctuation, so callers should not append a question mark. The
// Chinese entry ends in the full-width form, the others in the ASCII one.
const QString& CommonPhrases::areYouSure()
{
    // Built once, on the first call, and C++ makes that initialisation thread-safe. The pairs are
    // plain char literals read as UTF-8, so this source must stay in UTF-8. A u8 prefix would not
    // compile in C++20, where such literals no longer convert to const char*.
    static const Tr tr({
        {Tr::German, "Sind Sie sicher?"},
        {Tr::English, "Are you sure?"},
        {Tr::Spanish, "¿Está seguro?"},
        {Tr::French, "Es-tu sûr?"},
        {Tr::Hungarian, "Biztos vagy benne?"},
        {Tr::Romanian, "Ești sigur?"},
        {Tr::Russian, "Вы уверены?"},
        {Tr::Turkish, "Emin misin?"},
        {Tr::Ukrainian, "Ви впевнені?"},
        {Tr::Vietnamese, "Bạn có chắc chắn không?"},
        {Tr::Chinese, "您确定吗？"},
    });
    // Returning a reference is sound because the table is static and lives until the program ends.
    // With a local, non-static Tr the reference would dangle as soon as the function returned.
    return tr.text();
}

// With the language set to Turkish this gives "Evet". If the Turkish pair were removed, the same
// call would give "Yes", the English fallback.
const QString& CommonPhrases::yes()
{
    static const Tr tr({
        {Tr::German, "Ja"},
        {Tr::English, "Yes"},
        {Tr::Spanish, "Sí"},
        {Tr::French, "Oui"},
        {Tr::Hungarian, "Igen"},
        {Tr::Romanian, "Da"},
        {Tr::Russian, "Да"},
        {Tr::Turkish, "Evet"},
        {Tr::Ukrainian, "Так"},
        {Tr::Vietnamese, "Có"},
        {Tr::Chinese, "是的"},
    });
    return tr.text();
}

// English and Spanish share the text "No", so a displayed answer does not reveal the language in
// use. Code should act on which button was pressed, not on its label.
const QString& CommonPhrases::no()
{
    static const Tr tr({
        {Tr::German, "Nein"},
        {Tr::English, "No"},
        {Tr::Spanish, "No"},
        {Tr::French, "Non"},
        {Tr::Hungarian, "Nem"},
        {Tr::Romanian, "Nu"},
        {Tr::Russian, "Нет"},
        {Tr::Turkish, "Hayır"},
        {Tr::Ukrainian, "Ні"},
        {Tr::Vietnamese, "Không"},
        {Tr::Chinese, "非也。"},
    });
    return tr.text();
}

// Not the same letters everywhere: Spanish has "Aceptar" and Hungarian "Rendben", so a button
// sized for "Ok" is too narrow for some languages.
const QString& CommonPhrases::ok()
{
    static const Tr tr({
        {Tr::German, "Ok"},
        {Tr::English, "Ok"},
        {Tr::Spanish, "Aceptar"},
        {Tr::French, "Ok"},
        {Tr::Hungarian, "Rendben"},
        {Tr::Romanian, "Ok"},
        {Tr::Russian, "Ok"},
        {Tr::Turkish, "Tamam"},
        {Tr::Ukrainian, "Гаразд"},
        {Tr::Vietnamese, "OK"},
        {Tr::Chinese, "确定"},
    });
    return tr.text();
}

// Stands for passing over one item, and has its own word in each language, distinct from cancel(),
// which ends the action: German "Überspringen" against "Abbrechen".
const QString& CommonPhrases::skip()
{
    static const Tr tr({
        {Tr::German, "Überspringen"},
        {Tr::English, "Skip"},
        {Tr::Spanish, "Saltar"},
        {Tr::French, "Sauter"},
        {Tr::Hungarian, "Kihagyás"},
        {Tr::Romanian, "Sari peste"},
        {Tr::Russian, "Пропустить"},
        {Tr::Turkish, "Atlamak"},
        {Tr::Ukrainian, "Пропустити"},
        {Tr::Vietnamese, "Bỏ qua"},
        {Tr::Chinese, "跳过"},
    });
    return tr.text();
}

// Shares its text with undo() in French ("Annuler"), Romanian ("Anulează") and Ukrainian
// ("Скасувати"). Where both appear, only their place or icon tells them apart, and a lookup by
// label would confuse them.
const QString& CommonPhrases::cancel()
{
    static const Tr tr({
        {Tr::German, "Abbrechen"},
        {Tr::English, "Cancel"},
        {Tr::Spanish, "Cancelar"},
        {Tr::French, "Annuler"},
        {Tr::Hungarian, "Mégse"},
        {Tr::Romanian, "Anulează"},
        {Tr::Russian, "Отмена"},
        {Tr::Turkish, "İptal"},
        {Tr::Ukrainian, "Скасувати"},
        {Tr::Vietnamese, "Hủy bỏ"},
        {Tr::Chinese, "取消"},
    });
    return tr.text();
}

// The entries mix verbs and nouns, such as German "Suchen" and French "Recherche", so the text
// works as a label but not as a part of a longer sentence.
const QString& CommonPhrases::search()
{
    static const Tr tr({
        {Tr::German, "Suchen"},
        {Tr::English, "Search"},
        {Tr::Spanish, "Buscar"},
        {Tr::French, "Recherche"},
        {Tr::Hungarian, "Keresés"},
        {Tr::Romanian, "Căutare"},
        {Tr::Russian, "Поиск"},
        {Tr::Turkish, "Ara"},
        {Tr::Ukrainian, "Пошук"},
        {Tr::Vietnamese, "Tìm kiếm"},
        {Tr::Chinese, "搜索"},
    });
    return tr.text();
}

// The suffix is needed because default is a C++ keyword and cannot name a function.
const QString& CommonPhrases::defaultText()
{
    // Spanish "Predeterminada" is a feminine form, so it agrees with a feminine noun only. Check
    // the wording before placing it beside another noun.
    static const Tr tr({
        {Tr::German, "Standard"},
        {Tr::English, "Default"},
        {Tr::Spanish, "Predeterminada"},
        {Tr::French, "Défaut"},
        {Tr::Hungarian, "Alapértelmezett"},
        {Tr::Romanian, "Implicit"},
        {Tr::Russian, "По умолчанию"},
        {Tr::Turkish, "Varsayılan"},
        {Tr::Ukrainian, "За замовчуванням"},
        {Tr::Vietnamese, "Mặc định"},
        {Tr::Chinese, "默认"},
    });
    return tr.text();
}

// Russian and Ukrainian have the same text here, "Назад", but keep separate pairs: the fallback
// goes to English, not to a related language.
const QString& CommonPhrases::back()
{
    static const Tr tr({
        {Tr::German, "Zurück"},
        {Tr::English, "Back"},
        {Tr::Spanish, "Atrás"},
        {Tr::French, "Retour"},
        {Tr::Hungarian, "Vissza"},
        {Tr::Romanian, "Înapoi"},
        {Tr::Russian, "Назад"},
        {Tr::Turkish, "Geri"},
        {Tr::Ukrainian, "Назад"},
        {Tr::Vietnamese, "Quay lại"},
        {Tr::Chinese, "返回"},
    });
    return tr.text();
}

// The counterpart of back() for moving through steps. The Chinese text literally says "next step",
// so it suits a sequence of pages better than a list of items.
const QString& CommonPhrases::next()
{
    static const Tr tr({
        {Tr::German, "Weiter"},
        {Tr::English, "Next"},
        {Tr::Spanish, "Siguiente"},
        {Tr::French, "Suivant"},
        {Tr::Hungarian, "Következő"},
        {Tr::Romanian, "Următor"},
        {Tr::Russian, "Далее"},
        {Tr::Turkish, "Sonraki"},
        {Tr::Ukrainian, "Далі"},
        {Tr::Vietnamese, "Tiếp theo"},
        {Tr::Chinese, "下一步"},
    });
    return tr.text();
}

// An action label. Within the members of this class, a bare open() finds this function before any
// global one of that name, such as the POSIX call.
const QString& CommonPhrases::open()
{
    static const Tr tr({
        {Tr::German, "Öffnen"},
        {Tr::English, "Open"},
        {Tr::Spanish, "Abrir"},
        {Tr::French, "Ouvrir"},
        {Tr::Hungarian, "Megnyitás"},
        {Tr::Romanian, "Deschide"},
        {Tr::Russian, "Открыть"},
        {Tr::Turkish, "Aç"},
        {Tr::Ukrainian, "Відкрити"},
        {Tr::Vietnamese, "Mở"},
        {Tr::Chinese, "打开"},
    });
    return tr.text();
}

// The action, not the state: "Schließen" in German, where closed() has "Geschlossen". Swapping the
// two would turn a button into a status message.
const QString& CommonPhrases::close()
{
    static const Tr tr({
        {Tr::German, "Schließen"},
        {Tr::English, "Close"},
        {Tr::Spanish, "Cerrar"},
        {Tr::French, "Fermer"},
        {Tr::Hungarian, "Bezárás"},
        {Tr::Romanian, "Închide"},
        {Tr::Russian, "Закрыть"},
        {Tr::Turkish, "Kapat"},
        {Tr::Ukrainian, "Закрити"},
        {Tr::Vietnamese, "Đóng"},
        {Tr::Chinese, "关闭"},
    });
    return tr.text();
}

// The state that follows close(). It needs its own table because the form changes irregularly
// between languages, as in Hungarian "Bezárás" and "Zárt", so it cannot be made by adding an
// ending.
const QString& CommonPhrases::closed()
{
    static const Tr tr({
        {Tr::German, "Geschlossen"},
        {Tr::English, "Closed"},
        {Tr::Spanish, "Cerrado"},
        {Tr::French, "Fermé"},
        {Tr::Hungarian, "Zárt"},
        {Tr::Romanian, "Închis"},
        {Tr::Russian, "Закрыто"},
        {Tr::Turkish, "Kapalı"},
        {Tr::Ukrainian, "Закрито"},
        {Tr::Vietnamese, "Đã đóng"},
        {Tr::Chinese, "已关闭"},
    });
    return tr.text();
}

// Labels the action of putting settings into effect. It differs from ok() in each language, so the
// two can stand side by side in one dialog.
const QString& CommonPhrases::apply()
{
    static const Tr tr({
        {Tr::German, "Anwenden"},
        {Tr::English, "Apply"},
        {Tr::Spanish, "Aplicar"},
        {Tr::French, "Appliquer"},
        {Tr::Hungarian, "Alkalmaz"},
        {Tr::Romanian, "Aplică"},
        {Tr::Russian, "Применить"},
        {Tr::Turkish, "Uygula"},
        {Tr::Ukrainian, "Застосувати"},
        {Tr::Vietnamese, "Áp dụng"},
        {Tr::Chinese, "应用"},
    });
    return tr.text();
}

// Has the same text as deleteText() in German, Hungarian, Romanian and Vietnamese, but not in
// English, French or Russian. Choose by meaning: emptying a field belongs here, removing an item
// there. A wrong choice would go unnoticed in a German interface.
const QString& CommonPhrases::clear()
{
    static const Tr tr({
        {Tr::German, "Löschen"},
        {Tr::English, "Clear"},
        {Tr::Spanish, "Limpiar"},
        {Tr::French, "Effacer"},
        {Tr::Hungarian, "Törlés"},
        {Tr::Romanian, "Șterge"},
        {Tr::Russian, "Очистить"},
        {Tr::Turkish, "Temizle"},
        {Tr::Ukrainian, "Очистити"},
        {Tr::Vietnamese, "Xóa"},
        {Tr::Chinese, "清除"},
    });
    return tr.text();
}

// One of the editing labels, along with copy() and paste(). The texts carry no shortcut or
// ampersand mnemonic, so a menu has to add those itself.
const QString& CommonPhrases::cut()
{
    static const Tr tr({
        {Tr::German, "Ausschneiden"},
        {Tr::English, "Cut"},
        {Tr::Spanish, "Cortar"},
        {Tr::French, "Couper"},
        {Tr::Hungarian, "Kivágás"},
        {Tr::Romanian, "Taie"},
        {Tr::Russian, "Вырезать"},
        {Tr::Turkish, "Kes"},
        {Tr::Ukrainian, "Вирізати"},
        {Tr::Vietnamese, "Cắt"},
        {Tr::Chinese, "剪切"},
    });
    return tr.text();
}

// The short form for menus. copyToClipboard() spells out the target and is meant for places where
// the word alone would leave it open.
const QString& CommonPhrases::copy()
{
    static const Tr tr({
        {Tr::German, "Kopieren"},
        {Tr::English, "Copy"},
        {Tr::Spanish, "Copiar"},
        {Tr::French, "Copier"},
        {Tr::Hungarian, "Másolás"},
        {Tr::Romanian, "Copiază"},
        {Tr::Russian, "Копировать"},
        {Tr::Turkish, "Kopyala"},
        {Tr::Ukrainian, "Копіювати"},
        {Tr::Vietnamese, "Sao chép"},
        {Tr::Chinese, "复制"},
    });
    return tr.text();
}

// Not composed from copy() plus a suffix, since the verb itself may change: Russian has
// "Копировать" there and "Скопировать" here. German also puts the verb last.
const QString& CommonPhrases::copyToClipboard()
{
    static const Tr tr({
        {Tr::German, "In die Zwischenablage kopieren"},
        {Tr::English, "Copy to Clipboard"},
        {Tr::Spanish, "Copiar al portapapeles"},
        {Tr::French, "Copier dans le presse-papiers"},
        {Tr::Hungarian, "Másolás a vágólapra"},
        {Tr::Romanian, "Copiază în clipboard"},
        {Tr::Russian, "Скопировать в буфер обмена"},
        {Tr::Turkish, "Panoya kopyala"},
        {Tr::Ukrainian, "Копіювати в буфер обміну"},
        {Tr::Vietnamese, "Sao chép vào bộ nhớ tạm"},
        {Tr::Chinese, "复制到剪贴板"},
    });
    return tr.text();
}

// German, Russian and Ukrainian use the same word here as in insert(). Two entries of one menu
// with both texts would look identical in those languages.
const QString& CommonPhrases::paste()
{
    static const Tr tr({
        {Tr::German, "Einfügen"},
        {Tr::English, "Paste"},
        {Tr::Spanish, "Pegar"},
        {Tr::French, "Coller"},
        {Tr::Hungarian, "Beillesztés"},
        {Tr::Romanian, "Lipește"},
        {Tr::Russian, "Вставить"},
        {Tr::Turkish, "Yapıştır"},
        {Tr::Ukrainian, "Вставити"},
        {Tr::Vietnamese, "Dán"},
        {Tr::Chinese, "粘贴"},
    });
    return tr.text();
}

// A phrase of its own rather than a word added to profile(): Chinese has "用户资料" here but "配置文件"
// there, and Russian uses "Профиль" instead of "Профайл".
const QString& CommonPhrases::userProfile()
{
    // The apostrophe in the French text needs no escape inside a double-quoted literal.
    static const Tr tr({
        {Tr::German, "Benutzerprofil"},
        {Tr::English, "User Profile"},
        {Tr::Spanish, "Perfil de usuario"},
        {Tr::French, "Profil d'utilisateur"},
        {Tr::Hungarian, "Felhasználói profil"},
        {Tr::Romanian, "Profil utilizator"},
        {Tr::Russian, "Профиль пользователя"},
        {Tr::Turkish, "Kullanıcı profili"},
        {Tr::Ukrainian, "Профіль користувача"},
        {Tr::Vietnamese, "Hồ sơ người dùng"},
        {Tr::Chinese, "用户资料"},
    });
    return tr.text();
}

// The positive half of the pair with dontSave(). A change of verb here does not carry over to the
// other table, so compare both when editing.
const QString& CommonPhrases::save()
{
    static const Tr tr({
        {Tr::German, "Speichern"},
        {Tr::English, "Save"},
        {Tr::Spanish, "Guardar"},
        {Tr::French, "Sauvegarder"},
        {Tr::Hungarian, "Mentés"},
        {Tr::Romanian, "Salvează"},
        {Tr::Russian, "Сохранить"},
        {Tr::Turkish, "Kaydet"},
        {Tr::Ukrainian, "Зберегти"},
        {Tr::Vietnamese, "Lưu"},
        {Tr::Chinese, "保存"},
    });
    return tr.text();
}

// Negation works differently in each language, so no common prefix could build this from save():
// Spanish puts "No" in front, while Turkish turns "Kaydet" into "Kaydetme" with a suffix.
const QString& CommonPhrases::dontSave()
{
    static const Tr tr({
        {Tr::German, "Nicht speichern"},
        {Tr::English, "Don't Save"},
        {Tr::Spanish, "No guardar"},
        {Tr::French, "Ne pas enregistrer"},
        {Tr::Hungarian, "Ne mentse"},
        {Tr::Romanian, "Nu salva"},
        {Tr::Russian, "Не сохранять"},
        {Tr::Turkish, "Kaydetme"},
        {Tr::Ukrainian, "Не зберігати"},
        {Tr::Vietnamese, "Không lưu"},
        {Tr::Chinese, "不保存"},
    });
    return tr.text();
}

// A finished-state message, not a button label, and therefore in sentence case in English: "File
// saved", against "Don't Save" above. It contains no placeholder, so a file name has to be shown
// separately.
const QString& CommonPhrases::fileSaved()
{
    static const Tr tr({
        {Tr::German, "Datei gespeichert"},
        {Tr::English, "File saved"},
        {Tr::Spanish, "Archivo guardado"},
        {Tr::French, "Fichier enregistré"},
        {Tr::Hungarian, "Fájl mentve"},
        {Tr::Romanian, "Fișier salvat"},
        {Tr::Russian, "Файл сохранён"},
        {Tr::Turkish, "Dosya kaydedildi"},
        {Tr::Ukrainian, "Файл збережено"},
        {Tr::Vietnamese, "Tệp đã được lưu"},
        {Tr::Chinese, "文件已保存"},
    });
    return tr.text();
}

// Names where the data went, which fileSaved() leaves open. It does not mention a file, so it also
// fits data that is not one.
const QString& CommonPhrases::savedOnServer()
{
    static const Tr tr({
        {Tr::German, "Auf dem Server gespeichert"},
        {Tr::English, "Saved on server"},
        {Tr::Spanish, "Guardado en el servidor"},
        {Tr::French, "Enregistré sur le serveur"},
        {Tr::Hungarian, "A szerveren mentve"},
        {Tr::Romanian, "Salvat pe server"},
        {Tr::Russian, "Сохранено на сервере"},
        {Tr::Turkish, "Sunucuda kaydedildi"},
        {Tr::Ukrainian, "Збережено на сервері"},
        {Tr::Vietnamese, "Đã lưu trên máy chủ"},
        {Tr::Chinese, "已保存到服务器"},
    });
    return tr.text();
}

// A short button text. The English entry is the one word "Login", while Spanish, French and
// Turkish need two, so leave room for the longer labels.
const QString& CommonPhrases::login()
{
    static const Tr tr({
        {Tr::German, "Anmelden"},
        {Tr::English, "Login"},
        {Tr::Spanish, "Iniciar sesión"},
        {Tr::French, "Se connecter"},
        {Tr::Hungarian, "Bejelentkezés"},
        {Tr::Romanian, "Autentificare"},
        {Tr::Russian, "Войти"},
        {Tr::Turkish, "Giriş yap"},
        {Tr::Ukrainian, "Увійти"},
        {Tr::Vietnamese, "Đăng nhập"},
        {Tr::Chinese, "登录"},
    });
    return tr.text();
}

// The target cannot simply be appended to login(): German places it before the verb, turning
// "Anmelden" into "Am Server anmelden", and Turkish also starts with the server.
const QString& CommonPhrases::loginToServer()
{
    static const Tr tr({
        {Tr::German, "Am Server anmelden"},
        {Tr::English, "Login to Server"},
        {Tr::Spanish, "Iniciar sesión en el servidor"},
        {Tr::French, "Se connecter au serveur"},
        {Tr::Hungarian, "Bejelentkezés a szerverre"},
        {Tr::Romanian, "Autentificare la server"},
        {Tr::Russian, "Войти на сервер"},
        {Tr::Turkish, "Sunucuya giriş"},
        {Tr::Ukrainian, "Увійти на сервер"},
        {Tr::Vietnamese, "Đăng nhập vào máy chủ"},
        {Tr::Chinese, "登录服务器"},
    });
    return tr.text();
}

// English and French have the same spelling, "Options". Both pairs are still given, so that French
// stays independent of a later change to the English text.
const QString& CommonPhrases::options()
{
    static const Tr tr({
        {Tr::German, "Optionen"},
        {Tr::English, "Options"},
        {Tr::Spanish, "Opciones"},
        {Tr::French, "Options"},
        {Tr::Hungarian, "Beállítások"},
        {Tr::Romanian, "Opțiuni"},
        {Tr::Russian, "Настройки"},
        {Tr::Turkish, "Seçenekler"},
        {Tr::Ukrainian, "Налаштування"},
        {Tr::Vietnamese, "Tùy chọn"},
        {Tr::Chinese, "设置"},
    });
    return tr.text();
}

// Like open() and close(), this shares its name with a C library function on many platforms, here
// the socket call. Code in this class that wants the global one must write ::send.
const QString& CommonPhrases::send()
{
    static const Tr tr({
        {Tr::German, "Senden"},
        {Tr::English, "Send"},
        {Tr::Spanish, "Enviar"},
        {Tr::French, "Envoyer"},
        {Tr::Hungarian, "Küldés"},
        {Tr::Romanian, "Trimite"},
        {Tr::Russian, "Отправить"},
        {Tr::Turkish, "Gönder"},
        {Tr::Ukrainian, "Надіслати"},
        {Tr::Vietnamese, "Gửi"},
        {Tr::Chinese, "发送"},
    });
    return tr.text();
}

// For placing something new, whereas paste() takes what was copied or cut. English, French and
// Hungarian keep them apart, for instance "Insérer" and "Coller", so one table cannot serve both.
const QString& CommonPhrases::insert()
{
    static const Tr tr({
        {Tr::German, "Einfügen"},
        {Tr::English, "Insert"},
        {Tr::Spanish, "Insertar"},
        {Tr::French, "Insérer"},
        {Tr::Hungarian, "Beszúrás"},
        {Tr::Romanian, "Inserare"},
        {Tr::Russian, "Вставить"},
        {Tr::Turkish, "Ekle"},
        {Tr::Ukrainian, "Вставити"},
        {Tr::Vietnamese, "Chèn"},
        {Tr::Chinese, "插入"},
    });
    return tr.text();
}

// The label covers refreshing as well as updating: German "Aktualisieren" and Hungarian
// "Frissítés" are used for both. A separate refresh button beside it could end up with the same
// text.
const QString& CommonPhrases::update()
{
    static const Tr tr({
        {Tr::German, "Aktualisieren"},
        {Tr::English, "Update"},
        {Tr::Spanish, "Actualizar"},
        {Tr::French, "Mettre à jour"},
        {Tr::Hungarian, "Frissítés"},
        {Tr::Romanian, "Actualiza"},
        {Tr::Russian, "Обновить"},
        {Tr::Turkish, "Güncelle"},
        {Tr::Ukrainian, "Оновити"},
        {Tr::Vietnamese, "Cập nhật"},
        {Tr::Chinese, "更新"},
    });
    return tr.text();
}

// The suffix avoids the keyword delete, as in defaultText().
const QString& CommonPhrases::deleteText()
{
    // Where clear() has the same text, as with German "Löschen", the user cannot see from the
    // label that this one removes the item, so a confirmation such as areYouSure() may be worth
    // adding.
    static const Tr tr({
        {Tr::German, "Löschen"},
        {Tr::English, "Delete"},
        {Tr::Spanish, "Eliminar"},
        {Tr::French, "Supprimer"},
        {Tr::Hungarian, "Törlés"},
        {Tr::Romanian, "Șterge"},
        {Tr::Russian, "Удалить"},
        {Tr::Turkish, "Sil"},
        {Tr::Ukrainian, "Видалити"},
        {Tr::Vietnamese, "Xóa"},
        {Tr::Chinese, "删除"},
    });
    return tr.text();
}

// Stands for going back to initial values, in contrast to revert(), which goes back to an earlier
// state. Spanish separates them as "Restablecer" and "Restaurar".
const QString& CommonPhrases::reset()
{
    static const Tr tr({
        {Tr::German, "Zurücksetzen"},
        {Tr::English, "Reset"},
        {Tr::Spanish, "Restablecer"},
        {Tr::French, "Réinitialiser"},
        {Tr::Hungarian, "Visszaállítás"},
        {Tr::Romanian, "Resetare"},
        {Tr::Russian, "Сброс"},
        {Tr::Turkish, "Sıfırla"},
        {Tr::Ukrainian, "Скинути"},
        {Tr::Vietnamese, "Đặt lại"},
        {Tr::Chinese, "重置"},
    });
    return tr.text();
}

// Acknowledges a hint and decides nothing. The wording is closer to "understood" than to ok() in
// most entries, for example German "Verstanden", so it does not suit a button that confirms an
// action.
const QString& CommonPhrases::gotIt()
{
    static const Tr tr({
        {Tr::German, "Verstanden"},
        {Tr::English, "Got it"},
        {Tr::Spanish, "Entendido"},
        {Tr::French, "Compris"},
        {Tr::Hungarian, "Értettem"},
        {Tr::Romanian, "Am înțeles"},
        {Tr::Russian, "Понял"},
        {Tr::Turkish, "Anladım"},
        {Tr::Ukrainian, "Зрозумів"},
        {Tr::Vietnamese, "Đã hiểu"},
        {Tr::Chinese, "明白了"},
    });
    return tr.text();
}

// The imperative or infinitive for launching something. Spanish "Iniciar" is also the first word
// of the login() text, so a search for labels by prefix would match both.
const QString& CommonPhrases::start()
{
    static const Tr tr({
        {Tr::German, "Starten"},
        {Tr::English, "Start"},
        {Tr::Spanish, "Iniciar"},
        {Tr::French, "Démarrer"},
        {Tr::Hungarian, "Indítás"},
        {Tr::Romanian, "Pornire"},
        {Tr::Russian, "Запустить"},
        {Tr::Turkish, "Başlat"},
        {Tr::Ukrainian, "Запустити"},
        {Tr::Vietnamese, "Bắt đầu"},
        {Tr::Chinese, "启动"},
    });
    return tr.text();
}

// Ends something that start() set going. It is not interchangeable with cancel(): German has
// "Stoppen" here and "Abbrechen" there.
const QString& CommonPhrases::stop()
{
    static const Tr tr({
        {Tr::German, "Stoppen"},
        {Tr::English, "Stop"},
        {Tr::Spanish, "Detener"},
        {Tr::French, "Arrêter"},
        {Tr::Hungarian, "Leállítás"},
        {Tr::Romanian, "Oprire"},
        {Tr::Russian, "Остановить"},
        {Tr::Turkish, "Durdur"},
        {Tr::Ukrainian, "Зупинити"},
        {Tr::Vietnamese, "Dừng"},
        {Tr::Chinese, "停止"},
    });
    return tr.text();
}

// Equal to back() in German ("Zurück"), Hungarian ("Vissza") and Turkish ("Geri"). A page with
// both a navigation button and this one shows the same label twice in those languages.
const QString& CommonPhrases::revert()
{
    static const Tr tr({
        {Tr::German, "Zurück"},
        {Tr::English, "Revert"},
        {Tr::Spanish, "Restaurar"},
        {Tr::French, "Restaurer"},
        {Tr::Hungarian, "Vissza"},
        {Tr::Romanian, "Restaurează"},
        {Tr::Russian, "Вернуть"},
        {Tr::Turkish, "Geri"},
        {Tr::Ukrainian, "Повернути"},
        {Tr::Vietnamese, "Hoàn nguyên"},
        {Tr::Chinese, "还原"},
    });
    return tr.text();
}

// A fixed phrase whose word order varies: German and Turkish put the verb last, English and
// Spanish put it first. Hence one entry for the whole phrase.
const QString& CommonPhrases::selectAll()
{
    static const Tr tr({
        {Tr::German, "Alles auswählen"},
        {Tr::English, "Select All"},
        {Tr::Spanish, "Seleccionar todo"},
        {Tr::French, "Tout sélectionner"},
        {Tr::Hungarian, "Összes kijelölése"},
        {Tr::Romanian, "Selectează tot"},
        {Tr::Russian, "Выбрать всё"},
        {Tr::Turkish, "Tümünü seç"},
        {Tr::Ukrainian, "Вибрати все"},
        {Tr::Vietnamese, "Chọn tất cả"},
        {Tr::Chinese, "全选"},
    });
    return tr.text();
}

// Takes back the last step, while cancel() abandons the current one. Russian separates them only
// by form, "Отменить" here and "Отмена" there.
const QString& CommonPhrases::undo()
{
    static const Tr tr({
        {Tr::German, "Rückgängig"},
        {Tr::English, "Undo"},
        {Tr::Spanish, "Deshacer"},
        {Tr::French, "Annuler"},
        {Tr::Hungarian, "Visszavonás"},
        {Tr::Romanian, "Anulează"},
        {Tr::Russian, "Отменить"},
        {Tr::Turkish, "Geri Al"},
        {Tr::Ukrainian, "Скасувати"},
        {Tr::Vietnamese, "Hoàn tác"},
        {Tr::Chinese, "撤销"},
    });
    return tr.text();
}

// Repeats a step that undo() took back. German "Wiederholen" and Russian "Повторить" also mean
// plain repetition, so the label is clearest next to undo().
const QString& CommonPhrases::redo()
{
    static const Tr tr({
        {Tr::German, "Wiederholen"},
        {Tr::English, "Redo"},
        {Tr::Spanish, "Rehacer"},
        {Tr::French, "Rétablir"},
        {Tr::Hungarian, "Ismét"},
        {Tr::Romanian, "Refă"},
        {Tr::Russian, "Повторить"},
        {Tr::Turkish, "Yeniden Yap"},
        {Tr::Ukrainian, "Повторити"},
        {Tr::Vietnamese, "Làm lại"},
        {Tr::Chinese, "重做"},
    });
    return tr.text();
}

// The C library has a global rename() as well. Inside this class the unqualified name means this
// function, so a file operation would need ::rename or std::rename.
const QString& CommonPhrases::rename()
{
    static const Tr tr({
        {Tr::German, "Umbenennen"},
        {Tr::English, "Rename"},
        {Tr::Spanish, "Renombrar"},
        {Tr::French, "Renommer"},
        {Tr::Hungarian, "Átnevezés"},
        {Tr::Romanian, "Redenumește"},
        {Tr::Russian, "Переименовать"},
        {Tr::Turkish, "Yeniden Adlandır"},
        {Tr::Ukrainian, "Перейменувати"},
        {Tr::Vietnamese, "Đổi tên"},
        {Tr::Chinese, "重命名"},
    });
    return tr.text();
}

// The singular. The enumerator Tr::German maps to "Profil" here, while "Profile" is the English
// singular and at the same time the German plural in profiles().
const QString& CommonPhrases::profile()
{
    static const Tr tr({
        {Tr::German, "Profil"},
        {Tr::English, "Profile"},
        {Tr::Spanish, "Perfil"},
        {Tr::French, "Profil"},
        {Tr::Hungarian, "Profil"},
        {Tr::Romanian, "Profil"},
        {Tr::Russian, "Профайл"},
        {Tr::Turkish, "Profil"},
        {Tr::Ukrainian, "Профіль"},
        {Tr::Vietnamese, "Hồ sơ"},
        {Tr::Chinese, "配置文件"},
    });
    return tr.text();
}

// A separate table, because plurals follow no common rule and some languages do not mark them:
// Chinese and Vietnamese have the same text as in profile(). The label alone cannot show there
// whether one or several are meant.
const QString& CommonPhrases::profiles()
{
    static const Tr tr({
        {Tr::German, "Profile"},
        {Tr::English, "Profiles"},
        {Tr::Spanish, "Perfiles"},
        {Tr::French, "Profils"},
        {Tr::Hungarian, "Profilok"},
        {Tr::Romanian, "Profiluri"},
        {Tr::Russian, "Профайлы"},
        {Tr::Turkish, "Profiller"},
        {Tr::Ukrainian, "Профілі"},
        {Tr::Vietnamese, "Hồ sơ"},
        {Tr::Chinese, "配置文件"},
    });
    return tr.text();
}

// For making something new, as opposed to insert(), which places something into existing content.
const QString& CommonPhrases::create()
{
    static const Tr tr({
        {Tr::German, "Erstellen"},
        {Tr::English, "Create"},
        {Tr::Spanish, "Crear"},
        {Tr::French, "Créer"},
        {Tr::Hungarian, "Létrehozás"},
        {Tr::Romanian, "Creează"},
        {Tr::Russian, "Создать"},
        {Tr::Turkish, "Oluştur"},
        {Tr::Ukrainian, "Створити"},
        {Tr::Vietnamese, "Tạo"},
        {Tr::Chinese, "创建"},
    });
    return tr.text();
}

// Describes a value that is not set. It is display text only and must not serve as a stored
// marker, since the same state reads "Nicht definiert" or "Undefined" depending on the language.
const QString& CommonPhrases::undefined()
{
    static const Tr tr({
        {Tr::German, "Nicht definiert"},
        {Tr::English, "Undefined"},
        {Tr::Spanish, "No definido"},
        {Tr::French, "Non défini"},
        {Tr::Hungarian, "Nincs meghatározva"},
        {Tr::Romanian, "Nedefinit"},
        {Tr::Russian, "Не определено"},
        {Tr::Turkish, "Tanımsız"},
        {Tr::Ukrainian, "Не визначено"},
        {Tr::Vietnamese, "Chưa xác định"},
        {Tr::Chinese, "未定义"},
    });
    return tr.text();
}

// Labels the detaching of a docked panel. The Chinese text begins with the word that cancel() uses
// alone, "取消", so matching on the start of a label would mix them up.
const QString& CommonPhrases::undock()
{
    static const Tr tr({
        {Tr::German, "Abdocken"},
        {Tr::English, "Undock"},
        {Tr::Spanish, "Desacoplar"},
        {Tr::French, "Détacher"},
        {Tr::Hungarian, "Leválasztás"},
        {Tr::Romanian, "Decuplare"},
        {Tr::Russian, "Открепить"},
        {Tr::Turkish, "Ayır"},
        {Tr::Ukrainian, "Відкріпити"},
        {Tr::Vietnamese, "Bỏ neo"},
        {Tr::Chinese, "取消停靠"},
    });
    return tr.text();
}
