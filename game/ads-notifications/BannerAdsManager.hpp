#pragma once
#include "platform/engyn/core/Object.hpp"

// The advert banners; with no advert network none is shown.
class BannerAdsManager : public Engyn::Object {};
