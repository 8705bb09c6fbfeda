/*
 * Declares a reward line whose icon, text, group and rect are bound from the template by Fields.
 * Init sets the content once the widget has been created, while fading and moving are left to the
 * popup that owns it, which is why the group and rect are public.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"

class VanityManager;

// One line of the reward feedback popup: a resource's icon and its amount or name.
class RewardPopupResourceWidget : public Engyn::Behaviour {
  ENGYN_TYPE(RewardPopupResourceWidget, (Engyn::Behaviour))
 public:
  // A text key to be looked up, not the text shown.
  static constexpr const char* NoAdsTitleTid = "no_ads_title";

  // May be unset; the popup then skips the fades for this line.
  Engyn::Ref<Engyn::CanvasGroup> Group;
  Engyn::Ref<Engyn::RectTransform> RectTransform;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_icon", _icon);
    v("_text", _text);
    v("Group", Group);
    v("RectTransform", RectTransform);
  }

  void Init(QPResourcesUtils::ResourceType type, const std::string& resourceName, int64_t amount);

  const Engyn::Ref<Engyn::Image>& Icon() const { return _icon; }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& Text() const { return _text; }

 private:
  Engyn::Ref<Engyn::Image> _icon;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _text;

 public:
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<RewardPopupResourceWidget>& d);

 private:
  // Optional and filled by injection inside Init, so it stays null until a cosmetic item is shown.
  std::shared_ptr<VanityManager> _vanity;
};
