/*
 * Queues focus and pause notices as the app raises them and replays them in arrival order when the
 * Input hook fires, then polls the web requests.
 */
#include "platform/engyn/headless/AppLink.hpp"

#include "platform/engyn/app/App.hpp"
#include "platform/engyn/net/WebRequests.hpp"
#include "platform/engyn/scene/Engine.hpp"

namespace Engyn {

AppLink::AppLink(Engine& engine, App& app) : _engine(engine) {
  _input = engine.Hook(FrameHook::Input).Subscribe([this] { OnInput(); });
  _endOfFrame = engine.Hook(FrameHook::EndOfFrame).Subscribe([] { Prefs::Current().FlushSaves(); });
  _focus =
      app.FocusChanged().Subscribe([this](bool focused) { _pending.emplace_back(Notice::Focus, focused); });
  _pause =
      app.PauseChanged().Subscribe([this](bool paused) { _pending.emplace_back(Notice::Pause, paused); });
  _quit = app.Quitting().Subscribe([this] { _engine.SendApplicationQuit(); });
}

void AppLink::OnInput() {
  if (!_pending.empty()) {
    _delivering.swap(_pending);  // a handler's own notices wait for the next frame
    bool paused = false;
    for (auto [notice, value] : _delivering) {
      if (notice == Notice::Focus)
        _engine.SendApplicationFocus(value);
      else
        _engine.SendApplicationPause(value);
      // Stays true once set, so a pause followed by a resume in the same frame still flushes the
      // saves.
      paused = paused || (notice == Notice::Pause && value);
    }
    // What the pause handlers saved is on the disk before anything else runs.
    if (paused) Prefs::Current().FlushSaves();
    // The next swap hands this vector back as _pending, so it must be empty or old notices would
    // be delivered twice.
    _delivering.clear();
  }
  WebRequests::Poll();
}

}  // namespace Engyn
