#pragma once
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Transform.hpp"

// Lends its object to another parent and takes it back to the parent it remembers (the one of
// its first frame unless a swap asks to remember another).
class ParentSwaper : public Engyn::Behaviour {
  ENGYN_TYPE(ParentSwaper, (Engyn::Behaviour))
 public:
  void Start() override;
  void SwapToParent(Engyn::Transform* newParent, bool refreshBackupParent = false,
                    bool worldPositionStays = false);
  void RestoreParent(bool worldPositionStays = false);

  Engyn::Transform* BackupParent() const { return _backupParent.Get(); }

 private:
  Engyn::Ref<Engyn::Transform> _backupParent;
};
