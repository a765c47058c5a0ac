/*
 * Makes the name and the content of the saved file. The name is put together from the date, the
 * room and its operators and cleaned at the end; the text gets its line ends and encoding before
 * FileUtil writes it.
 */
#include "room_details_view/impl/RoomDetailsFile.h"

#include "room_details_view/impl/RoomDetailsPhrases.h"

#include "model_core/Model.h"
#include "model_core/OperatorPool.h"
#include "model_core/Room.h"
#include "model_core/model_entities/Operator.h"
#include "qtaux_core/misc/FileUtil.h"

#include <QDebug>

namespace room_details_dialog {

QString RoomDetailsFile::suggestedName(const Model* model, const Room* room, const QDate& date)
{
    QString name = RoomDetailsPhrases::roomDetailsOf().arg(date.toString(QStringLiteral("dd-MM-yyyy")));
    if (room) {
        name += RoomDetailsPhrases::visitorPart().arg(room->name());
        QString operators;
        for (const RoomTalker& talker : room->talkers()) {
            const Operator* op = model->operatorPool()->operatorByOperatorSessionId(talker.sessionId());
            // Talkers the operator pool doesn't know, such as the visitor, are left out of the
            // list.
            if (!op)
                continue;
            // Gives "Ann Lee (ann), Bob Ray (bob)". The three values go in with one arg() call, so
            // a "%2" within a name stays as it is.
            operators += QStringLiteral("%1%2 (%3)")
                             .arg(operators.isEmpty() ? QString() : QStringLiteral(", "), op->fullName(), op->nickName());
        }
        if (!operators.isEmpty())
            name += RoomDetailsPhrases::operatorsPart().arg(operators);
    }
    // Runs last, so that it covers the inserted names too: a room "a/b" becomes "a_b".
    for (QChar& c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    }
    return name;
}

bool RoomDetailsFile::save(const QString& path, const QString& text)
{
    QString crlf = text;
    // Expects bare line feeds, as toPlainText() gives them; a CR LF in the text would become CR CR
    // LF.
    crlf.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QString error;
    if (FileUtil::replaceAll(path, crlf.toUtf8(), &error))
        return true;
    qWarning().noquote() << "Cannot save the room details to" << path << ";" << error;
    return false;
}

} // namespace room_details_dialog
