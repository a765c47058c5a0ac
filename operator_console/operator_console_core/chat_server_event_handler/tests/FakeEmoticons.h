/*
 * Stands in for the emoticon source in tests, registering itself for as long as it lives.
 */
#pragma once

#include "chat_server_event_handler/impl/EmoticonTagSource.h"

#include <QRegularExpression>

// Two known emoticons, "smile" (id ":)") and "wink" (id ";)"), shown as
// image tags whose source path holds room/smile/.
class FakeEmoticons : public chat_server_event_handler_impl::EmoticonTagSource
{
public:
    // The registration is a single shared instance, so destroying one of two fakes clears it for
    // both.
    FakeEmoticons() { setInstance(this); }
    ~FakeEmoticons() override { setInstance(nullptr); }

    QString smileImgTagPattern() const override
    {
        // The excluded quote and bracket characters keep a match within one tag.
        return QStringLiteral("<img[^>]*src=\"[^\"]*room/smile/[^\"]*\"[^>]*>");
    }

    QString emoticonIdBySmileImgTag(const QString& imgTag) const override
    {
        // Captures the text from "smile/" up to the next dot: room/smile/wink.gif gives "wink",
        // and so the id ";)".
        static const QRegularExpression imageName(QStringLiteral("smile\\/([^\\.]+)"));
        const QString name = imageName.match(imgTag).captured(1);
        if (name == QLatin1String("smile")) {
            return QStringLiteral(":)");
        }
        if (name == QLatin1String("wink")) {
            return QStringLiteral(";)");
        }
        // Unknown names give a null string.
        return QString();
    }

    static QString tag(const QString& name)
    {
        return QStringLiteral("<img src=\"/img/room/smile/%1.gif\">").arg(name);
    }
};
