#include "game/board/ui/BoardBackgroundLoader.hpp"

#include "game/map/InfiniteContentManager.hpp"
#include "game/model/RootServices.hpp"

void BoardBackgroundLoader::SetOldBackground(const Engyn::Ref<Engyn::Sprite>& oldBackground) {
  if (oldBackground && _oldBackgroundImage) _oldBackgroundImage->SetSprite(oldBackground);
}

Engyn::Ref<Engyn::Sprite> BoardBackgroundLoader::GetBackgroundSprite() const {
  return _backgroundImage ? _backgroundImage->GetSprite() : Engyn::Ref<Engyn::Sprite>{};
}

Engyn::Ref<Engyn::Sprite> BoardBackgroundLoader::GetLoadedSprite() const {
  if (_oldBackgroundImage && _oldBackgroundImage->GetSprite()) return _oldBackgroundImage->GetSprite();
  return GetBackgroundSprite();
}

void BoardBackgroundLoader::LoadRandomLevelBackground(bool isNewLevel) {
  auto infiniteContent = RootServices::TryResolve<InfiniteContentManager>();
  if (!infiniteContent) return;
  BackgroundData background = infiniteContent->GetNextBackground(isNewLevel);
  _loadedTexture = std::move(background.Background);
  _particlesToLoad = std::move(background.Particles);
}
