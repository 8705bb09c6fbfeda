#include "game/social/ui/RankingsPortrait.hpp"

#include "game/progression/ui/AvatarHelper.hpp"
#include "game/social/BaseRankingUserData.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

void RankingsPortrait::SetData(const BaseRankingUserData& entry,
                               const Engyn::Ref<Engyn::Sprite>& frameSprite) {
  // The game fetches no picture address: an entry without a known avatar keeps the default one.
  if (_portrait) AvatarHelper::LoadAvatar(*_portrait, entry.AvatarId);
  if (!_frame) return;
  _frame->SetSprite(frameSprite);
  _frame->GetSceneObject().SetActive(static_cast<bool>(frameSprite));
}
