#pragma once
#include <memory>
#include <string>

#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// A service that is a scene component made from a template of the built-in resources: one copy,
// kept across scene loads and named as the template, held by the container through its component.
class PersistentTemplateCopy {
 public:
  // Throws InvalidOperationError(notLoadedText) without the template; none when the copy lacks
  // the component.
  template <class T>
  static std::shared_ptr<T> Make(const std::string& templateName, const std::string& notLoadedText) {
    Engyn::Ref<Engyn::SceneObject> source = Engyn::Resources::Load<Engyn::SceneObject>(templateName);
    if (!source) throw Engyn::InvalidOperationError(notLoadedText);
    Engyn::Ref<Engyn::SceneObject> copy = Engyn::Instantiate(source);
    Engyn::KeepAcrossSceneLoads(copy);
    copy->SetName(source->Name());
    Engyn::Ref<T> component = copy->GetComponent<T>();
    if (!component) return nullptr;
    return std::shared_ptr<T>(component.Owner(), component.Get());
  }
};
