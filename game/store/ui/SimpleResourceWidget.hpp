#pragma once
#include <cstdint>
#include <string>

#include "game/model/QPResourcesUtils.hpp"
#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// One resource's small icon and an amount, as prices, rewards and store rows show them.
class SimpleResourceWidget : public Engyn::Behaviour {
  ENGYN_TYPE(SimpleResourceWidget, (Engyn::Behaviour))
 public:
  // The prefix before the amount: nothing, "+" or "-".
  enum class Format : int32_t { None = 0, Plus = 1, Minus = 2 };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_icon", _icon);
    v("_resourceName", _resourceName);
    v("_value", _value, Engyn::Alias{"_amountLabel"});
  }

  static const char* AppendFormat(Format format);

  // The format's prefix and the resource's text (the number, or the no-ads, vanity or timed
  // text), then the icon.
  void Setup(QPResourcesUtils::ResourceType type, const std::string& name, int64_t amount, Format format);
  // Shows the icon of the current type and name.
  void OnResourceTypeChange();

  QPResourcesUtils::ResourceType ResourceType = QPResourcesUtils::ResourceType::NONE;
  const std::string& ResourceName() const { return _resourceName; }
  const Engyn::Ref<Engyn::Image>& Icon() const { return _icon; }
  const Engyn::Ref<Engyn::TextLabel>& AmountLabel() const { return _value; }

 private:
  Engyn::Ref<Engyn::Image> _icon;
  std::string _resourceName;
  Engyn::Ref<Engyn::TextLabel> _value;
};
