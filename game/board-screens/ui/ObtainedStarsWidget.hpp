#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class MapModel;

// A label sliding down from above its guide with the stars obtained on a level ("city: count"),
// which slides back up a moment after a star is added.
class ObtainedStarsWidget : public Engyn::Behaviour {
  ENGYN_TYPE(ObtainedStarsWidget, (Engyn::Behaviour))
 public:
  // The services it is given at its Init (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<ObtainedStarsWidget>& d);
  static constexpr const char* _kTextFormat = "{0}: <color=#F83281FF>{1}</color>";
  static constexpr float _kAnimationDuration = 0.25f;
  static constexpr float _kDisappearDelay = 1.5f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_emptyStarIcon", _emptyStarIcon);
    v("_mainContainer", _mainContainer);
    v("_positionGuide", _positionGuide);
    v("_starContainer", _starContainer);
    v("_starIcon", _starIcon);
    v("_textLabel", _textLabel);
  }

  // The city of the level's map cell (none for a daily puzzle), the empty star, the label closed.
  void Init(int32_t level, bool isDailyPuzzle);
  void UpdateLabel();
  // One star more: the full star, the label, then away after a moment.
  void StarObtained();
  void AppearAnimation();
  void DisappearAnimation();

  const Engyn::Ref<Engyn::Transform>& StarContainer() const { return _starContainer; }
  const std::string& City() const { return _city; }
  int32_t ObtainedStars() const { return _obtainedStars; }
  Engyn::Vector3 ClosedPosition() const { return _closedPosition; }
  Engyn::Vector3 OpenPosition() const { return _openPosition; }

 protected:
  void OnDestroy() override;

 private:
  std::string _city;
  Engyn::Vector3 _closedPosition{};
  Engyn::Vector3 _openPosition{};
  Engyn::Ref<Engyn::SceneObject> _emptyStarIcon;
  Engyn::Ref<Engyn::RectTransform> _mainContainer;
  int32_t _obtainedStars = 0;
  Engyn::Ref<Engyn::Transform> _positionGuide;
  Engyn::Ref<Engyn::Transform> _starContainer;
  Engyn::Ref<Engyn::SceneObject> _starIcon;
  Engyn::Ref<Engyn::TextLabel> _textLabel;
  std::shared_ptr<MapModel> _map;
};
