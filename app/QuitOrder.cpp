#include "app/QuitOrder.hpp"

#include <memory>
#include <optional>

#include "framework/dependency/Services.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Mossglyphs {

namespace {

// The top-level object that holds the services root, none without a root.
const Engyn::SceneObject* ServicesObject() {
  Engyn::Ref<Lanternfold::Dependency::Services> services =
      Engyn::SceneObject::FindFirstComponent<Lanternfold::Dependency::Services>(true);
  if (!services) return nullptr;
  const Engyn::Transform* top = &services->GetSceneObject().GetTransform();
  while (top->Parent()) top = top->Parent();
  return &top->GetSceneObject();
}

}  // namespace

QuitOutcome QuitInOrder(Engyn::App& app, Engyn::Engine& engine) {
  QuitOutcome outcome;
  bool thrown = false;
  Engyn::Subscription exceptions = Engyn::Debug::LogMessageReceived().Subscribe(
      [&thrown](const std::string&, const std::string&, Engyn::LogType type) {
        thrown = thrown || type == Engyn::LogType::Exception;
      });

  if (!app.NotifyQuitting())
    for (const std::string& failure : app.QuitSaveFailures())
      outcome.failures.push_back("the last save failed: " + failure);

  // The scene first, while the services its components may use on their way out still live;
  // objects their destruction makes go in the next round.
  const Engyn::SceneObject* servicesObject = ServicesObject();
  for (int round = 0; round < 16; ++round) {
    bool any = false;
    for (Engyn::Scene* scene : engine.LoadedScenes()) {
      const auto roots = scene->Roots();
      for (const auto& root : roots) {
        if (root.get() == servicesObject || root->IsDestroyed()) continue;
        engine.DestroyImmediate(root.get());
        any = true;
      }
    }
    if (!any) break;
  }
  // Then the services root: its disposal ends every service.
  if (servicesObject && !servicesObject->IsDestroyed())
    engine.DestroyImmediate(const_cast<Engyn::SceneObject*>(servicesObject));

  // The exception itself is in the log above, with its type.
  if (thrown) outcome.failures.push_back("an exception was thrown on the way out");
  return outcome;
}

}  // namespace Mossglyphs
