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
`base` `io` `attributes`

## Running
"""

# engyn_ui is linked by base PRIVATE only, engyn_core PUBLIC; io passes base on.
CLEAN = {
    "README.md": README,
    "platform/engyn/core/CMakeLists.txt": "mg_library(engyn_core)\n",
    "platform/engyn/core/Object.hpp": "#pragma once\n#include <vector>\n",
    "platform/engyn/ui/CMakeLists.txt": "mg_library(engyn_ui DEPS engyn_core)\n",
    "platform/engyn/ui/Canvas.hpp": '#pragma once\n#include "platform/engyn/core/Object.hpp"\n',
    "framework/base/CMakeLists.txt": "mg_library(orlath_base DEPS engyn_core PRIVATE_DEPS engyn_ui)\n",
    "framework/base/Log.hpp": '#pragma once\n#include "platform/engyn/core/Object.hpp"\n',
    "framework/base/Log.cpp": '#include "framework/base/Log.hpp"\n#include "platform/engyn/ui/Canvas.hpp"\n',
    "framework/io/CMakeLists.txt": "mg_library(orlath_io DEPS orlath_base)\n",
    "framework/io/Stream.hpp": '#pragma once\n#include <framework/base/Log.hpp>\n',
    "framework/attributes/CMakeLists.txt": "mg_library(orlath_attributes DEPS orlath_base)\nmg_test_deps(orlath_attributes orlath_io)\n",
    "framework/attributes/Attr.hpp": '#pragma once\n#include "framework/base/Log.hpp"\n#include "platform/engyn/core/Object.hpp"\n',
    "framework/attributes/tests/AttrTests.cpp": '#include "framework/attributes/Attr.hpp"\n#include <framework/io/Stream.hpp>\n',
    "game/CMakeLists.txt": "add_library(game STATIC)\ntarget_link_libraries(game PUBLIC orlath_attributes PRIVATE orlath_io)\n",
    "game/model/CMakeLists.txt": "mg_game_folder()\n",
    "game/model/Model.cpp": '#include "framework/io/Stream.hpp"\n#include "framework/base/Log.hpp"\n',
    "app/CMakeLists.txt": "add_library(mossglyphs_app STATIC Boot.cpp)\ntarget_link_libraries(mossglyphs_app PUBLIC game)\n",
    "app/Boot.cpp": '#include "framework/attributes/Attr.hpp"\n',
}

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
