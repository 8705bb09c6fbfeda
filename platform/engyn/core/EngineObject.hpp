#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engyn/core/Object.hpp"

namespace Engyn {

// An object the engine owns and can destroy: scene objects, components and assets. It is
// made only through engine factories (always by make_shared), so a handle can be taken
// from `this`. After destruction the memory stays while handles exist; only the flag changes.
class EngineObject : public Object, public std::enable_shared_from_this<EngineObject> {
 public:
  EngineObject();
  ~EngineObject() override;
  EngineObject(const EngineObject&) = delete;
  EngineObject& operator=(const EngineObject&) = delete;

  virtual const std::string& Name() const { return _name; }
  virtual void SetName(std::string name) { _name = std::move(name); }
  // Unique in the process, never reused.
  int32_t GetInstanceID() const { return _instanceId; }
  bool IsDestroyed() const { return _destroyed; }
  // "<name> (<full type name>)".
  std::string ToString() const override;

  // Serialized fields; an engine object has none of its own.
  template <class V>
  void Fields(V&) {}

  // Objects destroyed but still held by some handle (a leak when it keeps growing).
  static int64_t ZombieCount();

 protected:
  // Called by the engine once the destruction has been applied.
  void MarkDestroyed();

 private:
  friend class EngineAccess;
  std::string _name;
  int32_t _instanceId;
  bool _destroyed = false;
  bool _destroyQueued = false;
};

class Engine;

// A pass only the engine can make: what asks for one is for the engine alone.
class EngineKey {
 private:
  EngineKey() = default;
  friend class Engine;
};

// The engine's door into EngineObject (destroyed state, destroy queue, raw names).
class EngineAccess {
 public:
  static void MarkDestroyed(EngineKey, EngineObject& o) { o.MarkDestroyed(); }
  static bool DestroyQueued(EngineKey, const EngineObject& o) { return o._destroyQueued; }
  static void SetDestroyQueued(EngineKey, EngineObject& o, bool v) { o._destroyQueued = v; }
  static void SetNameRaw(EngineKey, EngineObject& o, std::string name) { o._name = std::move(name); }
};

}  // namespace Engyn
