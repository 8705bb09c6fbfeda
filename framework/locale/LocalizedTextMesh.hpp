#pragma once
#include <string>

#include "framework/locale/LocalizedTextBase.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Lanternfold::Locale {

// A localised text shown by a text label: the one set on the template, else the first label
// on this object or below it, inactive ones included, found once and kept.
class LocalizedTextMesh : public LocalizedTextBase {
  ENGYN_TYPE(LocalizedTextMesh, (LocalizedTextBase))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_label", _label);
  }

  const Engyn::Ref<Engyn::TextLabel>& Label() const;
  std::string Text() const override;
  void SetText(std::string text) override;

 private:
  mutable Engyn::Ref<Engyn::TextLabel> _label;
};

}  // namespace Lanternfold::Locale
