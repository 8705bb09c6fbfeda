/*
 * Animates a description into place by tweening the scroll content's anchored position, using the
 * distances and times of CollectionListRules. Start disables the scroll view and the tween's end
 * enables it again, unless Stop does so sooner.
 */
#include "game/collection/ui/DescriptionRoll.hpp"

#include "game/collection/ui/CollectionListRules.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

namespace DescriptionRoll {

float Start(const Engyn::Ref<Engyn::TextLabel>& description, const Engyn::Ref<Engyn::ScrollView>& scroll) {
  if (description) description->GetSceneObject().SetActive(true);
  if (!scroll || !scroll->Content()) return 0.f;
  scroll->SetNormalizedPosition({scroll->NormalizedPosition().x, 0.f});
  Engyn::RectTransform& content = *scroll->Content();
  const float viewport = scroll->Viewport() ? scroll->Viewport()->GetRect().height : 0.f;
  const float start = CollectionListRules::RollStart(viewport, content.AnchoredPosition().y);
  content.SetAnchoredPosition({content.AnchoredPosition().x, start});
  scroll->SetEnabled(false);
  // The view may be destroyed while the tween runs, so the callback holds it weakly.
  Engyn::WeakRef<Engyn::ScrollView> weak(scroll);
  Engyn::tween::AnchorPos(content, {content.AnchoredPosition().x, 0.f},
                          CollectionListRules::RollDuration(start))
      ->SetEase(Engyn::Ease::OutExpo)
      .OnComplete([weak] {
        if (auto view = weak.Lock()) view->SetEnabled(true);
      });
  return start;
}

void Stop(const Engyn::Ref<Engyn::ScrollView>& scroll) {
  if (!scroll) return;
  // Killed without completing, the tween does not reach its callback, so the view has to be
  // enabled here by hand.
  if (scroll->Content()) Engyn::tween::Kill(scroll->Content().Get(), false);
  scroll->SetEnabled(true);
}

}  // namespace DescriptionRoll
