/*
 * Fills a ranking row's portrait, either at once from the texture kept in the entry or later from
 * a load whose answer comes back through OnPortraitLoadedAction. Each SetData goes through Begin
 * first, which cancels the load before it, turns the spinner on and hides the sprite frame. The
 * paths then meet in StopSpinner, reached directly or through Display. The overloads that take a
 * sprite call ApplyFrame last, because Begin would undo it.
 */
#include "game/social/ui/RankingsPortrait.hpp"

#include "game/progression/ui/AvatarHelper.hpp"
#include "game/social/BaseRankingUserData.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

namespace {

Engyn::RectTransform* RectOf(const Engyn::Ref<Engyn::SceneObject>& object) {
  // The cast gives null for a transform that is not a RectTransform, so callers treat that case
  // like a missing object.
  return object ? dynamic_cast<Engyn::RectTransform*>(&object->GetTransform()) : nullptr;
}

void SetShown(const Engyn::Ref<Engyn::Image>& image, bool shown) {
  if (image) image->GetSceneObject().SetActive(shown);
}

}  // namespace

void RankingsPortrait::OnPortraitLoadedAction::OnLoadingError() {
  if (!Active) return;
  if (Engyn::Ref<RankingsPortrait> portrait = _rankingsPortrait.Lock()) portrait->StopSpinner();
}

void RankingsPortrait::OnPortraitLoadedAction::OnPortraitLoaded(BaseRankingUserData& data) {
  if (!Active) return;
  if (Engyn::Ref<RankingsPortrait> portrait = _rankingsPortrait.Lock()) portrait->Display(data);
}

void RankingsPortrait::Awake() {
  Behaviour::Awake();
  // ApplyFrame overwrites these anchors for a row without a frame, so the scene's own values are
  // kept to be put back for the next framed row.
  if (Engyn::RectTransform* mask = RectOf(_mask)) {
    _framedMaskAnchorMin = mask->AnchorMin();
    _framedMaskAnchorMax = mask->AnchorMax();
  }
}

void RankingsPortrait::Begin(const Engyn::Color& frameColor) {
  // The load's callback holds its own shared pointer to the action, so the reset alone would not
  // stop it; clearing Active does.
  if (_onLoadedAction) _onLoadedAction->Deactivate();
  _onLoadedAction.reset();
  if (_spinner) _spinner->SetActive(true);
  if (_coloredFrame) _coloredFrame->SetColor(frameColor);
  SetShown(_frame, false);
}

void RankingsPortrait::SetData(const std::shared_ptr<BaseRankingUserData>& data,
                               const Engyn::Color& frameColor) {
  Begin(frameColor);
  if (!data) {
    StopSpinner();
    SetShown(_portrait, false);
    return;
  }
  if (data->PlayerPortrait) {
    SetShown(_portrait, true);
    Display(*data);
  } else {
    SetShown(_portrait, false);
    Load(data);
  }
}

void RankingsPortrait::SetData(const std::shared_ptr<BaseRankingUserData>& data,
                               const Engyn::Ref<Engyn::Sprite>& frameSprite) {
  SetData(data, Engyn::Color::white());
  // The white passed above only tints the coloured frame, which ApplyFrame hides again.
  ApplyFrame(frameSprite);
}

void RankingsPortrait::SetData(const BaseRankingUserData& entry,
                               const Engyn::Ref<Engyn::Sprite>& frameSprite) {
  // The event rows fetch no picture address: an entry without a known avatar keeps the default.
  Begin(Engyn::Color::white());
  // Begin has turned the spinner on, and this path has no callback that would turn it off.
  StopSpinner();
  if (_portrait) AvatarHelper::LoadAvatar(*_portrait, entry.AvatarId);
  ApplyFrame(frameSprite);
}

void RankingsPortrait::ApplyFrame(const Engyn::Ref<Engyn::Sprite>& frameSprite) {
  if (_frame) {
    _frame->SetSprite(frameSprite);
    SetShown(_frame, static_cast<bool>(frameSprite));
    if (Engyn::RectTransform* mask = RectOf(_mask)) {
      // Without a sprite the mask goes to anchors (0, 0) and (1, 1). With one it returns to the
      // pair read in Awake, so a reused row can switch either way.
      mask->SetAnchorMin(frameSprite ? _framedMaskAnchorMin : Engyn::Vector2(0.f, 0.f));
      mask->SetAnchorMax(frameSprite ? _framedMaskAnchorMax : Engyn::Vector2(1.f, 1.f));
    }
  }
  SetShown(_coloredFrame, false);
}

void RankingsPortrait::Display(const BaseRankingUserData& data) {
  StopSpinner();
  if (!_portrait) return;
  SetShown(_portrait, true);
  const Engyn::Ref<Engyn::Texture2D>& texture = data.PlayerPortrait;
  // An entry without a texture leaves the image with the sprite it already has, shown and with the
  // spinner off.
  if (!texture) return;
  // The rectangle covers the whole texture: one of 256 by 128 gives Rect(0, 0, 256, 128).
  _portrait->SetSprite(Engyn::Sprite::Create(
      texture,
      Engyn::Rect(0.f, 0.f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
      Engyn::Vector2(0.f, 0.f)));
}

void RankingsPortrait::StopSpinner() {
  if (_spinner) _spinner->SetActive(false);
}

void RankingsPortrait::Load(const std::shared_ptr<BaseRankingUserData>& rankingUserData) {
  if (rankingUserData->PictureUrl.empty() && rankingUserData->AvatarId.empty()) {
    StopSpinner();
    SetShown(_portrait, false);
    return;
  }
  if (!_portrait) return StopSpinner();
  auto action = std::make_shared<OnPortraitLoadedAction>(
      Engyn::WeakRef<RankingsPortrait>(Engyn::Ref<RankingsPortrait>(this)));
  _onLoadedAction = action;
  Engyn::WeakRef<Engyn::Image> image(_portrait);
  // Shared between this call and the callback, so the check after LoadRankingAvatar can tell
  // whether the answer came before it returned.
  auto answered = std::make_shared<bool>(false);
  AvatarHelper::LoadRankingAvatar(
      _portrait, rankingUserData->AvatarId, rankingUserData->PictureUrl,
      [action, image, rankingUserData, answered](const std::optional<Lanternfold::Base::Error>& error) {
        *answered = true;
        if (error) return action->OnLoadingError();
        Engyn::Ref<Engyn::Image> shown = image.Lock();
        // Tested before the entry is written: a load cancelled by Begin leaves PlayerPortrait as
        // it was, and the next SetData for that entry loads again if it is still empty.
        if (!shown || !action->Active) return;
        if (Engyn::Ref<AvatarHelper> helper = AvatarHelper::Of(shown))
          rankingUserData->PlayerPortrait = helper->Texture;
        action->OnPortraitLoaded(*rankingUserData);
      });
  // An avatar id the game does not know, without an address, is never answered: the default one.
  if (!*answered && rankingUserData->PictureUrl.empty() && action->Active) {
    StopSpinner();
    SetShown(_portrait, true);
    AvatarHelper::LoadAvatar(*_portrait, rankingUserData->AvatarId);
  }
}
