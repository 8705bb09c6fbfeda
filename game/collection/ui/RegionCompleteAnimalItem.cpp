/*
 * Binds one animal to a carousel entry and restyles the entry every frame by its distance from the
 * carousel's centre. UpdateView stores the centre and intro flag, then calls LoadImage only when
 * the index or animal changed; the download's callbacks come back to OnSuccess or OnError. Update
 * does nothing until the intro has finished and a centre is known, then picks between
 * SetSnappingSize and SetDefaultSize. Template views are optional, so each is checked before use.
 */
#include "game/collection/ui/RegionCompleteAnimalItem.hpp"

#include <algorithm>
#include <cmath>

#include "framework/dependency/Services.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/collection/AnimalDataModel.hpp"
#include "game/collection/RegionDataModel.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/shell/BundleDownloader.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {
constexpr const char* kPictureExtension = "_png";

void SetShown(const Engyn::Ref<Engyn::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}
void SetAlpha(const Engyn::Ref<Engyn::CanvasGroup>& group, float alpha) {
  if (group) group->SetAlpha(alpha);
}
}  // namespace

void RegionCompleteAnimalItem::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<RegionCompleteAnimalItem>& d) {
  d.Field(&RegionCompleteAnimalItem::_iLocalization, Lanternfold::Dependency::OptionalDependency());
  d.Field(&RegionCompleteAnimalItem::_regionManager, Lanternfold::Dependency::OptionalDependency());
}

// Start and UpdateView both call this, and whichever comes first does the work. The flag is set
// before injecting, so a nested call returns at once.
void RegionCompleteAnimalItem::InitDependencies() {
  if (_initialized) return;
  _initialized = true;
  Lanternfold::Dependency::Services::Inject(*this);
  // Falls back to the object's own transform. The cast gives null if that is not a RectTransform,
  // and DistanceFromCenter copes with that.
  if (!_parts.rectTransform)
    _parts.rectTransform =
        Engyn::Ref<Engyn::RectTransform>(dynamic_cast<Engyn::RectTransform*>(&GetTransform()));
}

void RegionCompleteAnimalItem::Start() {
  InitDependencies();
}

void RegionCompleteAnimalItem::UpdateView(const std::shared_ptr<AnimalDataModel>& animalDataModel,
                                          bool isIntroFinished, float centerPos, int itemIndex) {
  _isIntroFinished = isIntroFinished;
  _centerPos = centerPos;
  InitDependencies();
  // The intro flag and centre are stored above this return, so rebinding the same animal still
  // refreshes them without downloading its picture again.
  if (itemIndex == _itemIndex && animalDataModel == _animalDataModel) return;
  _itemIndex = itemIndex;
  _animalDataModel = animalDataModel;
  LoadImage();
}

void RegionCompleteAnimalItem::LoadImage() {
  if (!_animalDataModel) return;
  const AnimalDataModel& animal = *_animalDataModel;
  if (_parts.textAnimalName)
    _parts.textAnimalName->SetText(
        Lanternfold::Locale::LocalizeTextKey(animal.DisplayName).Localize(_iLocalization));
  // Both pictures are cleared before the request, so a reused holder does not show its previous
  // animal while the new one loads.
  if (_parts.imageAnimal) _parts.imageAnimal->SetTexture(Engyn::Ref<Engyn::Texture2D>());
  if (_parts.imageAnimalBlur) _parts.imageAnimalBlur->ResetTexture();
  // The callbacks hold only a weak reference: a pending download does not keep the item alive, and
  // an answer that comes after its destruction is dropped.
  Engyn::WeakRef<RegionCompleteAnimalItem> self(Engyn::Ref<RegionCompleteAnimalItem>(this));
  const std::string bundle = animal.PictureBundle;
  // For a bundle called "fox" this requests "fox_thumbnail". OnSuccess compares the texture's name
  // with the same concatenation, so the two must change together.
  BundleDownloader<Engyn::Texture2D>(
      bundle + RegionCompleteItemValues::kThumbnailSuffix, kPictureExtension,
      [self](const Engyn::Ref<Engyn::Texture2D>& texture) {
        if (auto item = self.Lock()) item->OnSuccess(texture);
      },
      [self, bundle] {
        if (auto item = self.Lock()) item->OnError(bundle);
      });
  // Without a region manager or a matching region the border keeps its current colour.
  if (_parts.imageBorder) {
    std::shared_ptr<RegionDataModel> region =
        _regionManager ? _regionManager->GetRegionData(animal.RegionId) : nullptr;
    if (region) _parts.imageBorder->SetColor(region->GetBackgroundColor());
  }
}

void RegionCompleteAnimalItem::OnSuccess(const Engyn::Ref<Engyn::Texture2D>& texture) {
  // A late answer for the holder's previous animal is not shown.
  if (!texture || !_animalDataModel ||
      texture->Name() != _animalDataModel->PictureBundle + RegionCompleteItemValues::kThumbnailSuffix)
    return;
  if (_parts.imageAnimal) _parts.imageAnimal->SetTexture(texture);
  if (_parts.imageAnimalBlur) _parts.imageAnimalBlur->DoBlur(texture);
}

// Only logs, so the picture stays cleared. The name is the one captured at the request, which may
// differ from the animal bound by now.
void RegionCompleteAnimalItem::OnError(const std::string& pictureBundle) {
  Engyn::Debug::LogError("OnError pictureBundle " + pictureBundle);
}

// Linear falloff: distance 100 gives 1 - 100 / 400 = 0.75. The clamp holds anything beyond 400 at
// 0.
float RegionCompleteAnimalItem::SnapPercent(float distance) {
  return std::clamp(1.f - distance / RegionCompleteItemValues::SNAPPING_WIDTH, 0.f, 1.f);
}

// The pivot term moves from the anchored point to the item's middle: a 300-wide item with pivot 0
// adds 150, with pivot 0.5 nothing. An item centred at 600 in content shifted by -200 sits at 400,
// which is 100 away from a centre of 500.
float RegionCompleteAnimalItem::DistanceFromCenter() const {
  const Engyn::RectTransform* rect = _parts.rectTransform.Get();
  // This value fails Update's strict less-than test, so an item without a rect gets the default
  // look.
  if (!rect) return RegionCompleteItemValues::SNAPPING_WIDTH;
  // Items sit in the list's content, which moves as it scrolls: their centre in the viewport.
  float x = rect->AnchoredPosition().x + rect->GetRect().width * (0.5f - rect->Pivot().x);
  if (const auto* content = dynamic_cast<const Engyn::RectTransform*>(rect->Parent()))
    x += content->AnchoredPosition().x;
  return std::abs(x - _centerPos);
}

void RegionCompleteAnimalItem::Update() {
  // Zero is the centre's initial value and is treated as not yet known.
  if (!_isIntroFinished || _centerPos == 0.f) return;
  const float d = DistanceFromCenter();
  if (d < RegionCompleteItemValues::SNAPPING_WIDTH)
    SetSnappingSize(SnapPercent(d));
  else
    SetDefaultSize();
}

// At percent 0.75 the scale is 1 + 0.15 * 0.75 = 1.1125 and the overall opacity 0.7 + 0.3 * 0.75 =
// 0.925. At percent 0 both equal the values SetDefaultSize uses, so size and opacity do not jump
// at the edge of the range.
void RegionCompleteAnimalItem::SetSnappingSize(float percent) {
  const float scale = 1.f + (RegionCompleteItemValues::SCALE_FACTOR - 1.f) * percent;
  GetTransform().SetLocalScale({scale, scale, scale});
  // Once per pass through the middle range.
  if (percent > 0.4f && percent < 0.7f && !_playedSound) {
    // The sounding range lies between 120 and 240 units from the centre.
    SoundPlayer::Play(RegionCompleteItemValues::kSnapSound);
    _playedSound = true;
  }
  // Rearms only within 40 units of the centre or from 360 outwards. The gap to the sounding range
  // stops an item hovering around 0.4 or 0.7 from repeating the tick.
  if (percent <= 0.1f || percent >= 0.9f) _playedSound = false;
  const float span = RegionCompleteItemValues::SNAPPING_ALPHA - RegionCompleteItemValues::DEFAULT_ALPHA;
  SetAlpha(_parts.canvasGroup, RegionCompleteItemValues::DEFAULT_ALPHA + span * percent);
  if (_parts.imageBackground) _parts.imageBackground->SetEnabled(true);
  SetShown(_parts.imageBackgroundBlur, false);
  if (_parts.imageAnimal) _parts.imageAnimal->GetSceneObject().SetActive(true);
  if (_parts.imageAnimalBlur) _parts.imageAnimalBlur->GetSceneObject().SetActive(true);
  // Opacity follows percent directly, so this group is fully visible only at the exact centre.
  SetAlpha(_parts.canvasGroupImageAnimal, percent);
  SetAlpha(_parts.canvasGroupBgBlur, 0.f);
  SetShown(_parts.vfxStar, true);
  SetShown(_parts.vfxSnappingGlow, true);
  if (_parts.imageBorder && _parts.spriteBorder) _parts.imageBorder->SetSprite(_parts.spriteBorder);
}

// Reverses the visual changes of SetSnappingSize and also hides vfxGlow, which that method leaves
// alone. Update calls it on every frame out of range, so an effect switched on elsewhere for a
// distant item is hidden again.
void RegionCompleteAnimalItem::SetDefaultSize() {
  GetTransform().SetLocalScale({1.f, 1.f, 1.f});
  SetAlpha(_parts.canvasGroup, RegionCompleteItemValues::DEFAULT_ALPHA);
  if (_parts.imageBackground) _parts.imageBackground->SetEnabled(false);
  SetShown(_parts.imageBackgroundBlur, true);
  if (_parts.imageAnimal) _parts.imageAnimal->GetSceneObject().SetActive(true);
  if (_parts.imageAnimalBlur) _parts.imageAnimalBlur->GetSceneObject().SetActive(true);
  SetAlpha(_parts.canvasGroupImageAnimal, 0.f);
  SetAlpha(_parts.canvasGroupBgBlur, 1.f);
  SetShown(_parts.vfxStar, false);
  SetShown(_parts.vfxGlow, false);
  if (_parts.imageBorder && _parts.spriteBorderBlur) _parts.imageBorder->SetSprite(_parts.spriteBorderBlur);
  SetShown(_parts.vfxSnappingGlow, false);
}
