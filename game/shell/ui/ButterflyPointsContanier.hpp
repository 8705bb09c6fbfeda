#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/controls/Slider.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"

class DailyPuzzleModel;
class PlayerModel;
class StarWidget;

// The daily puzzle's progress bar in the top bar: a slider spanning the puzzle's words that
// grows with the player's butterfly points (eased over half a second, a travel effect riding its
// end), and a star mark at each word count that earns a reward, lit once the points reach it.
class ButterflyPointsContanier : public Engyn::Behaviour {
  ENGYN_TYPE(ButterflyPointsContanier, (Engyn::Behaviour))
 public:
  static constexpr float kFillingDuration = 0.5f;
  enum class RequestedHeight : int32_t { MIDDLE = 0, BOTTOM = 1 };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_fillBar", _fillBar);
    v("_fillBarRectTransform", _fillBarRectTransform);
    v("_starSizeRectTransform", _starSizeRectTransform);
    v("_fxContainer", _fxContainer);
    v("_starTemplate", _starTemplate);
    v("_travelEffectTemplate", _travelEffectTemplate);
  }

  // The bar back to 0 and a new star mark at each of the puzzle's reward word counts. A puzzle
  // without words gets no marks and never fills.
  void Init(std::shared_ptr<DailyPuzzleModel> dailyPuzzle);
  // The top bar's wallet change: the stars lit or emptied by the new points at once, the bar
  // grown (or shrunk) by the gain over the filling time. Nothing when the points are unchanged.
  void OnResourcesUpdate();
  // The world position of the bar's filled end, at its middle or its bottom.
  Engyn::Vector3 GetProgressBarExtremity(RequestedHeight requestedHeight) const;

  // The word counts of the marks, in order.
  const std::vector<int32_t>& Thresholds() const { return _starsWords; }
  // The butterfly points last seen.
  int64_t Points() const { return _lastButterliesCount; }
  int32_t MaxWords() const { return _maxWords; }
  // The slider's value, 0 to 1.
  float FillRatio() const;
  // The marks lit.
  int32_t LitStars() const;
  const std::vector<Engyn::Ref<StarWidget>>& StarMarks() const { return _starList; }
  float FillingDuration() const { return _fillingDuration; }

  // The services the widget is given where it starts (Services::Inject), optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<ButterflyPointsContanier>& d);

 private:
  Engyn::Routine Fill(int64_t gain);
  void SetBarValue(float value);

  Engyn::Ref<Engyn::Slider> _fillBar;
  Engyn::Ref<Engyn::RectTransform> _fillBarRectTransform;
  Engyn::Ref<Engyn::RectTransform> _starSizeRectTransform;
  Engyn::Ref<Engyn::RectTransform> _fxContainer;
  Engyn::Ref<StarWidget> _starTemplate;
  Engyn::Ref<Engyn::ParticleSystem> _travelEffectTemplate;

  float _fillingDuration = kFillingDuration;
  int64_t _lastButterliesCount = 0;
  int32_t _maxWords = 0;
  std::vector<int32_t> _starsWords;
  std::vector<Engyn::Ref<StarWidget>> _starList;
  std::shared_ptr<PlayerModel> _player;
};
