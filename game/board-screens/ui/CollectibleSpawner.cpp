#include "game/board-screens/ui/CollectibleSpawner.hpp"

#include "game/board-screens/ICollectible.hpp"
#include "game/board/TileState.hpp"
#include "game/model/BaseCollectibleModel.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

Engyn::Ref<ICollectible> CollectibleSpawner::SpawnCollectible(
    const std::shared_ptr<BaseCollectibleModel>& collectibleModel, const Engyn::Ref<TileState>& tile) {
  if (!collectibleModel) return {};
  for (const auto& itemTemplate : _collectibleTemplates) {
    if (!itemTemplate) continue;
    Engyn::Ref<ICollectible> kind = itemTemplate->GetComponent<ICollectible>();
    if (!kind || kind->Type() != collectibleModel->Type) continue;
    Engyn::Ref<Engyn::SceneObject> copy = Engyn::Instantiate(itemTemplate, &GetTransform(), false);
    Engyn::Ref<ICollectible> item = copy ? copy->GetComponent<ICollectible>() : Engyn::Ref<ICollectible>();
    auto* tileComponent = dynamic_cast<Engyn::Component*>(tile.Get());
    auto* itemRect = dynamic_cast<Engyn::RectTransform*>(copy ? &copy->GetTransform() : nullptr);
    auto* tileRect =
        tile && tileComponent ? dynamic_cast<Engyn::RectTransform*>(&tileComponent->GetTransform()) : nullptr;
    if (itemRect && tileRect) SetSizeCollectible(*itemRect, *tileRect);
    return item;
  }
  return {};
}

void CollectibleSpawner::SetSizeCollectible(Engyn::RectTransform& collectibleRect,
                                            const Engyn::RectTransform& tileRect) {
  collectibleRect.SetPivot(tileRect.Pivot());
  collectibleRect.SetAnchorMax(tileRect.AnchorMax());
  collectibleRect.SetAnchorMin(tileRect.AnchorMin());
  collectibleRect.SetAnchoredPosition(tileRect.AnchoredPosition());
  collectibleRect.SetOffsetMax(tileRect.OffsetMax());
  collectibleRect.SetOffsetMin(tileRect.OffsetMin());
}

void CollectibleSpawner::Clear() {
  Engyn::Transform& own = GetTransform();
  for (int i = own.ChildCount() - 1; i >= 0; --i) Engyn::Destroy(&own.GetChild(i).GetSceneObject());
}
