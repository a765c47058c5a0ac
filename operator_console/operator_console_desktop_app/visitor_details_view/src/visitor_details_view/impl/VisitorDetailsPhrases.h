/*
 * Declares the texts that the view, its window and the HTML generator show. The functions are
 * static and hand out references, so no instance is needed and callers do not own the strings.
 */
#pragma once

#include <QString>

namespace visitor_details_view_impl {

// The visitor details' texts in the display language.
class VisitorDetailsPhrases
{
public:
    static const QString& visitorDetails();
    static const QString& generalInfo();
    static const QString& navigations();
    static const QString& roomDetails();
    // Like navigations, ipAddress, customFields and the five from currentPage to userAgent, this
    // one returns a text of the common phrases instead of defining its own.
    static const QString& location();
    static const QString& country();
    static const QString& region();
    static const QString& city();
    static const QString& zipCode();
    static const QString& ipAddress();
    static const QString& hostName();
    static const QString& countryInfo();
    static const QString& countryFlag();
    static const QString& capital();
    static const QString& subcontinent();
    static const QString& currency();
    static const QString& population();
    static const QString& customFields();
    static const QString& otherDetails();
    static const QString& currentPage();
    static const QString& referrer();
    static const QString& browser();
    static const QString& os();
    static const QString& userAgent();
};

} // namespace visitor_details_view_impl
