#pragma once
#include <cstdint>
#include <string>

#include "game/model/QPResourcesUtils.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// One resource's small icon and an amount, as prices and store rows show them.
class SimpleResourceWidget : public Engyn::Behaviour {
  ENGYN_TYPE(SimpleResourceWidget, (Engyn::Behaviour))
 public:
  // How the amount is written; the signed and multiplied forms come with the store's rows.
  enum class Format : int32_t { None = 0 };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_icon", _icon);
    v("_amountLabel", _amountLabel);
  }

  // The resource's icon and the amount as plain digits (no sign with `None`).
  void Setup(QPResourcesUtils::ResourceType type, const std::string& name, int64_t amount, Format format);

  const Engyn::Ref<Engyn::Image>& Icon() const { return _icon; }
  const Engyn::Ref<Engyn::TextLabel>& AmountLabel() const { return _amountLabel; }

 private:
  Engyn::Ref<Engyn::Image> _icon;
  Engyn::Ref<Engyn::TextLabel> _amountLabel;
};
