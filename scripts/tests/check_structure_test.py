#!/usr/bin/env python3
"""Tests of scripts/check-structure over a small tree of its own: each planted include or link
must fail with its file, line and rule, and the clean tree and the allowed forms must pass."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "check-structure")

README = """# Tree

## Layout

Each framework folder links only folders before it in this order, bottom to top:
`base` `io` `attributes` `gui`

The game's bands, bottom to top:
`game_model` `game_ui` `game_installers`

## Running
"""

# The game's bands: the data above the engine's scene and below the UI engine and the GUI.
GAME_CMAKE = """add_library(game_model STATIC)
target_link_libraries(game_model PUBLIC orlath_attributes engyn_scene PRIVATE orlath_io)
add_library(game_ui STATIC)
target_link_libraries(game_ui PUBLIC game_model engyn_ui orlath_gui)
add_library(game_installers STATIC)
target_link_libraries(game_installers PUBLIC game_ui)
"""

# engyn_ui is linked by base PRIVATE only, engyn_core PUBLIC; io passes base on.
CLEAN = {
    "README.md": README,
    "platform/engyn/core/CMakeLists.txt": "mg_library(engyn_core)\n",
    "platform/engyn/core/Object.hpp": "#pragma once\n#include <vector>\n",
    "platform/engyn/scene/CMakeLists.txt": "mg_library(engyn_scene DEPS engyn_core)\n",
    "platform/engyn/scene/Component.hpp": "#pragma once\nnamespace Engyn {\nclass Component : public Object {};\n}\n",
    "platform/engyn/scene/Behaviour.hpp": ('#pragma once\n#include "platform/engyn/scene/Component.hpp"\n'
                                           "namespace Engyn {\nclass Behaviour : public Component {};\n}\n"),
    "platform/engyn/ui/CMakeLists.txt": "mg_library(engyn_ui DEPS engyn_core)\n",
    "platform/engyn/ui/Canvas.hpp": '#pragma once\n#include "platform/engyn/core/Object.hpp"\n',
    "platform/engyn/ui/Image.hpp": "#pragma once\nnamespace Engyn {\nclass Image final : public Behaviour {};\n}\n",
    "framework/gui/CMakeLists.txt": "mg_library(orlath_gui DEPS orlath_base engyn_ui)\n",
    "framework/gui/View.hpp": ('#pragma once\n#include "platform/engyn/ui/Image.hpp"\n'
                               "class ViewController : public Engyn::Behaviour {};\n"),
    "framework/base/CMakeLists.txt": "mg_library(orlath_base DEPS engyn_core PRIVATE_DEPS engyn_ui)\n",
    "framework/base/Log.hpp": '#pragma once\n#include "platform/engyn/core/Object.hpp"\n',
    "framework/base/Log.cpp": '#include "framework/base/Log.hpp"\n#include "platform/engyn/ui/Canvas.hpp"\n',
    "framework/io/CMakeLists.txt": "mg_library(orlath_io DEPS orlath_base)\n",
    "framework/io/Stream.hpp": '#pragma once\n#include <framework/base/Log.hpp>\n',
    "framework/attributes/CMakeLists.txt": "mg_library(orlath_attributes DEPS orlath_base)\nmg_test_deps(orlath_attributes orlath_io)\n",
    "framework/attributes/Attr.hpp": '#pragma once\n#include "framework/base/Log.hpp"\n#include "platform/engyn/core/Object.hpp"\n',
    "framework/attributes/tests/AttrTests.cpp": '#include "framework/attributes/Attr.hpp"\n#include <framework/io/Stream.hpp>\n',
    "game/CMakeLists.txt": GAME_CMAKE,
    "game/model/CMakeLists.txt": "mg_game_folder()\nmg_test_deps(game_model game_installers)\n",
    "game/model/Model.cpp": '#include "framework/io/Stream.hpp"\n#include "framework/base/Log.hpp"\n',
    "game/model/Model.hpp": '#pragma once\n#include "platform/engyn/scene/Behaviour.hpp"\nclass Model : public Engyn::Object {};\n',
    "game/model/ui/ModelView.hpp": ('#pragma once\n#include "game/model/Model.hpp"\n#include "framework/gui/View.hpp"\n'
                                    "class ModelView : public ViewController {};\n"),
    "game/model/tests/ModelTests.cpp": '#include "game/model/ui/ModelView.hpp"\n#include "game/installers/GameInstaller.hpp"\n',
    "game/installers/CMakeLists.txt": "mg_game_folder(TARGET game_installers)\n",
    "game/installers/GameInstaller.hpp": '#pragma once\n#include "game/model/ui/ModelView.hpp"\n',
    "app/CMakeLists.txt": "add_library(mossglyphs_app STATIC Boot.cpp)\ntarget_link_libraries(mossglyphs_app PUBLIC game_installers)\n",
    "app/Boot.cpp": '#include "framework/attributes/Attr.hpp"\n',
}

# A framework folder that wraps the UI engine, linked by the data band.
WRAPPING = {
    "README.md": README.replace("`attributes` `gui`", "`attributes` `extensions` `gui`"),
    "framework/extensions/CMakeLists.txt": "mg_library(orlath_extensions DEPS orlath_base engyn_ui)\n",
    "framework/extensions/Ext.hpp": '#pragma once\n#include "platform/engyn/ui/Image.hpp"\n',
    "game/CMakeLists.txt": GAME_CMAKE.replace("PUBLIC orlath_attributes", "PUBLIC orlath_attributes orlath_extensions"),
}

def large_class(name, members):
    """A header whose class has `members` members at its own level, in every form the count meets:
    a macro line, a nested record (once), a type's name and a friend (none), declarators sharing a
    type, bodies, a template, a braced initialiser and braces and semicolons in literals and comments."""
    fixed = [
        "  struct Part {\n    int a;\n    void f() {}\n  };",  # 1
        '  static constexpr const char* kKey = "a;{b}";  // not; a {member}',  # 1
        "  int _first, _second;",  # 2
        "  template <class V>\n  void Fields(V& v) {\n    v(\"_first\", _first);\n  }",  # 1
        "  std::vector<int> _list{1, 2};",  # 1
        "  explicit Big(int first) : _first(first) {}",  # 1
        "  enum class Kind { A, B };",  # 1
    ]
    body = ["  ENGYN_TYPE(Big, (Engyn::Behaviour))", " public:", "  using Alias = int;", "  friend class Other;"]
    body += fixed
    for i in range(members - 8):
        body.append(f"  int Get{i}() const {{ return {i}; }}" if i % 2 else f"  void Set{i}(int value);")
    return ("#pragma once\n#include <vector>\n/* class Hidden { int x; }; */\nclass Other;\n"
            f"class {name} final : public Engyn::Behaviour {{\n" + "\n".join(body).replace("Big", name) +
            "\n private:\n};\n")


# (what is planted, files replaced or added, the expected "file:line: [rule]" or None for a pass)
CASES = [
    ("the clean tree", {}, None),
    ("an angle-bracket include of a folder not linked",
     {"framework/attributes/Attr.hpp": '#pragma once\n#include "framework/base/Log.hpp"\n#include <framework/io/Stream.hpp>\n'},
     "framework/attributes/Attr.hpp:3: [link] includes <framework/io/Stream.hpp>"),
    ("an include reached only through a dependency's PRIVATE link",
     {"framework/attributes/Attr.hpp": '#pragma once\n#include "platform/engyn/ui/Canvas.hpp"\n'},
     "framework/attributes/Attr.hpp:2: [link] includes \"platform/engyn/ui/Canvas.hpp\""),
    ("an angle-bracket include through a PRIVATE link",
     {"app/Boot.cpp": '#include <vector>\n#include <framework/io/Stream.hpp>\n'},
     "app/Boot.cpp:2: [link] includes <framework/io/Stream.hpp>"),
    ("an include through a PUBLIC chain of links", {"app/Boot.cpp": '#include "platform/engyn/core/Object.hpp"\n'}, None),
    ("the engine including the framework in angle brackets",
     {"platform/engyn/ui/Canvas.hpp": '#pragma once\n#include <framework/base/Log.hpp>\n'},
     "platform/engyn/ui/Canvas.hpp:2: [self-contained] includes <framework/base/Log.hpp>"),
    ("a framework folder linking one above it in the order",
     {"framework/base/CMakeLists.txt": "mg_library(orlath_base DEPS engyn_core orlath_io PRIVATE_DEPS engyn_ui)\n"},
     "framework/base/CMakeLists.txt:1: [order] orlath_base links orlath_io"),
    ("the engine linking the framework",
     {"platform/engyn/core/CMakeLists.txt": "mg_library(engyn_core DEPS orlath_base)\n"},
     "platform/engyn/core/CMakeLists.txt:1: [layer] engyn_core links orlath_base"),
    ("a framework folder with two targets",
     {"framework/io/CMakeLists.txt": "mg_library(orlath_io DEPS orlath_base)\nadd_library(orlath_io2 STATIC x.cpp)\n"},
     "framework/io/CMakeLists.txt:2: [one-target]"),
    ("a framework folder missing from the README order",
     {"framework/extra/CMakeLists.txt": "mg_library(orlath_extra DEPS orlath_base)\n"},
     "README.md:5: [order] the framework order must name `extra` once"),
    # The game's bands: each planted include, link or class names its rule.
    ("the data including a scene component of the game",
     {"game/model/Model.cpp": '#include "framework/io/Stream.hpp"\n#include "game/model/ui/ModelView.hpp"\n'},
     'game/model/Model.cpp:2: [band] includes "game/model/ui/ModelView.hpp": game_model includes nothing of game_ui'),
    ("the data including an installer",
     {"game/model/Model.cpp": '#include <game/installers/GameInstaller.hpp>\n'},
     "game/model/Model.cpp:1: [band] includes <game/installers/GameInstaller.hpp>: game_model includes nothing of game_installers"),
    ("the data including the UI engine, which its links reach",
     {"game/model/Model.cpp": '#include <platform/engyn/ui/Image.hpp>\n',
      "framework/io/CMakeLists.txt": "mg_library(orlath_io DEPS orlath_base engyn_ui)\n"},
     "game/model/Model.cpp:1: [band] includes <platform/engyn/ui/Image.hpp>: game_model (the data) includes no UI engine"),
    ("the data including the framework's GUI",
     {"game/model/Model.cpp": '#include "framework/gui/View.hpp"\n'},
     'game/model/Model.cpp:1: [band] includes "framework/gui/View.hpp": game_model (the data) includes no UI engine'),
    ("a screen including an installer",
     {"game/model/ui/ModelView.cpp": '#include "game/model/ui/ModelView.hpp"\n#include "game/installers/GameInstaller.hpp"\n'},
     'game/model/ui/ModelView.cpp:2: [band] includes "game/installers/GameInstaller.hpp": game_ui includes nothing of game_installers'),
    ("a class of the data deriving from a scene component kind through the engine's UI",
     {"game/model/Model.hpp": '#pragma once\n#include "platform/engyn/scene/Behaviour.hpp"\nclass Model : public Engyn::Object {};\n'
                              "struct Tile final : public Model, public Engyn::Image {};\n"},
     "game/model/Model.hpp:4: [component] class Tile derives from the scene component kind Image"),
    ("a class of the data deriving from a screen of the GUI",
     {"game/model/Model.hpp": '#pragma once\nclass Model : public ViewController {};\n'},
     "game/model/Model.hpp:2: [component] class Model derives from the scene component kind ViewController"),
    # The data reaches the UI engine through headers of the framework or the engine that wrap it.
    ("the data including a framework folder that wraps the UI engine",
     {**WRAPPING, "game/model/Model.cpp": '#include "framework/extensions/Ext.hpp"\n'},
     'game/model/Model.cpp:1: [band] includes "framework/extensions/Ext.hpp", which reaches the UI engine '
     "(platform/engyn/ui/Image.hpp)"),
    ("the data including a framework header that reaches the UI engine through another",
     {**WRAPPING, "framework/extensions/Helpers.hpp": '#pragma once\n#include "framework/extensions/Ext.hpp"\n',
      "game/model/Model.cpp": '#include <vector>\n#include <framework/extensions/Helpers.hpp>\n'},
     "game/model/Model.cpp:2: [band] includes <framework/extensions/Helpers.hpp>, which reaches the UI engine "
     "(framework/extensions/Ext.hpp -> platform/engyn/ui/Image.hpp)"),
    ("the data including the one UI header of a data folder of the framework",
     {"framework/attributes/CMakeLists.txt": ("mg_library(orlath_attributes DEPS orlath_base engyn_ui)\n"
                                              "mg_test_deps(orlath_attributes orlath_io)\n"),
      "framework/attributes/TextMesh.hpp": '#pragma once\n#include "platform/engyn/ui/Canvas.hpp"\n',
      "game/model/Model.cpp": '#include "framework/io/Stream.hpp"\n#include "framework/attributes/TextMesh.hpp"\n'},
     'game/model/Model.cpp:2: [band] includes "framework/attributes/TextMesh.hpp", which reaches the UI engine '
     "(platform/engyn/ui/Canvas.hpp)"),
    ("the data including the engine's input events",
     {"platform/engyn/events/CMakeLists.txt": "mg_library(engyn_events DEPS engyn_core)\n",
      "platform/engyn/events/Handlers.hpp": '#pragma once\n#include "platform/engyn/core/Object.hpp"\n',
      "game/CMakeLists.txt": GAME_CMAKE.replace("PRIVATE orlath_io", "PRIVATE orlath_io engyn_events"),
      "game/model/Model.cpp": '#include "platform/engyn/events/Handlers.hpp"\n'},
     'game/model/Model.cpp:1: [band] includes "platform/engyn/events/Handlers.hpp": game_model (the data) includes no UI engine'),
    ("the data including the framework's UI helpers, which reach no UI header",
     {"README.md": README.replace("`attributes` `gui`", "`attributes` `ui-utils` `gui`"),
      "framework/ui-utils/CMakeLists.txt": "mg_library(orlath_ui_utils DEPS orlath_base)\n",
      "framework/ui-utils/Drag.hpp": '#pragma once\n#include "framework/base/Log.hpp"\n',
      "game/model/Model.cpp": '#include "framework/ui-utils/Drag.hpp"\n'},
     'game/model/Model.cpp:1: [band] includes "framework/ui-utils/Drag.hpp": game_model (the data) includes no UI engine'),
    ("a screen including a framework folder that wraps the UI engine",
     {**WRAPPING, "game/model/ui/ModelView.cpp": '#include "framework/extensions/Ext.hpp"\n'}, None),
    ("a data header naming a screen class ahead",
     {"game/model/Model.hpp": '#pragma once\nclass ModelView;\nclass Model : public Engyn::Object {};\n'},
     "game/model/Model.hpp:2: [forward] forward-declares ModelView, a class of the UI side"),
    ("a data header naming a class of the UI engine ahead",
     {"game/model/Model.hpp": '#pragma once\nnamespace Engyn {\nclass Image;\n}\nclass Model : public Engyn::Object {};\n'},
     "game/model/Model.hpp:3: [forward] forward-declares Image, a class of the UI side"),
    ("a data class defined in part in a screen's source",
     {"game/model/Helper.hpp": "#pragma once\nclass Helper {\n public:\n  void Draw();\n};\n",
      "game/model/ui/HelperUi.cpp": '#include "game/model/Helper.hpp"\nvoid Helper::Draw() {}\n'},
     "game/model/Helper.hpp: [split] class Helper of the data has definitions in game/model/ui/HelperUi.cpp"),
    ("a screen's source calling a data class",
     {"game/model/Helper.hpp": "#pragma once\nclass Helper {\n public:\n  static void Count();\n};\n",
      "game/model/ui/HelperUi.cpp": '#include "game/model/Helper.hpp"\nvoid Draw() {\n  Helper::Count();\n}\n'},
     None),
    ("the data band linking the UI engine",
     {"game/CMakeLists.txt": GAME_CMAKE.replace("PRIVATE orlath_io", "PRIVATE orlath_io engyn_ui")},
     "game/CMakeLists.txt:2: [band] game_model links engyn_ui"),
    ("the screens' band linking the installers",
     {"game/CMakeLists.txt": GAME_CMAKE.replace("game_model engyn_ui", "game_model game_installers engyn_ui")},
     "game/CMakeLists.txt:4: [band] game_ui links game_installers"),
    # The list of known breaches is empty: the last one, mended, is a breach like any other.
    ("a mended breach coming back",
     {"game/board/CMakeLists.txt": "mg_game_folder()\n",
      "game/progression/CMakeLists.txt": "mg_game_folder()\n",
      "game/progression/VanityItem.cpp": '#include "platform/engyn/ui/Image.hpp"\n'},
     "game/progression/VanityItem.cpp:1: [band] includes \"platform/engyn/ui/Image.hpp\""),
    ("the mended file as it is now",
     {"game/progression/CMakeLists.txt": "mg_game_folder()\n", "game/progression/VanityItem.cpp": "\n"},
     None),
    # The size of classes: over 70 members at a class's own level fails unless listed.
    ("a class of 70 members", {"framework/io/Big.hpp": large_class("Big", 70)}, None),
    ("a class of 71 members", {"framework/io/Big.hpp": large_class("Big", 71)},
     "framework/io/Big.hpp:5: [size] class Big has 71 members, over 70"),
    ("a large screen of the game", {"game/model/ui/Big.hpp": large_class("Big", 90)},
     "game/model/ui/Big.hpp:5: [size] class Big has 90 members"),
    ("a large class on the list",
     {"framework/connection/ConnectionManager.hpp": large_class("ConnectionManager", 71)}, None),
    ("a listed class that was cut",
     {"framework/connection/ConnectionManager.hpp": large_class("ConnectionManager", 70)},
     "framework/connection/ConnectionManager.hpp: [size] class ConnectionManager is listed as a known large class"),
    # A mode's ui/ below game/modes/<mode>/ is the screens' band, as a folder's ui/ is.
    ("a mode's data including its own screen",
     {"game/modes/CMakeLists.txt": "mg_game_folder()\n",
      "game/modes/daily/DailyRules.hpp": '#pragma once\n#include "game/modes/daily/ui/DailyBoard.hpp"\n',
      "game/modes/daily/ui/DailyBoard.hpp": '#pragma once\n#include "framework/gui/View.hpp"\n'},
     'game/modes/daily/DailyRules.hpp:2: [band] includes "game/modes/daily/ui/DailyBoard.hpp": '
     "game_model includes nothing of game_ui"),
    # Shared code asks a mode's traits; only game/modes/ may ask which mode runs.
    ("shared code comparing a game type",
     {"game/model/Model.cpp": '#include "framework/io/Stream.hpp"\n'
                              "bool Blocks(const Board& b) { return b.Type() != BoardModel::GameType::TRIVIA; }\n"},
     "game/model/Model.cpp:2: [mode] compares a game type (!= BoardModel::GameType::TRIVIA)"),
    ("shared code switching on a game type",
     {"game/model/ui/ModelView.cpp": "void Leave(GameType t) {\n  switch (t) {\n    case GameType::DAILY_PUZZLE:\n"
                                     "      break;\n  }\n}\n"},
     "game/model/ui/ModelView.cpp:3: [mode] compares a game type (case GameType::DAILY_PUZZLE)"),
    ("a screen asking which mode runs",
     {"game/model/ui/ModelView.cpp": "void Quit(Screen& s) {\n  if (!s.IsDailyPuzzle()) LoseLife();\n}\n"},
     "game/model/ui/ModelView.cpp:2: [mode] asks which mode runs (IsDailyPuzzle())"),
    ("the app asking for a board kind",
     {"app/Boot.cpp": '#include "framework/attributes/Attr.hpp"\nbool b = board.IsTriviaBoard();\n'},
     "app/Boot.cpp:2: [mode] asks which mode runs (IsTriviaBoard())"),
    ("a mode's own folder, a test, a comment and a game type passed on",
     {"game/modes/CMakeLists.txt": "mg_game_folder()\n",
      "game/modes/daily/DailyFactory.cpp": "bool Daily(LevelType t) { return t == GameType::DAILY_PUZZLE; }\n",
      "game/model/tests/ModelTests.cpp": "bool T() { return screen.IsTrivialMode(); }\n",
      "game/model/Model.cpp": ('#include "framework/io/Stream.hpp"\n// not IsDailyPuzzle() or == GameType::NONE\n'
                               "void Shown() { Stamp(GameType::EVENT); Ask(IsMultiplayerAvailable(game)); }\n")},
     None),
    ("the README's band order missing a band",
     {"README.md": README.replace(" `game_installers`", "")},
     "README.md:8: [order] the game's bands must be named once each"),
]


def run_check(files):
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            os.makedirs(os.path.dirname(os.path.join(root, path)), exist_ok=True)
            with open(os.path.join(root, path), "w", encoding="utf-8") as f:
                f.write(text)
        result = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
        return result.returncode, result.stdout + result.stderr


class CheckStructureTest(unittest.TestCase):
    def test_cases(self):
        for name, planted, expected in CASES:
            with self.subTest(name):
                code, output = run_check({**CLEAN, **planted})
                if expected is None:
                    self.assertEqual(code, 0, output)
                else:
                    self.assertEqual(code, 1, output)
                    lines = [line for line in output.splitlines() if not line.startswith("check-structure:")]
                    self.assertEqual(len(lines), 1, output)
                    self.assertTrue(lines[0].startswith(expected), output)


if __name__ == "__main__":
    unittest.main()
