/*
 * Fills a reusable portrait with a name, a colour and a picture, then reports the sprite through a
 * stored callback. Init picks one of three paths: a given texture is shown and reported at once,
 * an avatar id starts a load that reports on success, and with neither the callback gets an empty
 * sprite. Both picture paths end in SpriteShown, which reads the sprite back from the image.
 */
#include "game/multiplayer/ui/MultiplayerPortraitController.hpp"

#include "game/progression/ui/AvatarHelper.hpp"

void MultiplayerPortraitController::Init(const std::string& playerName, const Engyn::Color& color,
                                         const Engyn::Ref<Engyn::Texture2D>& picture,
                                         const std::string& pictureUrl, const std::string& avatarId,
                                         SpriteLoaded onSpriteLoaded) {
  // Stored before any picture is chosen, since the texture path calls it within Init.
  _onSpriteLoadedAction = std::move(onSpriteLoaded);
  for (const auto& image : _toColorize)
    if (image) image->SetColor(color);
  if (_name) _name->SetText(playerName);
  if (_userPortrait) {
    // The first call keeps the sprite the image came with. Later calls put it back, so the last
    // player's picture does not stay up while a load runs or when there is nothing to show.
    if (!_originKept) {
      _originSprite = _userPortrait->GetSprite();
      _originKept = true;
    } else {
      _userPortrait->SetSprite(_originSprite);
    }
  }
  if (picture) {
    DisplayPortrait(picture);
    SpriteShown();
  } else if (!avatarId.empty()) {
    LoadRankingsPicture(pictureUrl, avatarId);
  } else if (_onSpriteLoadedAction) {
    _onSpriteLoadedAction({});
  }
}

// The rectangle spans the texture in its own pixels: one of 256 by 128 gives (0, 0, 256, 128).
void MultiplayerPortraitController::DisplayPortrait(const Engyn::Ref<Engyn::Texture2D>& picture) {
  if (!_userPortrait || !picture) return;
  _userPortrait->SetSprite(Engyn::Sprite::Create(
      picture,
      Engyn::Rect(0.f, 0.f, static_cast<float>(picture->Width()), static_cast<float>(picture->Height())),
      Engyn::Vector2(0.f, 0.f)));
}

void MultiplayerPortraitController::LoadRankingsPicture(const std::string& pictureUrl,
                                                        const std::string& avatarId) {
  // With neither a URL nor an id nothing is loaded, and the callback is not called.
  if (pictureUrl.empty() && avatarId.empty()) return;
  // The load can outlast the controller, so its callback holds a weak reference and does nothing
  // once the controller is gone.
  Engyn::WeakRef<MultiplayerPortraitController> weak(Engyn::Ref<MultiplayerPortraitController>(this));
  AvatarHelper::LoadRankingAvatar(_userPortrait, avatarId, pictureUrl,
                                  [weak](const std::optional<Lanternfold::Base::Error>& error) {
                                    if (error) return;
                                    if (auto self = weak.Lock()) {
                                      if (self->_userPortrait) self->_userPortrait->SetEnabled(true);
                                      self->SpriteShown();
                                    }
                                  });
}

void MultiplayerPortraitController::SpriteShown() {
  if (_onSpriteLoadedAction)
    _onSpriteLoadedAction(_userPortrait ? _userPortrait->GetSprite() : Engyn::Ref<Engyn::Sprite>());
}
