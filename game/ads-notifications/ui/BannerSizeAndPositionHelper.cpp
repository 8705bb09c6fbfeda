#include "game/ads-notifications/ui/BannerSizeAndPositionHelper.hpp"

void BannerSizeAndPositionHelper::UpdateTransformation(bool, bool) {}
