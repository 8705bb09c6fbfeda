#pragma once
#include <cstdint>
#include <vector>

#include "game/shell/ui/ProgressBar.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// A progress bar divided into equal segments by marks copied from a template mark.
class ProgressBarWithSeparators : public ProgressBar {
  ENGYN_TYPE(ProgressBarWithSeparators, (ProgressBar))
 public:
  static constexpr const char* NoSeparatorsText =
      "Trying to create a progerss bar with separators with 0 separators";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_barSeparator", _barSeparator);
    v("_fillArea", _fillArea);
    v("_completedBar", _completedBar);
  }

  void Init(int32_t currentValue, int32_t maxValue, int32_t baseValue, int32_t separators);
  // The marks made by the last Init, left to right.
  const std::vector<Engyn::Ref<Engyn::SceneObject>>& Marks() const { return _marks; }

 protected:
  void UpdateValue(float newValue) override;

 private:
  void PlaceMarks(int32_t separators);

  Engyn::Ref<Engyn::SceneObject> _barSeparator;
  Engyn::Ref<Engyn::SceneObject> _fillArea;
  Engyn::Ref<Engyn::SceneObject> _completedBar;
  std::vector<Engyn::Ref<Engyn::SceneObject>> _marks;
};
