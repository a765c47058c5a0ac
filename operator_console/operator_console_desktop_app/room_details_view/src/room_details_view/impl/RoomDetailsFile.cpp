#include "room_details_view/impl/RoomDetailsFile.h"

#include "room_details_view/impl/RoomDetailsPhrases.h"

#include "model_core/Model.h"
#include "model_core/OperatorPool.h"
#include "model_core/Room.h"
#include "model_core/model_entities/Operator.h"

#include <QSaveFile>

namespace room_details_dialog {

QString RoomDetailsFile::suggestedName(const Model* model, const Room* room, const QDate& date)
{
    QString name = RoomDetailsPhrases::roomDetailsOf().arg(date.toString(QStringLiteral("dd-MM-yyyy")));
    if (room) {
        name += RoomDetailsPhrases::visitorPart().arg(room->name());
        QString operators;
        for (const RoomTalker& talker : room->talkers()) {
            const Operator* op = model->operatorPool()->operatorByOperatorSessionId(talker.sessionId());
            if (!op)
                continue;
            operators += QStringLiteral("%1%2 (%3)")
                             .arg(operators.isEmpty() ? QString() : QStringLiteral(", "), op->fullName(), op->nickName());
        }
        if (!operators.isEmpty())
            name += RoomDetailsPhrases::operatorsPart().arg(operators);
    }
    for (QChar& c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    return name;
}

bool RoomDetailsFile::save(const QString& path, const QString& text)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QString crlf = text;
    crlf.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    const QByteArray bytes = crlf.toUtf8();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace room_details_dialog
