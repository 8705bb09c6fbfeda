/*
 * Dresses one milestone mark from its data row and switches it between waiting and received. Init
 * sets the resting look for either state, and Complete plays the change while the bar is on
 * screen. The parts are optional, so each is checked before use.
 */
#include "game/features/ui/FeatureMilestoneObjectController.hpp"

#include "framework/base/Format.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

void FeatureMilestoneObjectController::Init(std::shared_ptr<FeatureMilestoneData> data,
                                            bool alreadyReceived) {
  _data = std::move(data);
  if (!_data) return;
  if (_container) {
    _container->Init(_data->CompletedUI);
    _container->SetValues();
  }
  if (_icon) _icon->Init(_data->Icon);
  if (_circleAnimation) {
    // A received mark shows its circle at full scale with the animation off, so nothing plays for
    // an old reward.
    _circleAnimation->SetEnabled(!alreadyReceived);
    _circleAnimation->GetSceneObject().SetActive(alreadyReceived);
    if (alreadyReceived) _circleAnimation->GetTransform().SetLocalScale(Engyn::Vector3(1.f, 1.f, 1.f));
  }
  if (_amount) {
    const ResourcePool reward = _data->Reward();
    // Only the reward's first entry is counted. An amount of 5 reads "+ 5"; 1 or an empty reward
    // shows no label.
    const int64_t amount = reward.IsEmpty() ? 0 : reward.FirstElement().second;
    _amount->SetText(Lanternfold::Utils::Format(kAmountFormat, amount));
    _amount->GetSceneObject().SetActive(amount > 1 && !alreadyReceived);
  }
}

void FeatureMilestoneObjectController::Complete() {
  if (_circleAnimation) {
    _circleAnimation->GetSceneObject().SetActive(true);
    _circleAnimation->SetEnabled(true);
    _circleAnimation->Play();
  }
  if (_amount) _amount->GetSceneObject().SetActive(false);
}
