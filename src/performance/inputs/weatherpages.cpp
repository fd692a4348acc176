// The weather entry page and the configuration page in the window: built
// with the other pages; the main menu's "Field Conditions" key opens the
// weather page after preparing the chart selection.
#include "ui/designer.h"
#include "app/form1.h"
#include "ui/navprofile.h"
#include "performance/inputs/configurationpage.h"
#include "performance/inputs/stationcaptions.h"
#include "performance/inputs/weatherpage.h"

namespace xev {

namespace {
// Where the pages are designed: beside the head with the other pages.
constexpr int kDesignLeft = 8400;
constexpr int kWeatherDesignTop = 44000, kConfigurationDesignTop = 48000;  // twips
constexpr int kFirstRunwayConditionSlot = 26;
}  // namespace

void buildWeatherPages(Designer& d, Form1& f) {
  f.weatherPage = new WeatherPage(f, d, kDesignLeft, kWeatherDesignTop);
  ownedByFrame(f.weatherPage, f.weatherPage->FirstFrame);
  f.configurationPage = new ConfigurationPage(f, d, kDesignLeft, kConfigurationDesignTop);
  ownedByFrame(f.configurationPage, f.configurationPage->Main);
}

void Form1::AccessButton10_Click() {
  NavButton[kNavKeyTest]->setText("CLR");
  weatherPage->RWcond->setText(stationName(*this, kFirstRunwayConditionSlot));
  configurationPage->Perfstartup();
  weatherPage->Weather();
}

}  // namespace xev
