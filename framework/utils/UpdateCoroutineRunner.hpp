#pragma once
#include <list>
#include <memory>

#include "framework/utils/ICoroutineRunner.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/IUpdateable.hpp"
#include "framework/utils/UpdateableForwarder.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Utils {

// Steps routines from the update scheduler, once per update, needing no engine. A routine may
// yield nothing (next update) or another routine (resumed in the update in which that one
// ends); anything else is an InvalidYieldStatementException. Newer routines step first, and
// StartCoroutine performs no step.
class UpdateCoroutineRunner : public Engyn::Object, public ICoroutineRunner, public IUpdateable {
 public:
  class InvalidYieldStatementException : public Engyn::Exception {
   public:
    using Engyn::Exception::Exception;
  };
  static constexpr const char* InvalidYieldMessage =
      "[UpdateCoroutineRunner] Cannot process this yield command: {0}";

  struct CoroutineNode {
    bool Finished = false;
    std::shared_ptr<CoroutineNode> WaitForCoroutine;
    Engyn::Routine Enumerator;
    bool Removed = false;  // taken out of the list while an update walks it
  };

  // With a scheduler, the runner registers itself on it (every pass, unscaled time).
  explicit UpdateCoroutineRunner(std::shared_ptr<IUpdateScheduler> scheduler = nullptr);
  ~UpdateCoroutineRunner() override;
  UpdateCoroutineRunner(const UpdateCoroutineRunner&) = delete;
  UpdateCoroutineRunner& operator=(const UpdateCoroutineRunner&) = delete;

  Engyn::Routine StartCoroutine(Engyn::Routine enumerator) override;
  // Removes the first node from the front that runs this routine; what it waits for stays.
  void StopCoroutine(const Engyn::Routine& handler) override;
  // An exception from a step leaves here and the routines after it wait for the next update.
  void Update() override;

 private:
  using Node = std::shared_ptr<CoroutineNode>;
  void Step(std::list<Node>::iterator it);
  void Erase(std::list<Node>::iterator it);

  std::list<Node> _listCoroutines;  // newest first
  bool _walking = false;
  std::shared_ptr<IUpdateScheduler> _scheduler;
  std::shared_ptr<UpdateableForwarder> _registration;
};

}  // namespace Lanternfold::Utils
