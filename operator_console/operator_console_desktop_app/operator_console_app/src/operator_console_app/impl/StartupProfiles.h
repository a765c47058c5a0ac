#pragma once

class ApplicationConfig;

namespace operator_console_app_impl {

class MainWindowRegistry;

// The main windows of the program's start: every profile is first marked
// inactive, then each one that asks to open at start ("m_bAutostart") is
// opened, in list order. When none asked, the first profile opens and is
// stored as opening at start from then on.
class StartupProfiles
{
public:
    static void open(MainWindowRegistry* registry, ApplicationConfig* config);
};

} // namespace operator_console_app_impl
