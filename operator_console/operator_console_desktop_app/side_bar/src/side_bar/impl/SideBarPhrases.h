/*
 * Declares the side bar's texts as static functions without state, so nothing has to be created
 * before one is read.
 */
#pragma once

#include <QString>

namespace side_bar_impl {

// The side bar's texts in the display language.
struct SideBarPhrases
{
    // The common signature matters: RoomDetailsRowsSection takes its title as a pointer to such a
    // function, and RoomDetailsTechnologyInfo passes technology that way.
    static const QString& visitorDetails();
    static const QString& navigations();
    static const QString& automaticTranslation();
    static const QString& cannedResponses();
    static const QString& noChat();
    static const QString& calledFrom();
    static const QString& currentPage();
    static const QString& ip();
    static const QString& host();
    static const QString& location();
    static const QString& localTime();
    static const QString& referrer();
    static const QString& browser();
    static const QString& os();
    static const QString& userAgent();
    static const QString& technology();
    // Text for a value that is not known, as opposed to an empty string, which would hide a
    // details row.
    static const QString& notDetected();
    static const QString& visitorLanguage();
    static const QString& translation();
    static const QString& copy();
    static const QString& copyLink();
    static const QString& selectAll();
    static const QString& copyRoomDetails();
};

} // namespace side_bar_impl
