#pragma once

#include <QImage>
#include <QString>

// Stands in for the user-agent parser until it is built: every user agent gives an empty browser and system.
class UserAgentInfo
{
public:
    class Item
    {
    public:
        const QString& displayText() const { return m_displayText; }
        const QImage& icon() const { return m_icon; }

    private:
        QString m_displayText;
        QImage m_icon;
    };

    const Item& browser() const { return m_browser; }
    const Item& operatingSystem() const { return m_operatingSystem; }

private:
    Item m_browser;
    Item m_operatingSystem;
};

namespace user_agent_http_header_parser {

UserAgentInfo parse(const QString& userAgent);

} // namespace user_agent_http_header_parser
