/*
 * Cuts sprites out of their textures, converts sizes and positions to canvas space, and preloads
 * the rescued animal's picture. The functions keep no state between calls. The preload looks its
 * services up one after another and quietly stops at the first one that is absent.
 */
#include "game/shell/ui/FernhavenUtils.hpp"

#include <algorithm>
#include <cctype>
#include <memory>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/base/Log.hpp"
#include "game/collection/AnimalManager.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/BundleDownloader.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/RectUtil.hpp"
#include "platform/engyn/scene/Screen.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace Fernhaven {

namespace {
constexpr const char* kPictureSuffix = "_png";
}  // namespace

Engyn::Ref<Engyn::Texture2D> Utils::TextureFromSprite(const Engyn::Ref<Engyn::Sprite>& sprite) {
  const Engyn::Ref<Engyn::Texture2D>& source = sprite->Texture();
  const Engyn::Rect& rect = sprite->GetRect();
  // Here the caller gets the sprite's own texture, not a copy, so writing to it would change every
  // sprite that shares it. Only the widths are compared.
  if (rect.width == static_cast<float>(source->Width())) return source;
  // The casts drop fractions: a rectangle 10.7 wide is copied as 10 pixels.
  const int width = static_cast<int>(rect.width), height = static_cast<int>(rect.height);
  const int x0 = static_cast<int>(rect.x), y0 = static_cast<int>(rect.y);
  Engyn::Ref<Engyn::Texture2D> copy = Engyn::Texture2D::Create(width, height);
  // Filled row by row (never zeroed first): the cut of a large rectangle is mostly memory traffic.
  std::vector<Engyn::Color32> pixels;
  pixels.reserve(static_cast<size_t>(width) * static_cast<size_t>(height));
  const std::span<const Engyn::Color32> all = source->GetPixels32();
  // Whole rows can be copied only if the rectangle lies inside the texture and the span holds
  // every pixel; otherwise the iterators would run out of range, so each pixel is asked for
  // singly.
  const bool inside =
      x0 >= 0 && y0 >= 0 && x0 + width <= source->Width() && y0 + height <= source->Height() &&
      all.size() == static_cast<size_t>(source->Width()) * static_cast<size_t>(source->Height());
  for (int y = 0; y < height; ++y) {
    if (inside) {
      // In a texture 100 wide with x0 = 10 and y0 = 20, row y = 2 starts at 22 * 100 + 10 = 2210.
      const auto from =
          all.begin() + static_cast<std::ptrdiff_t>(static_cast<size_t>(y0 + y) * source->Width() + x0);
      pixels.insert(pixels.end(), from, from + width);
    } else {
      for (int x = 0; x < width; ++x) pixels.push_back(source->GetPixel32(x0 + x, y0 + y));
    }
  }
  copy->SetPixels32(pixels);
  copy->Apply();
  return copy;
}

float Utils::GetCanvasWidth() {
  // The casts come before the division, since whole numbers would give 0 on a portrait screen. A
  // 1536 x 2048 screen gives 0.75 * 2436 = 1827.
  return static_cast<float>(Engyn::Screen::width()) / static_cast<float>(Engyn::Screen::height()) *
         static_cast<float>(DEFAULT_SCREEN_HEIGHT);
}

Engyn::Vector3 Utils::WorldToUISpace(const Engyn::Canvas& parentCanvas, const Engyn::Camera* camera,
                                     const Engyn::Vector3& worldPos) {
  // Two cameras take part: the given one projects the world point to the screen, and the canvas's
  // own one brings that screen point into the canvas rectangle.
  const Engyn::Vector2 screenPos = Engyn::RectUtil::WorldToScreenPoint(camera, worldPos);
  auto* rect = dynamic_cast<const Engyn::RectTransform*>(&parentCanvas.GetTransform());
  // A canvas without a rectangle transform gives the position back unchanged.
  if (!rect) return worldPos;
  Engyn::Vector2 local;
  Engyn::RectUtil::ScreenPointToLocalPointInRectangle(*rect, screenPos, parentCanvas.WorldCamera().Get(),
                                                      local);
  return rect->TransformPoint(Engyn::Vector3(local.x, local.y, 0.f));
}

void Utils::PreloadCurrentAnimalImage() {
  // A static helper: asked once per call.
  auto player = RootServices::TryResolve<PlayerModel>();
  const SavingAnimalModel* rescue =
      player ? PlayerCollectionSection::Of(*player).SavingAnimal().get() : nullptr;
  if (!rescue) return;
  const std::string& animalId = rescue->AnimalId;
  // True for an empty id as well as a blank one. The unsigned char matters, as isspace is
  // undefined for negative values.
  if (std::all_of(animalId.begin(), animalId.end(), [](unsigned char c) { return std::isspace(c); })) return;
  auto animals = RootServices::TryResolve<AnimalManager>();
  if (!animals) return;
  std::shared_ptr<AnimalDataModel> animal = animals->GetAnimalData(animalId);
  if (!animal) return;
  auto bundles = RootServices::TryResolve<Lanternfold::AssetBundlesClient::AssetBundleManager>();
  if (!bundles || bundles->IsAssetBundleDownloaded(animal->PictureBundle + kPictureSuffix)) return;
  BundleDownloader<Engyn::Texture2D>(animal->PictureBundle, kPictureSuffix, nullptr, [] {
    Lanternfold::Base::Log::e("Can not download picture bundle from path");
  });
}

}  // namespace Fernhaven
