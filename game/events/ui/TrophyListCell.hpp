#pragma once
#include <cstdint>
#include <vector>

#include "game/events/EventTrophies.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

// One row of the trophies list: its images, in order, each fading in once its picture is there.
class TrophyListCell : public Engyn::Behaviour {
  ENGYN_TYPE(TrophyListCell, (Engyn::Behaviour))
 public:
  static constexpr float kFadeSeconds = 0.3f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_images", _images);
  }

  void SetData(const TrophiesViewData& row);
  int32_t ImageCount() const { return static_cast<int32_t>(_images.size()); }
  const std::vector<Engyn::Ref<Engyn::Image>>& Images() const { return _images; }

 private:
  std::vector<Engyn::Ref<Engyn::Image>> _images;
};
