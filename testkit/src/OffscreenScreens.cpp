/*
 * Writes the screens file and names it in QT_QPA_PLATFORM, which Qt reads when the application is
 * made.
 */
#include "OffscreenScreens.h"

#include <QFile>
#include <QTemporaryDir>

bool useOffscreenScreens(const QTemporaryDir& folder, const QByteArray& screens)
{
    const QString config = folder.filePath(QStringLiteral("screens.json"));
    QFile file(config);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray json = "{\"screens\": " + screens + "}";
    // Flushing brings out a failed disk write here, before the variable is set.
    if (file.write(json) != json.size() || !file.flush())
        return false;
    file.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toUtf8());
    return true;
}
