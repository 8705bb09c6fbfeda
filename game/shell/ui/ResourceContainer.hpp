#pragma once
#include <string>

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
  Engyn::Ref<Engyn::Image> Background;
  // The localization key of a prefix shown before the amount; none when empty.
  std::string ExtraKey;
  // The counter follows the wallet.
  bool UpdateAutomatically = true;

  template <class V>
  void Fields(V& v) {
    v("Type", Type);
    v("Icon", Icon);
    v("Container", Container);
    v("Amount", Amount);
    v("Background", Background);
    v("ExtraKey", ExtraKey);
    v("UpdateAutomatically", UpdateAutomatically);
  }

  // Shows or hides the counter's object.
  void SetActive(bool active) const;
  // Under `parent`, its local placement kept; the remembered parent stays.
  void MoveToParent(Engyn::Transform* parent) const;
  // Back under the parent it had when first remembered (nothing when already there).
  void RestoreParent() const;
  // Remembers the counter's parent, sibling place and local position (the bar does, on waking).
  void RememberParent();
  // Tweens the alpha of the icon, the amount and the background to `endValue`.
  void DOFade(float endValue, float duration) const;

 private:
  Engyn::Ref<Engyn::Transform> _homeParent;
  int _homeSiblingIndex = 0;
  Engyn::Vector3 _homeLocalPosition{};
};
