#pragma once
#include <vector>

#include "game/shell/ui/TravelingElementUIExtension.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/UILine.hpp"

// A combo's flying points label, drawing a fading trail behind it while it flies.
class TravelingComboScore : public TravelingElementUIExtension {
  ENGYN_TYPE(TravelingComboScore, (TravelingElementUIExtension))
 public:
  // How many of the last positions the trail keeps, and its width at the label.
  static constexpr size_t kTrailPoints = 12;
  static constexpr float kTrailWidth = 28.f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_labelContainer", _labelContainer);
    v("_traiLine", _traiLine);
  }

  const Engyn::Ref<Engyn::RectTransform>& LabelContainer() const { return _labelContainer; }
  const Engyn::Ref<Engyn::UILine>& TrailLine() const { return _traiLine; }

 protected:
  void SetupImplementation(const Engyn::Ref<Engyn::RectTransform>& visualReference) override;
  void OnTravelStart(float animTime) override;
  void OnTravelEnd() override;
  void OnArrivalStart(float animTime) override;
  void OnArrivalEnd() override;
  void LateUpdate() override;

 private:
  void ClearTrail();
  void DrawTrail();

  Engyn::Ref<Engyn::RectTransform> _labelContainer;
  Engyn::Ref<Engyn::UILine> _traiLine;
  // World positions of the flight so far, oldest first.
  std::vector<Engyn::Vector3> _trail;
  bool _trailing = false;
};
