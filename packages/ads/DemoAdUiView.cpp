#include "packages/ads/DemoAdView.h"
namespace ads {
std::unique_ptr<DemoAdView> MakeDefaultDemoAdView() { return nullptr; }
}
