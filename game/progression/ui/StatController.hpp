#pragma once
#include <cstdint>
#include <string>

#include "framework/locale/LocalizedTextMesh.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// One statistics row: a label followed by a run of dots cut where the number begins, and the
// number. Either part may be absent from the template; the row writes the part it has.
class StatController : public Engyn::Behaviour {
  ENGYN_TYPE(StatController, (Engyn::Behaviour))
 public:
  // The dots after the label: more than any row is wide, cut by the label's width.
  static inline const std::string kExtraPoints = std::string(116, '.');

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_amountText", _amountText);
    v("_localizedText", _localizedText);
  }

  // The label from `key` with the dots as its one parameter, and the value in full decimal.
  void SetValue(const std::string& key, int64_t value);
  // Fits the label beside the number.
  void UpdateGeometry();

  const Engyn::Ref<Engyn::TextLabel>& AmountText() const { return _amountText; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& LocalizedText() const { return _localizedText; }

 private:
  Engyn::Ref<Engyn::TextLabel> _amountText;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _localizedText;
};
