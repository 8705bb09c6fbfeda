#pragma once
#include <memory>
#include <string>

#include "framework/gui/tests/ServicesSupport.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Lanternfold::LoginButtons::Tests {

// Binds the provider `T` on the services root; none binds nothing.
template <class T>
void BindProvider(std::shared_ptr<T> provider) {
  GUIControl::Tests::InstallServices([provider](Dependency::IBindingContainer& c) {
    if (provider) c.Bind<T>().ToInstance(provider);
  });
}

// A sign-in button with its label, as the templates make it.
inline Engyn::Ref<Engyn::SceneObject> MakeSignInButton(const std::string& name = "SignIn") {
  Engyn::Ref<Engyn::SceneObject> button = Engyn::SceneObject::Create(name);
  button->AddComponent<Engyn::RectTransform>();
  button->AddComponent<Engyn::Image>();
  button->AddComponent<Engyn::Button>();
  Engyn::Ref<Engyn::SceneObject> label = Engyn::SceneObject::Create("Label", button->GetTransform());
  label->AddComponent<Engyn::RectTransform>();
  label->AddComponent<Engyn::TextLabel>();
  return button;
}

}  // namespace Lanternfold::LoginButtons::Tests
