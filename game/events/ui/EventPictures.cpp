/*
 * Loads a picture into an image in up to two tries, the second one started from the failure
 * callback of the first.
 */
#include "game/events/ui/EventPictures.hpp"

#include "game/shell/ui/TextureLoadManager.hpp"

void LoadEventPicture(const std::string& path, const Engyn::Ref<Engyn::Image>& image,
                      std::function<void()> onLoaded) {
  if (!image || path.empty()) return;
  // Weak, so the callbacks do not keep the image alive; if it is gone when the first try fails,
  // the second is dropped.
  Engyn::WeakRef<Engyn::Image> target(image);
  TextureLoadManager::LoadTexture(path, image, ShowSpinner::FALSE, 0.5f, onLoaded, [target, path, onLoaded] {
    Engyn::Ref<Engyn::Image> shown = target.Lock();
    if (!shown) return;
    // The failed download disabled the image; the built-in picture shows in its place.
    TextureLoadManager::LoadTexture(
        path, shown, ShowSpinner::FALSE, 0.5f,
        [target, onLoaded] {
          // Enabled before onLoaded runs, so the caller's callback finds the image already on.
          if (Engyn::Ref<Engyn::Image> loaded = target.Lock()) loaded->SetEnabled(true);
          if (onLoaded) onLoaded();
        },
        {}, true);
  });
}
