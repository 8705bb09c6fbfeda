/*
 * Positions count from 1 and the lists from 0, so each lookup checks the range and then reads
 * entry position - 1; out of range it returns the default icon, an empty reference or the caller's
 * colour.
 */
#include "game/social/ui/RankingProviders.hpp"

Engyn::Ref<Engyn::Sprite> RankingImageProvider::GetPositionIcon(int32_t position) const {
  if (position >= 1 && position <= 3 && static_cast<size_t>(position) <= _positionIcons.size())
    return _positionIcons[static_cast<size_t>(position - 1)];
  return _defaultIcon;
}

Engyn::Ref<Engyn::Sprite> RankingFrameProvider::GetPositionIcon(int32_t position) const {
  if (position < 1 || static_cast<size_t>(position) > _frames.size()) return {};
  return _frames[static_cast<size_t>(position - 1)];
}

Engyn::Color RankingColorsProvider::GetColor(int32_t modelPosition, const std::vector<Engyn::Color>& colors,
                                             const Engyn::Color& defaultColor) {
  // Position 0 would pass the size test and wrap around to a huge index, so it is refused first.
  if (modelPosition < 1 || static_cast<size_t>(modelPosition) > colors.size()) return defaultColor;
  return colors[static_cast<size_t>(modelPosition - 1)];
}
