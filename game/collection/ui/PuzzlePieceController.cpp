/*
 * Drives one jigsaw piece from placement through its drop to its fades. Init sets position,
 * sorting orders, picture window and glow, and the shape and picture setters fill in the rest.
 * PlayAppearAnimation then starts a coroutine that hides the quad, waits, slides it into place and
 * lowers its order. References are checked before use, so a prefab may leave parts out.
 */
#include "game/collection/ui/PuzzlePieceController.hpp"

#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UiEffects.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

void SetShown(const Engyn::Component* component, bool shown) {
  if (component) component->GetSceneObject().SetActive(shown);
}

}  // namespace

// Expected before the other calls: it activates the object, which PlayAppearAnimation requires,
// and sets the glow state that FadeInGlow reads.
void PuzzlePieceController::Init(const Engyn::Vector3& offset, int row, int column, int sortingOrder,
                                 const Engyn::Vector3& scale, float uvWidth, float uvHeight,
                                 int puzzleRowCount, bool isAnimating,
                                 GetAnimalPopupController* /*getAnimalPopupController*/) {
  GetSceneObject().SetActive(true);
  GetTransform().SetLocalPosition(offset);
  _row = row;
  _column = column;
  _n = puzzleRowCount;
  _isAnimating = isAnimating;
  // Gives each animated cell of a grid its own order, so overlapping drops don't tie. With base 7,
  // row 1, column 2 and n = 3 the order is 7 + 3 + 2 = 12.
  const int order = isAnimating ? sortingOrder + row * puzzleRowCount + column : sortingOrder;
  _quadSortingOrder = order;
  _outlineSortingOrder = order;
  _sortingOrder = sortingOrder;
  GetTransform().SetLocalScale(scale);

  const auto window = PuzzleGridLayout::UvWindow(row, column, uvWidth, uvHeight);
  _uvWindow.clear();
  for (const auto& uv : window) _uvWindow.push_back({uv[0], uv[1], 0.f});
  if (_quad) _quad->SetWindow(row, column, uvWidth, uvHeight);

  // Both timeline tracks are bound to this instance's own animator object.
  if (isAnimating && _director && _animator) {
    _director->SetBinding("Appear_PuzzlePiecePrefab_Anim",
                          Engyn::Ref<Engyn::SceneObject>(&_animator->GetSceneObject()));
    _director->SetBinding("DropDown_PuzzlePiecePrefab_Anim",
                          Engyn::Ref<Engyn::SceneObject>(&_animator->GetSceneObject()));
  }
  SetGlowActive(isAnimating);
}

void PuzzlePieceController::SetMasks(const PieceMasks& masks) {
  for (const auto* shape : {&_quad, &_outlineShape, &_glowShape})
    if (*shape) (*shape)->SetMasks(masks);
}

void PuzzlePieceController::UpdateOutlineImage(int leftMask, int rightMask, int topMask, int botMask) {
  const PieceOutline outline = PuzzleGridLayout::Outline({leftMask, rightMask, topMask, botMask});
  const auto apply = [&](const Engyn::Ref<Engyn::Image>& image,
                         const std::vector<Engyn::Ref<Engyn::Sprite>>& sprites) {
    if (!image) return;
    // The rotation below is applied even when no sprite matches, so an unknown combination goes
    // back to the template's unturned pose.
    if (outline.Sprite >= 0 && outline.Sprite < static_cast<int>(sprites.size()))
      image->SetSprite(sprites[static_cast<size_t>(outline.Sprite)]);
    image->GetTransform().SetLocalEulerAngles({outline.Euler[0], outline.Euler[1], outline.Euler[2]});
  };
  apply(_outlineRenderer, _outlineSprites);
  apply(_glowRenderer, _glowSprites);
  // Works only if the glow was switched on beforehand, which is why Init has to come first.
  FadeInGlow();
}

void PuzzlePieceController::SetPicture(const Engyn::Ref<Engyn::Texture2D>& texture) {
  if (_quad) _quad->SetTexture(texture);
}

void PuzzlePieceController::PlayAppearAnimation(float delay, float /*totalAppearTime*/) {
  // A coroutine needs an active object; in an inactive hierarchy the piece simply stays as Init
  // placed it.
  if (GetSceneObject().ActiveInHierarchy()) StartCoroutine(Appear(delay));
}

Engyn::Routine PuzzlePieceController::Appear(float delay) {
  // Only the quad is hidden during the delay, since deactivating the whole object would also end
  // this coroutine.
  SetShown(_quad.Get(), false);
  co_yield Engyn::WaitForSeconds{delay};
  SetShown(_quad.Get(), true);
  PlayGroup("DropDownV2");
  if (_quad) {
    // Integer half: with n = 3 it is 1, so row 0 comes from the left and rows 1 and 2 from the
    // right.
    const int half = _n / 2;
    // The piece comes in from its own corner of the grid.
    const float x = _row < half ? -kDropOffset : kDropOffset;
    const float y = _column < half ? -kDropOffset : kDropOffset;
    Engyn::Transform& quad = _quad->GetTransform();
    // The quad jumps to the offset first, because the tween starts from wherever it stands.
    quad.SetLocalPosition({x, y, 0.f});
    Engyn::tween::LocalPosition(quad, {0.f, 0.f, 0.f}, kDropTime)->SetEase(Engyn::Ease::OutQuart);
  }
  // Waits as long as the tween runs, so the order change and the stamp sound come at the landing.
  co_yield Engyn::WaitForSeconds{kDropTime};
  DropDown_SetSortingOrder();
  SoundPlayer::Play("gy_puzzle_stamp");
}

void PuzzlePieceController::SetGlowActive(bool active) {
  SetShown(_glowRenderer.Get(), active);
  SetShown(_glowShape.Get(), active);
}

bool PuzzlePieceController::GlowShown() const {
  // The shape glow takes precedence; the image glow is consulted only when there is no shape.
  const Engyn::Component* glow = _glowShape ? static_cast<const Engyn::Component*>(_glowShape.Get())
                                            : static_cast<const Engyn::Component*>(_glowRenderer.Get());
  return glow && glow->GetSceneObject().ActiveSelf();
}

void PuzzlePieceController::FadeInGlow() {
  for (Engyn::Graphic* glow :
       {static_cast<Engyn::Graphic*>(_glowRenderer.Get()), static_cast<Engyn::Graphic*>(_glowShape.Get())}) {
    // An inactive glow is skipped and keeps its alpha.
    if (!glow || !glow->GetSceneObject().ActiveSelf()) continue;
    UiEffects::SetAlpha(*glow, 0.f);
    Engyn::tween::Fade(*glow, 1.f, 0.5f);
  }
}

void PuzzlePieceController::FadeIn() {
  PlayGroup("FadeIn");
  for (Engyn::Graphic* outline : {static_cast<Engyn::Graphic*>(_outlineRenderer.Get()),
                                  static_cast<Engyn::Graphic*>(_outlineShape.Get())})
    if (outline) outline->SetColor(Engyn::Color::white());
  // A piece that dropped in gets its landed order again, five below its base; others return to the
  // base itself.
  _quadSortingOrder = _isAnimating ? _sortingOrder - 5 : _sortingOrder;
}

void PuzzlePieceController::FadeOut() {
  if (_director) _director->Stop();
  PlayGroup("FadeOut");
  // Covers outline and glow only; the quad's colour is left to the caller.
  for (Engyn::Graphic* g :
       {static_cast<Engyn::Graphic*>(_outlineRenderer.Get()),
        static_cast<Engyn::Graphic*>(_outlineShape.Get()), static_cast<Engyn::Graphic*>(_glowRenderer.Get()),
        static_cast<Engyn::Graphic*>(_glowShape.Get())})
    if (g) Engyn::tween::Fade(*g, 0.f, 0.2f);
}

void PuzzlePieceController::OnDropComplete() {
  if (_director) _director->Stop();
  PlayGroup("FadeOutGlow");
}

void PuzzlePieceController::PlayGroup(const char* group) {
  // Recorded even when there is no director or asset to play, so LastGroup reflects the request.
  _lastGroup = group;
  if (_director && _director->PlayableAsset()) _director->Play();
}
