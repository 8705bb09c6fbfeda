/*
 * Switches configuration assets on and off and copies them, keeping exceptions from their OnEnable
 * and OnDisable hooks away from the caller by logging them.
 */
#include "platform/engyn/assets/ScriptableObject.hpp"

#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Engyn {

void ScriptableObject::Enable(ScriptableObject& asset) {
  // Set before the hook, so an asset whose OnEnable throws still counts as enabled and gets its
  // OnDisable later.
  asset._enabled = true;
  try {
    asset.OnEnable();
  } catch (...) {
    Debug::LogException(std::current_exception(), &asset);
  }
}

void ScriptableObject::Disable(ScriptableObject& asset) {
  if (!asset._enabled) return;
  // Cleared first, so a Disable call from within OnDisable returns at once.
  asset._enabled = false;
  try {
    asset.OnDisable();
  } catch (...) {
    Debug::LogException(std::current_exception(), &asset);
  }
}

namespace {
// Copies keep every reference as it is: an asset has no subtree to remap into.
class KeepReferences final : public RefRemapper {
 public:
  std::shared_ptr<EngineObject> Map(EngineObject* source) override {
    return source ? source->shared_from_this() : nullptr;
  }
};
}  // namespace

Ref<ScriptableObject> InstantiateAsset(const Ref<ScriptableObject>& original) {
  if (original.IsPlainNull()) throw ArgumentNullError("The asset to instantiate is null.");
  const ScriptableObject& source = *original;  // throws for a destroyed one
  const TypeInfo& type = source.GetType();
  auto copy = std::dynamic_pointer_cast<ScriptableObject>(type.Create());
  // The cast also gives null when the created object is not a ScriptableObject.
  if (!copy) throw NotSupportedError("\"" + type.FullName() + "\" cannot be copied: it has no factory.");
  KeepReferences keep;
  CopyFields(dynamic_cast<void*>(copy.get()), dynamic_cast<const void*>(&source), FieldsOf(type), keep);
  copy->SetName(source.Name() + "(Clone)");
  // Comes last, so that OnEnable sees the copied fields and the new name.
  ScriptableObject::Enable(*copy);
  return Ref<ScriptableObject>(std::move(copy));
}

}  // namespace Engyn
