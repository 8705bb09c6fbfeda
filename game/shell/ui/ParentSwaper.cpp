/*
 * Moves an object under another parent and back, remembering the way home in _backupParent.
 */
#include "game/shell/ui/ParentSwaper.hpp"

void ParentSwaper::Start() {
  _backupParent = Engyn::Ref<Engyn::Transform>(GetTransform().Parent());
}

void ParentSwaper::SwapToParent(Engyn::Transform* newParent, bool refreshBackupParent,
                                bool worldPositionStays) {
  Engyn::Transform& own = GetTransform();
  // Returns before the backup is refreshed, so asking for the present parent changes nothing at
  // all.
  if (own.Parent() == newParent) return;
  if (refreshBackupParent) _backupParent = Engyn::Ref<Engyn::Transform>(own.Parent());
  own.SetParent(newParent, worldPositionStays);
}

void ParentSwaper::RestoreParent(bool worldPositionStays) {
  Engyn::Transform* backup = _backupParent.Get();
  // With no remembered parent the object stays where it is.
  if (!_backupParent || GetTransform().Parent() == backup) return;
  GetTransform().SetParent(backup, worldPositionStays);
}
