#pragma once
#include <memory>

#include "framework/dependency/Services.hpp"
#include "framework/login/ILoginStatus.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::LoginButtons {

// Removes the sign-in button of a provider `T` (an ILoginStatus) that this device does not offer.
template <class T>
class LoginButtonAvailability : public Engyn::Behaviour {
  ENGYN_TYPE(LoginButtonAvailability, (Engyn::Behaviour))
 public:
  static bool IsAvailable() {
    std::shared_ptr<T> service = Dependency::Services::Find<T>();
    return service && static_cast<Login::ILoginStatus&>(*service).IsAvailable();
  }

 protected:
  void Start() override {
    if (!IsAvailable()) Engyn::Destroy(Engyn::Ref<Engyn::SceneObject>(&GetSceneObject()));
  }
};

}  // namespace Lanternfold::LoginButtons
