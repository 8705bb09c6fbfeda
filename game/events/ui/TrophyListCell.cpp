/*
 * Fills a row's images from its trophies, showing each image only after its picture has loaded.
 */
#include "game/events/ui/TrophyListCell.hpp"

#include "game/events/ui/EventPictures.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void TrophyListCell::SetData(const TrophiesViewData& row) {
  for (size_t i = 0; i < _images.size(); ++i) {
    const Engyn::Ref<Engyn::Image>& image = _images[i];
    if (!image) continue;
    // Hidden first, so a reused row does not show its old picture while loading. With three images
    // and two trophies the third stays hidden; trophies beyond the images are ignored.
    image->SetEnabled(false);
    if (i >= row.Trophies.size()) continue;
    image->GetSceneObject().SetActive(true);
    Engyn::WeakRef<Engyn::Image> target(image);
    LoadEventPicture(row.Trophies[i], image, [target] {
      Engyn::Ref<Engyn::Image> shown = target.Lock();
      if (!shown) return;
      shown->SetEnabled(true);
      shown->SetColor(shown->GetColor().WithAlpha(0.f));
      Engyn::tween::Fade(*shown, 1.f, kFadeSeconds);
    });
  }
}
