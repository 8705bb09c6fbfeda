/*
 * Hands seven asset types to RegisterType, each with the same "engyn" string, so another type that
 * should reach the registry through this function needs a line of its own here.
 */
#include "platform/engyn/assets/AssetTypes.hpp"

#include "platform/engyn/assets/AudioClip.hpp"
#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/assets/SceneAsset.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/TextAsset.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/core/Reflection.hpp"

namespace Engyn {

void RegisterAssetTypes(TypeRegistry& r) {
  RegisterType<ScriptableObject>(r, "engyn");
  RegisterType<TextAsset>(r, "engyn");
  RegisterType<SceneAsset>(r, "engyn");
  RegisterType<Texture2D>(r, "engyn");
  RegisterType<Sprite>(r, "engyn");
  RegisterType<Material>(r, "engyn");
  RegisterType<AudioClip>(r, "engyn");
}

}  // namespace Engyn
