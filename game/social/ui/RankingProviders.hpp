#pragma once
#include <cstdint>
#include <vector>

#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

// The medals of a ranking: one icon for each of places 1 to 3, the default icon for the others.
class RankingImageProvider : public Engyn::Behaviour {
  ENGYN_TYPE(RankingImageProvider, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_positionIcons", _positionIcons);
    v("_defaultIcon", _defaultIcon);
  }

  Engyn::Ref<Engyn::Sprite> GetPositionIcon(int32_t position) const;

 private:
  std::vector<Engyn::Ref<Engyn::Sprite>> _positionIcons;
  Engyn::Ref<Engyn::Sprite> _defaultIcon;
};

// The portrait frames of a ranking: frame i for position i + 1, none past the list.
class RankingFrameProvider : public Engyn::Behaviour {
  ENGYN_TYPE(RankingFrameProvider, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_frames", _frames);
  }

  Engyn::Ref<Engyn::Sprite> GetPositionIcon(int32_t position) const;

 private:
  std::vector<Engyn::Ref<Engyn::Sprite>> _frames;
};

// The row colours of a ranking by position: entry i for position i + 1, the default past a list.
class RankingColorsProvider : public Engyn::Behaviour {
  ENGYN_TYPE(RankingColorsProvider, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_rankColors", _rankColors);
    v("_frameColors", _frameColors);
    v("_backgroundFrameColors", _backgroundFrameColors);
    v("_defaultFrameColor", _defaultFrameColor);
  }

  static Engyn::Color GetColor(int32_t modelPosition, const std::vector<Engyn::Color>& colors,
                               const Engyn::Color& defaultColor);
  Engyn::Color GetRankingColor(int32_t position) const {
    return GetColor(position, _rankColors, Engyn::Color::white());
  }
  Engyn::Color GetFrameColor(int32_t position) const {
    return GetColor(position, _frameColors, _defaultFrameColor);
  }
  Engyn::Color GetBackgroundFrameColor(int32_t position) const {
    return GetColor(position, _backgroundFrameColors, _defaultFrameColor);
  }

 private:
  std::vector<Engyn::Color> _rankColors;
  std::vector<Engyn::Color> _frameColors;
  std::vector<Engyn::Color> _backgroundFrameColors;
  Engyn::Color _defaultFrameColor = Engyn::Color::white();
};
