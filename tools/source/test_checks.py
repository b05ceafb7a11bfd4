#!/usr/bin/env python3
"""The source checks catch what they are for: each is run on a small tree with one fault in it."""
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))


def write(root, path, text):
    full = os.path.join(root, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


def run(tool, root, *args):
    done = subprocess.run([sys.executable, os.path.join(HERE, tool), "--root", root, *args],
                          capture_output=True, text=True, check=False)
    return done.returncode, done.stdout


class LayerCheck(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name
        write(self.root, "src/engine/Vector.h", "#pragma once\n")
        write(self.root, "src/core/Util.h", '#pragma once\n#include "engine/Vector.h"\n')
        write(self.root, "src/screens/UImain.h", '#pragma once\n#include "core/Util.h"\n')

    def tearDown(self):
        self.tmp.cleanup()

    def test_downward_includes_pass(self):
        code, out = run("include_graph.py", self.root, "--check")
        self.assertEqual(code, 0, out)

    def test_an_upward_include_is_named_with_file_and_line(self):
        write(self.root, "src/core/Loading.cpp", '#include "core/Util.h"\n#include "screens/UImain.h"\n')
        code, out = run("include_graph.py", self.root, "--check")
        self.assertEqual(code, 1, out)
        self.assertIn("src/core/Loading.cpp:2: core may not include src/screens/UImain.h", out)

    def test_folders_on_one_rung_may_not_include_each_other(self):
        write(self.root, "apps/sim/Main.cpp", '#include "DesktopApp.h"\n')
        write(self.root, "apps/desktop/DesktopApp.h", "#pragma once\n")
        code, out = run("include_graph.py", self.root, "--check")
        self.assertEqual(code, 1, out)
        self.assertIn("apps/sim/Main.cpp:1:", out)

    def test_the_composition_root_may_include_anything(self):
        write(self.root, "src/core/GameEntry.cpp", '#include "screens/UImain.h"\n')
        code, out = run("include_graph.py", self.root, "--check")
        self.assertEqual(code, 0, out)


class StoreKeyCheck(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.root = self.tmp.name
        write(self.root, "src/core/UserData.h",
              'struct UserData {\n  static constexpr const char* Money = "Money";\n};\n')
        write(self.root, "src/data/Wallet.cpp", "int Money() { return save->GetInt(UserData::Money, 0); }\n")

    def tearDown(self):
        self.tmp.cleanup()

    def test_named_keys_pass(self):
        code, out = run("store_keys.py", self.root)
        self.assertEqual(code, 0, out)

    def test_a_literal_key_is_named_with_file_and_line(self):
        cases = ['save->SetInt("任务阶段", 2);', 'save->GetBool("TaskID" + id, false);',
                 'store.Intern(std::string("Money"));']
        for call in cases:
            with self.subTest(call=call):
                write(self.root, "src/tasks/Stage.cpp", "// a stage\nvoid F() {\n  " + call + "\n}\n")
                code, out = run("store_keys.py", self.root)
                self.assertEqual(code, 1, out)
                self.assertIn("src/tasks/Stage.cpp:3:", out)

    def test_a_key_in_a_comment_or_a_log_line_is_not_a_key(self):
        write(self.root, "src/tasks/Stage.cpp",
              '// save->SetInt("任务阶段", 2) is how it was\nvoid F() { Log::Info("任务阶段"); }\n')
        code, out = run("store_keys.py", self.root)
        self.assertEqual(code, 0, out)

    def test_a_key_declared_in_two_files_names_both(self):
        write(self.root, "src/tasks/TaskManager.cpp", 'constexpr const char* kMoney = "Money";\n')
        code, out = run("store_keys.py", self.root)
        self.assertEqual(code, 1, out)
        self.assertIn("src/core/UserData.h:2 (Money)", out)
        self.assertIn("src/tasks/TaskManager.cpp:1 (kMoney)", out)

    def test_the_engine_takes_any_key_it_is_given(self):
        write(self.root, "src/engine/Store.cpp", 'void F() { store.Intern("GameVersion"); }\n')
        code, out = run("store_keys.py", self.root)
        self.assertEqual(code, 0, out)


if __name__ == "__main__":
    unittest.main()
