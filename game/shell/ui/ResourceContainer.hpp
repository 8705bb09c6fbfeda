#pragma once
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourceTypeNames.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

// One resource counter of a top bar: its icon (where flying resources land), the object that
// holds it (moved over other screens while they fly) and the amount shown.
struct ResourceContainer {
  QPResourcesUtils::ResourceType Type = QPResourcesUtils::ResourceType::GOLD;
  Engyn::Ref<Engyn::Image> Icon;
  Engyn::Ref<Engyn::RectTransform> Container;
  Engyn::Ref<Engyn::TextLabel> Amount;

  template <class V>
  void Fields(V& v) {
    v("Type", Type);
    v("Icon", Icon);
    v("Container", Container);
    v("Amount", Amount);
  }
};
