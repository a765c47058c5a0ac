/*
 * Builds the set of option pages for one profile by adding them one after another in the
 * constructor. Some pages are constructed here, while others come from a static createOptionsPage
 * of the component they belong to. The map page comes from a replaceable factory held in one
 * static variable, which the constructor reads and setGeoLocationMapPageFactory overwrites. A
 * replacement therefore affects only the widgets built after it.
 */
#include "options_dialog/impl/OperatorConsoleOptionsWidget.h"

#include "options_dialog/impl/DiagnosticsOptionsPage.h"
#include "options_dialog/impl/EventsOptionsPage.h"
#include "options_dialog/impl/GeneralOptionsPage.h"
#include "options_dialog/impl/LoginOptionsPage.h"
#include "options_dialog/impl/NetworkProxyOptionsPage.h"
#include "options_dialog/impl/RegionalOptionsPage.h"
#include "options_dialog/impl/RoomTabPaneOptionsPage.h"
#include "options_dialog/impl/TextMessageEditorOptionsPage.h"
#include "options_dialog/impl/TextMessagePaneOptionsPage.h"
#include "options_dialog/impl/ViewOptionsPage.h"

#include "spell_checker/SpellChecker.h"
#include "geo_location_map_view/GeoLocationMapView.h"
#include "operator_list_view/OperatorListView.h"
#include "palette_settings_gui/PaletteOptionsPage.h"
#include "visitor_list_view/VisitorListView.h"

namespace options_dialog_impl {

namespace operator_console_options_widget_cpp {

    // Returns a reference to the one shared factory, so the same function serves for reading and
    // for assigning.
    OperatorConsoleOptionsWidget::PageFactory& geoLocationMapPageFactory()
    {
        // A local static is set up on first use, so the setter works even when it is called during
        // static initialization. It starts with the map view's own maker, which means the page is
        // present unless the factory is replaced by an empty one.
        static OperatorConsoleOptionsWidget::PageFactory factory = &GeoLocationMapView::createOptionsPage;
        return factory;
    }

} // namespace operator_console_options_widget_cpp

OperatorConsoleOptionsWidget::OperatorConsoleOptionsWidget(Profile* profile, QWidget* parent)
    : OptionsWidget(profile, parent)
{
    // Each page is made and added before the next one.
    addPage(new GeneralOptionsPage(this));
    addPage(new PaletteOptionsPage(this));
    addPage(new ViewOptionsPage(this));
    addPage(new LoginOptionsPage(this));
    addPage(new NetworkProxyOptionsPage(this));
    addPage(new EventsOptionsPage(this));
    addPage(new TextMessagePaneOptionsPage(this));
    addPage(new TextMessageEditorOptionsPage(this));
    // The component makes its own page and gets this widget as the page's owner widget, so its
    // page class need not be known here.
    addPage(SpellChecker::createOptionsPage(this));
    addPage(new RoomTabPaneOptionsPage(this));
    addPage(OperatorListView::createOptionsPage(this));
    addPage(VisitorListView::createOptionsPage(this));
    // An empty std::function tests false and the page is skipped. Calling it without this test
    // would throw std::bad_function_call.
    if (const PageFactory& geoLocationMapPage = operator_console_options_widget_cpp::geoLocationMapPageFactory())
        addPage(geoLocationMapPage(this));
    addPage(new RegionalOptionsPage(this));
    addPage(new DiagnosticsOptionsPage(this));
}

void OperatorConsoleOptionsWidget::setGeoLocationMapPageFactory(const PageFactory& factory)
{
    // Pass an empty function to leave the page out. Widgets that already exist keep the pages they
    // have.
    operator_console_options_widget_cpp::geoLocationMapPageFactory() = factory;
}

} // namespace options_dialog_impl
