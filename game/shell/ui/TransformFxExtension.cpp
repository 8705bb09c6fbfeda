/*
 * Readies a freshly made effect for display; the copy must already be a child of the parent, so
 * that the sorting refresh reaches it.
 */
#include "game/shell/ui/TransformFxExtension.hpp"

#include "framework/gui/UILayersControllerHelper.hpp"
#include "game/shell/ui/AutoDestroy.hpp"
#include "game/shell/ui/IFxModifier.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"

void TransformFxExtension::Prepare(Engyn::SceneObject& parent, Engyn::SceneObject& fx, float lifeTime) {
  Lanternfold::GUIControl::UILayersControllerHelper::RefreshRenderersSortingOrder(parent);
  // Modifiers run before Play, so the particles start with the adjustments in place.
  for (auto& modifier : parent.GetComponents<IFxModifier>()) modifier->ModifyFx(fx);
  for (auto& ps : fx.GetComponentsInChildren<Engyn::ParticleSystem>()) ps->Play();
  if (lifeTime > 0.f) fx.AddComponent<AutoDestroy>()->StartCountdown(lifeTime);
}
