/*
 * Turns a Java onClick call into a native callback: the proxy picks the button number out of the
 * arguments and OnClick queues the delegate on the dispatcher.
 */
#include "framework/alert/DialogClickListener.hpp"

#include <utility>

#include "framework/utils/MainThreadActionDispatcher.hpp"

namespace Lanternfold::Alert {

DialogClickListener::DialogClickListener(ClickDelegate dlg,
                                         std::shared_ptr<Base::MainThreadActionDispatcher> dispatcher)
    : _delegate(std::move(dlg)), _mainThreadActionDispatcher(std::move(dispatcher)) {}

Engyn::JavaObject DialogClickListener::CreateProxy(Engyn::IJavaBridge& bridge) {
  std::shared_ptr<DialogClickListener> self = shared_from_this();
  return bridge.CreateProxy(InterfaceName, [self](std::string_view method, const Engyn::JavaArgs& args) {
    if (method == "onClick") {
      // The arguments are (dialog, which); a missing or non-integer second one counts as 0.
      const int32_t* which = args.size() >= 2 ? std::get_if<int32_t>(&args[1]) : nullptr;
      self->OnClick(which ? *which : 0);
    }
    return Engyn::JavaValue();
  });
}

void DialogClickListener::OnClick(int32_t which) {
  if (!_mainThreadActionDispatcher || !_delegate) return;
  // The queued action owns a copy, so it can still run after Java has dropped the listener.
  ClickDelegate dlg = _delegate;
  _mainThreadActionDispatcher->Add([dlg, which] { dlg(which); });
}

}  // namespace Lanternfold::Alert
