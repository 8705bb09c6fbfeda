/*
 * Fills a row of the block list with one player's data. SetData may run many times on the same
 * cell, so it resets the portrait and the button's listeners before it applies the new player. The
 * portrait comes from a loaded texture if there is one, otherwise from AvatarHelper, which reports
 * back through a callback.
 */
#include "game/multiplayer/ui/BlockListCellController.hpp"

#include <optional>

#include "framework/base/Error.hpp"
#include "game/progression/ui/AvatarHelper.hpp"
#include "platform/engyn/core/Rect.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void BlockListCellController::SetData(const BlockListCellData& data) {
  const SocialData* user = data.UserData.get();
  if (_name) _name->SetText(user ? user->Name : std::string());
  if (_userId) _userId->SetText(user ? user->ID : std::string());
  if (_userPortrait) {
    // Read once, before the first change: on later calls the image may already show a player's
    // portrait.
    if (!_originKept) {
      _originSprite = _userPortrait->GetSprite();
      _originKept = true;
    }
    _userPortrait->SetSprite(_originSprite);
  }
  // A player with no texture, avatar id or picture URL keeps the template's portrait.
  if (user && user->PortraitTexture)
    DisplayPortrait(user->PortraitTexture);
  else if (user && (!user->AvatarId.empty() || !user->PictureUrl.empty()))
    LoadRankingsPicture(user->PictureUrl, user->AvatarId);
  if (_unblockButton) {
    // Without this a reused cell would also run the previous player's action.
    _unblockButton->OnClick().RemoveAllListeners();
    // The listener keeps its own copy of the action; an empty action adds no listener.
    if (auto action = data.UnblockAction) _unblockButton->OnClick().AddListener([action] { action(); });
  }
}

void BlockListCellController::DisplayPortrait(const Engyn::Ref<Engyn::Texture2D>& texture) {
  if (!_userPortrait || !texture) return;
  _userPortrait->SetSprite(Engyn::Sprite::Create(
      texture,
      Engyn::Rect(0.f, 0.f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
      Engyn::Vector2(0.f, 0.f)));
}

void BlockListCellController::LoadRankingsPicture(const std::string& pictureUrl,
                                                  const std::string& avatarId) {
  // Held weakly, as the answer may come after the cell is gone.
  Engyn::WeakRef<BlockListCellController> weak(Engyn::Ref<BlockListCellController>(this));
  AvatarHelper::LoadRankingAvatar(_userPortrait, avatarId, pictureUrl,
                                  [weak](const std::optional<Lanternfold::Base::Error>& error) {
                                    if (error) return;
                                    if (auto self = weak.Lock(); self && self->_userPortrait)
                                      self->_userPortrait->GetSceneObject().SetActive(true);
                                  });
}
