#pragma once
#include <vector>

#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

// The background colours of the combo messages, one per step of a run; the last one stays for
// longer runs.
class ComboColorController : public Engyn::Behaviour {
  ENGYN_TYPE(ComboColorController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_comboColors", _comboColors);
  }

  // White when no colours are set.
  Engyn::Color GetComboColor(int combo) const;

  void SetComboColors(std::vector<Engyn::Color> colors) { _comboColors = std::move(colors); }

 private:
  std::vector<Engyn::Color> _comboColors;
};
