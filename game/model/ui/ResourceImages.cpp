/*
 * Draws a resource into an image. The two shorter overloads work out the missing half, name or
 * type, and pass both to the full one, which empties the image and then picks a cosmetic item's
 * own view or the type's generic sprite.
 */
#include "game/model/ui/ResourceImages.hpp"

#include <memory>
#include <string>

#include "game/model/RootServices.hpp"
#include "game/progression/VanityManager.hpp"
#include "game/progression/ui/VanityItemView.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/Image.hpp"

using Type = QPResourcesUtils::ResourceType;

void ResourceImages::ShowResourceInImage(Engyn::Image& image, Type type, std::string_view resourceName,
                                         ResourceIconSize iconSize) {
  Engyn::Transform& transform = image.GetSceneObject().GetTransform();
  // A snapshot: detaching changes the list of children.
  const auto children = transform.Children();
  for (const auto& child : children) {
    // Detached first, so the child has left the image by the time the new content is drawn,
    // whenever Destroy takes effect.
    child->GetTransform().SetParent(static_cast<Engyn::Transform*>(nullptr));
    Engyn::Destroy(child.get());
  }
  image.SetColor(Engyn::Color::white());
  if (type == Type::VANITY_ITEM && !resourceName.empty()) {
    // A static helper of the reward rows: asked at each vanity item.
    auto vanity = RootServices::TryResolve<VanityManager>();
    // A missing manager, a missing config and an unknown name all give null here and fall through
    // to the generic sprite below.
    if (auto item =
            vanity && vanity->Config() ? vanity->Config()->Find(std::string(resourceName)) : nullptr) {
      VanityItemView::Show(*item, image);
      return;
    }
  }
  image.SetSprite(QPResourcesUtils::GetGenericForResourceType(type, iconSize));
}

// The name comes from the type, so it names the kind of resource rather than one particular item.
void ResourceImages::ShowResourceInImage(Engyn::Image& image, Type type, ResourceIconSize iconSize) {
  ShowResourceInImage(image, type, QPResourcesUtils::ResourceTypeToName(type), iconSize);
}

void ResourceImages::ShowResourceInImage(Engyn::Image& image, std::string_view resourceName,
                                         ResourceIconSize iconSize) {
  ShowResourceInImage(image, QPResourcesUtils::ResourceNameToType(resourceName), resourceName, iconSize);
}
