#include "game/shell/ui/UIParticleEffectLoader.hpp"

#include <exception>

#include "framework/base/Log.hpp"
#include "framework/gui/UILayersControllerHelper.hpp"
#include "game/shell/ui/ComponentExtensions.hpp"
#include "game/shell/ui/TransformExtension.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Yield.hpp"

namespace {

Engyn::Routine LoadEffect(std::string path, Engyn::Ref<UIParticleEffectLoader> loader) {
  auto load = Engyn::Resources::LoadAsync<Engyn::SceneObject>(path);
  while (!load->IsDone()) co_yield nullptr;
  if (!loader) co_return;
  Engyn::Ref<Engyn::SceneObject> effectTemplate = load->asset();
  if (!effectTemplate) {
    Lanternfold::Base::Log::e("No effect template at " + path);
    co_return;
  }
  try {
    Engyn::Ref<Engyn::SceneObject> effect =
        TransformExtension::InstantiateElement(&loader->GetTransform(), effectTemplate);
    loader->SetLastEffect(effect);
    Lanternfold::GUIControl::UILayersControllerHelper::RefreshRenderersSortingOrder(loader->GetSceneObject());
  } catch (const std::exception& e) {
    Lanternfold::Base::Log::e("The effect " + path + " could not be made: " + e.what());
  }
}

}  // namespace

void UIParticleEffect::Load(const std::string& path, Engyn::SceneObject& obj) {
  Engyn::Ref<UIParticleEffectLoader> loader =
      ComponentExtensions::GetOrAddComponent<UIParticleEffectLoader>(obj);
  DestroyParticle(obj);
  loader->StartCoroutine(LoadEffect(path, loader));
}

void UIParticleEffect::DestroyParticle(Engyn::SceneObject& obj) {
  Engyn::Ref<UIParticleEffectLoader> loader = obj.GetComponent<UIParticleEffectLoader>();
  if (!loader) return;
  if (Engyn::Ref<Engyn::SceneObject> effect = loader->LastEffect()) Engyn::Destroy(effect.Get());
  loader->SetLastEffect(nullptr);
}
