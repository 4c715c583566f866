/*
 * Registers three calls by name and passes each on: two to the injected banners, one as a signal
 * without further data.
 */
#include "devtools/tools/VantaDemo.h"

#include "engine/scene/ComponentRegistry.h"
#include "publishing/banners/BannerAds.h"
#include "publishing/locations/LocationCommands.h"

namespace nuvo {

NUVO_COMPONENT(VantaDemo, ShowBanners, HideBanners, ShowInterstitial);

void VantaDemo::ShowBanners() { bannerAds->Show(); }
void VantaDemo::HideBanners() { bannerAds->Hide(); }
void VantaDemo::ShowInterstitial() { requestInterstitialSignal->Dispatch({}); }

}  // namespace nuvo
