/*
 * Supplies an info button with a fixed, translated text which tells the user to keep one profile
 * per account and says what is stored in it.
 */
#include "profile_manager/impl/ProfilesHelplet.h"

#include "qtaux_core/internationalization/Tr.h"

namespace profile_manager_impl {

// helpText() runs before the base class is constructed, which is allowed because it is static and
// touches no member. The text is picked once, at construction; nothing here hands the button a new
// one if the language changes while it exists.
ProfilesHelplet::ProfilesHelplet(QWidget* parent)
    : InfoButton(helpText(), parent)
{
}

QString ProfilesHelplet::helpText()
{
    // Built on the first call and kept until the program ends. C++ guarantees that a local static
    // is initialised once even if threads race to it, so later calls only pick a text from the
    // finished table.
    static const Tr tr({
        {Tr::German, "Sie können sich gleichzeitig bei mehreren Konten anmelden. Für jedes Konto sollte ein eigenes Profil erstellt werden. Ihre Anmeldedaten und die App-Einstellungen werden im Profil gespeichert"},
        {Tr::English, "You can login to several accounts concurrently. A separate profile should be created for each account. Your login credentials and the app preferences will be stored in the profile"},
        {Tr::Spanish, "Puede iniciar sesión en varias cuentas a la vez. Debe crearse un perfil distinto para cada cuenta. Sus credenciales de acceso y las preferencias de la aplicación se guardarán en el perfil"},
        {Tr::French, "Vous pouvez vous connecter à plusieurs comptes simultanément. Un profil distinct doit être créé pour chaque compte. Vos identifiants de connexion et les préférences de l'application seront enregistrés dans le profil"},
        {Tr::Hungarian, "Egyszerre több fiókba is bejelentkezhet. Minden fiókhoz külön profilt kell létrehozni. A bejelentkezési adatai és az alkalmazás beállításai a profilban tárolódnak"},
        {Tr::Russian, "Вы можете одновременно войти в несколько учётных записей. Для каждой учётной записи следует создать отдельный профиль. Ваши данные для входа и настройки приложения будут храниться в профиле"},
        {Tr::Turkish, "Aynı anda birden fazla hesaba giriş yapabilirsiniz. Her hesap için ayrı bir profil oluşturulmalıdır. Giriş bilgileriniz ve uygulama tercihleriniz profilde saklanır"},
        {Tr::Ukrainian, "Ви можете одночасно увійти до кількох облікових записів. Для кожного облікового запису слід створити окремий профіль. Ваші облікові дані та налаштування програми зберігатимуться в профілі"},
        {Tr::Vietnamese, "Bạn có thể đăng nhập đồng thời vào nhiều tài khoản. Nên tạo một hồ sơ riêng cho mỗi tài khoản. Thông tin đăng nhập và tùy chọn ứng dụng của bạn sẽ được lưu trong hồ sơ"},
        {Tr::Chinese, "您可以同时登录多个帐户。应为每个帐户创建单独的配置文件。您的登录凭据和应用偏好设置将保存在配置文件中"},
    });
    return tr.text();
}

} // namespace profile_manager_impl
