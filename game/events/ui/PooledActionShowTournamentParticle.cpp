/*
 * Copies the word preview's points particle, starts its flight and leaves the copy to be destroyed
 * by the animation's callback. The queued step and direct callers share PlayAnimation; the step
 * gives no position, so the copy is not moved before it flies.
 */
#include "game/events/ui/PooledActionShowTournamentParticle.hpp"

#include <utility>

#include "game/board/ui/TravelPointsComboParticleController.hpp"
#include "game/board/ui/WordPreview.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

PooledActionShowTournamentParticle::PooledActionShowTournamentParticle(Engyn::WeakRef<WordPreview> preview,
                                                                       std::string eventSmallIcon)
    : _preview(std::move(preview)), _eventSmallIcon(std::move(eventSmallIcon)) {}

void PooledActionShowTournamentParticle::StartImplementation() {
  // The preview is held weakly: if it went while the step was queued, nothing plays.
  if (auto preview = _preview.Lock()) PlayAnimation(*preview, _eventSmallIcon, std::nullopt);
}

void PooledActionShowTournamentParticle::PlayAnimation(WordPreview& preview,
                                                       const std::string& eventSmallIcon,
                                                       std::optional<Engyn::Vector3> position) {
  const auto& particleTemplate = preview.TournamentPointsParticle();
  if (!particleTemplate) return;
  auto copy = Engyn::Instantiate(particleTemplate, particleTemplate->GetTransform().Parent());
  if (!copy) return;
  if (position) copy->GetTransform().SetPosition(*position);
  copy->SetActive(true);
  auto particle = copy->GetComponent<TravelPointsComboParticleController>();
  if (!particle) {
    // Without its controller no animation would run the callback that destroys the copy, so it has
    // to go here.
    Engyn::Destroy(copy.Get());
    return;
  }
  particle->Animate(1, QPResourcesUtils::ResourceType::CURRENT_LEVEL_EVENT_POINTS, eventSmallIcon,
                    [](TravelParticleController& done) { Engyn::Destroy(&done.GetSceneObject()); });
}
