#pragma once

class QUrl;

// The one rule for links the program hands to the desktop: web pages
// (http and https with a host) and, unless a caller allows web links only,
// mail addresses (mailto with an address). Anything else, such as file:,
// data: or a custom scheme, stays closed.
class ExternalLinks
{
public:
    enum Allowed
    {
        WebAndMail,
        WebOnly
    };

    static bool isOpenable(const QUrl& url, Allowed allowed = WebAndMail);
    // Hands an openable link to the desktop; false (and nothing opened) for
    // any other.
    static bool open(const QUrl& url, Allowed allowed = WebAndMail);
};
