/*
 * Loads effect templates in a coroutine and makes them under an object, in two ways that share
 * LoadEffect. Load replaces a single remembered effect, while Show keeps one per path and switches
 * between them by activity. The state sits in a UIParticleEffectLoader added to the object on
 * demand, which also runs the coroutine.
 */
#include "game/shell/ui/UIParticleEffectLoader.hpp"

#include <algorithm>
#include <exception>

#include "framework/base/Log.hpp"
#include "framework/gui/UILayersControllerHelper.hpp"
#include "game/shell/ui/ComponentExtensions.hpp"
#include "game/shell/ui/TransformExtension.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Yield.hpp"

namespace {

// The path and the loader are taken by value, since the coroutine outlives the call that started
// it.
Engyn::Routine LoadEffect(std::string path, Engyn::Ref<UIParticleEffectLoader> loader, bool keep = false) {
  auto load = Engyn::Resources::LoadAsync<Engyn::SceneObject>(path);
  while (!load->IsDone()) co_yield nullptr;
  // The object may have been destroyed during the wait.
  if (!loader) co_return;
  // Cleared before the template is checked, so a path that failed to load can be tried again by a
  // later Show.
  if (keep) loader->SetLoading(path, false);
  Engyn::Ref<Engyn::SceneObject> effectTemplate = load->asset();
  if (!effectTemplate) {
    Lanternfold::Base::Log::e("No effect template at " + path);
    co_return;
  }
  try {
    Engyn::Ref<Engyn::SceneObject> effect =
        TransformExtension::InstantiateElement(&loader->GetTransform(), effectTemplate);
    if (keep)
      loader->Keep(path, effect);
    else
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

void UIParticleEffect::Show(const std::string& path, Engyn::SceneObject& obj) {
  Engyn::Ref<UIParticleEffectLoader> loader =
      ComponentExtensions::GetOrAddComponent<UIParticleEffectLoader>(obj);
  // ShowKept comes first because it also records the wanted path, even when nothing is kept for
  // it. Show A, then B while A loads: A arrives disabled. Show A once more before it arrives: no
  // second load starts, and A arrives active.
  if (loader->ShowKept(path) || loader->Loading(path)) return;
  loader->SetLoading(path, true);
  loader->StartCoroutine(LoadEffect(path, loader, true));
}

bool UIParticleEffectLoader::ShowKept(const std::string& path) {
  _shown = path;
  bool found = false;
  for (const auto& [kept, effect] : _kept) {
    // An effect destroyed meanwhile does not count as found, so Show loads it again.
    if (!effect) continue;
    const bool shown = kept == path;
    if (effect->ActiveSelf() != shown) effect->SetActive(shown);
    found = found || shown;
  }
  return found;
}

void UIParticleEffectLoader::Keep(const std::string& path, const Engyn::Ref<Engyn::SceneObject>& effect) {
  if (!effect) return;
  _kept.emplace_back(path, effect);
  // Another was shown while this one loaded.
  if (path != _shown) effect->SetActive(false);
}

bool UIParticleEffectLoader::Loading(const std::string& path) const {
  return std::find(_loading.begin(), _loading.end(), path) != _loading.end();
}

void UIParticleEffectLoader::SetLoading(const std::string& path, bool loading) {
  // Keeps a path in the list at most once.
  if (loading == Loading(path)) return;
  if (loading)
    _loading.push_back(path);
  else
    std::erase(_loading, path);
}

void UIParticleEffect::DestroyParticle(Engyn::SceneObject& obj) {
  Engyn::Ref<UIParticleEffectLoader> loader = obj.GetComponent<UIParticleEffectLoader>();
  if (!loader) return;
  // Only the effect remembered by Load goes; those kept by Show stay.
  if (Engyn::Ref<Engyn::SceneObject> effect = loader->LastEffect()) Engyn::Destroy(effect.Get());
  loader->SetLastEffect(nullptr);
}
