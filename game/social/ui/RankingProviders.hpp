#pragma once
#include <cstdint>
#include <vector>

#include "platform/engyn/assets/Sprite.hpp"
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
