#!/usr/bin/env python3
"""Tests of scripts/check-model-link over small static libraries of its own: a data object that
needs a symbol of the UI side, directly or through a framework object that wraps the UI engine,
must fail naming the object and the symbol; the clean libraries and the listed exception pass."""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "check-model-link")
CXX = os.environ.get("CXX", "c++")

# library path in the build folder -> {source name: code}
CLEAN = {
    "platform/engyn/ui/libengyn_ui.a": {"Canvas.cpp": "int UiCanvasDraw() { return 1; }\n"},
    "framework/base/libbase.a": {"Log.cpp": "int BaseLog() { return 2; }\n"},
    "framework/text/libtext.a": {"Label.cpp": "int UiCanvasDraw();\nint TextLabelDraw() { return UiCanvasDraw(); }\n",
                                 "Plain.cpp": "int TextPlain() { return 3; }\n"},
    "game/libgame_ui.a": {"Screen.cpp": "int ScreenShow() { return 4; }\n"},
    "game/libgame_model.a": {"Model.cpp": "int BaseLog();\nint TextPlain();\nint ModelRun() { return BaseLog() + TextPlain(); }\n"},
}


class CheckModelLinkTest(unittest.TestCase):
    def run_check(self, changes):
        with tempfile.TemporaryDirectory() as build:
            libraries = {k: dict(v) for k, v in CLEAN.items()}
            for library, sources in changes.items():
                libraries.setdefault(library, {}).update(sources)
            for library, sources in libraries.items():
                folder = os.path.join(build, os.path.dirname(library))
                os.makedirs(folder, exist_ok=True)
                objects = []
                for name, code in sources.items():
                    source = os.path.join(folder, name)
                    with open(source, "w") as f:
                        f.write(code)
                    objects.append(source + ".o")
                    subprocess.run([CXX, "-c", source, "-o", objects[-1]], check=True)
                subprocess.run(["ar", "rcs", os.path.join(build, library)] + objects, check=True)
            result = subprocess.run([sys.executable, SCRIPT, build], capture_output=True, text=True)
            return result.returncode, result.stdout

    def test_clean_libraries_pass(self):
        code, out = self.run_check({})
        self.assertEqual(code, 0, out)

    def test_listed_exception_passes(self):
        code, out = self.run_check(
            {"game/libgame_model.a": {"VanityItem.cpp": "int UiCanvasDraw();\nint Vanity() { return UiCanvasDraw(); }\n"}})
        self.assertEqual(code, 0, out)

    def test_plantings_fail_with_object_and_symbol(self):
        cases = [
            ("a data object calling the UI engine",
             "int UiCanvasDraw();\nint Planted() { return UiCanvasDraw(); }\n", "UiCanvasDraw()",
             "platform/engyn/ui/libengyn_ui.a(Canvas.cpp.o)"),
            ("a data object calling a framework object that wraps the UI engine",
             "int TextLabelDraw();\nint Planted() { return TextLabelDraw(); }\n", "TextLabelDraw()",
             "framework/text/libtext.a(Label.cpp.o)"),
            ("a data object calling the screens",
             "int ScreenShow();\nint Planted() { return ScreenShow(); }\n", "ScreenShow()",
             "game/libgame_ui.a(Screen.cpp.o)"),
        ]
        for name, planted, symbol, where in cases:
            with self.subTest(name):
                code, out = self.run_check({"game/libgame_model.a": {"Planted.cpp": planted}})
                self.assertEqual(code, 1, out)
                self.assertIn(f"Planted.cpp.o: [model-link] needs {symbol}, defined on the UI side in {where}", out)
                self.assertNotIn("Model.cpp.o", out)


if __name__ == "__main__":
    if not shutil.which(CXX) or not shutil.which("nm"):
        sys.exit("check_model_link_test: needs a C++ compiler and nm")
    unittest.main()
