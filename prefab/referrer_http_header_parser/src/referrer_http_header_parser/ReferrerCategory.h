#pragma once

// The kind of a referrer's source. Sources of the table carry 1 to 5; 0 and 6
// occur only in parse results.
enum ReferrerCategory
{
    NoReferrer = 0,
    SearchEngine = 1,
    SocialNetwork = 2,
    Advertisement = 3,
    MailService = 4,
    TopSite = 5,
    OtherSite = 6,
};
