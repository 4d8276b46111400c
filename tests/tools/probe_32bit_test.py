#!/usr/bin/env python3
"""The kernel probe that set-up runs before anything is installed: it needs
only bash and coreutils, and tells a folder where nothing may be executed
apart from a kernel that refuses 32-bit programs."""
import os
import shutil
import subprocess
import tempfile
import unittest

SCRIPT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..", "tools",
                                      "probe_32bit.sh"))
TOOLS = ("bash", "mkdir", "cp", "chmod", "rm", "dirname", "true")


def probe(script, path=None):
    environment = dict(os.environ, PATH=path) if path else None
    return subprocess.run(["bash", script], capture_output=True, text=True, env=environment)


class Probe32Bit(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        self.addCleanup(shutil.rmtree, self.folder, True)

    def copy_into(self, tree):
        os.makedirs(os.path.join(tree, "tools"))
        return shutil.copy(SCRIPT, os.path.join(tree, "tools"))

    def test_answers_the_same_with_only_bash_and_coreutils(self):
        expected = probe(SCRIPT).returncode
        self.assertIn(expected, (0, 1))
        bare = os.path.join(self.folder, "bin")
        os.mkdir(bare)
        for tool in TOOLS:
            os.symlink(shutil.which(tool), os.path.join(bare, tool))
        result = probe(self.copy_into(os.path.join(self.folder, "tree")), bare)
        self.assertEqual(expected, result.returncode, result.stdout + result.stderr)

    def test_a_folder_where_nothing_runs_is_not_taken_for_the_kernel(self):
        mount = os.path.join(self.folder, "noexec")
        os.mkdir(mount)
        subprocess.run(["mount", "-t", "tmpfs", "-o", "noexec", "tmpfs", mount], check=True)
        self.addCleanup(subprocess.run, ["umount", mount])
        result = probe(self.copy_into(os.path.join(mount, "tree")))
        self.assertEqual(2, result.returncode)
        self.assertIn("no program can be executed", result.stdout)


if __name__ == "__main__":
    unittest.main()
