#pragma once
#include <memory>

#include "game/shell/ui/PopupInserter.hpp"

class LinkingManager;

// The title's postponed account-merge confirmation: ready while one is pending, never done (the
// title makes a new one each time it appears).
class LinkingPopupInserter : public PopupInserter {
 public:
  explicit LinkingPopupInserter(std::shared_ptr<LinkingManager> linkingManager);

 protected:
  Engyn::Ref<UIViewController> StartImpl() override;
  bool IsDone() override { return false; }
  bool IsNotReady() override;

 private:
  std::shared_ptr<LinkingManager> _linkingManager;
};
