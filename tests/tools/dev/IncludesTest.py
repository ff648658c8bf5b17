"""The include checker, on small trees of sources."""
import sys
import tempfile
import unittest
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[3] / "tools" / "dev"))
import includes  # noqa: E402


def problems(files):
    with tempfile.TemporaryDirectory() as root:
        for name, included in files.items():
            path = Path(root, name)
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text("".join(f'#include "{target}"\n' for target in included), encoding="utf-8")
        return includes.problems_of_tree(Path(root))


class FolderCycles(unittest.TestCase):
    def test_peers_whose_headers_include_each_other_are_refused_with_one_include_for_each_way(self):
        self.assertEqual(problems({
            "render/a/Mesh.h": ["world/b/Cell.h"],
            "render/a/Light.h": ["world/b/Cell.h"],
            "world/b/Cell.h": [],
            "world/b/Grid.h": ["render/a/Mesh.h"],
        }), ["headers of render, world include each other around a loop:\n"
             "  render -> world: render/a/Light.h includes world/b/Cell.h\n"
             "  world -> render: world/b/Grid.h includes render/a/Mesh.h"])

    def test_a_loop_through_three_folders_names_only_its_own_edges(self):
        [problem] = problems({
            "ui/Text.h": ["render/Label.h"],
            "render/Label.h": ["world/Cull.h", "core/Id.h"],
            "world/Cull.h": ["core/Id.h"],
            "core/Id.h": [],
            "world/Grid.h": ["ui/Text.h"],
            "fx/Effect.h": ["ui/Text.h"],
            "render/Pool.h": ["fx/Effect.h"],
        })
        self.assertEqual(problem.splitlines(), [
            "headers of fx, render, ui, world include each other around a loop:",
            "  fx -> ui: fx/Effect.h includes ui/Text.h",
            "  render -> fx: render/Pool.h includes fx/Effect.h",
            "  render -> world: render/Label.h includes world/Cull.h",
            "  ui -> render: ui/Text.h includes render/Label.h",
            "  world -> ui: world/Grid.h includes ui/Text.h",
        ])

    def test_what_is_no_loop_of_folder_headers_passes(self):
        cases = {
            "the way back goes through a .cpp file": {
                "render/Mesh.h": ["world/Cell.h"], "world/Cell.h": [], "world/Cell.cpp": ["render/Mesh.h"]},
            "sub-folders of one folder include each other": {
                "render/meshes/Mesh.h": ["render/models/Model.h"], "render/models/Model.h": [],
                "render/models/Pose.h": ["render/meshes/Mesh.h"]},
            "both include a lower folder": {
                "render/Mesh.h": ["core/Id.h"], "world/Cell.h": ["core/Id.h", "render/Mesh.h"], "core/Id.h": []},
        }
        for case, files in cases.items():
            with self.subTest(case):
                self.assertEqual(problems(files), [])


class OtherRules(unittest.TestCase):
    def test_each_is_refused(self):
        cases = {
            "an include up the layers": (
                {"core/Log.h": ["ui/Form.h"], "ui/Form.h": []},
                ["core/Log.h: includes ui/Form.h, which is not in its layer or below"]),
            "a loop of files": (
                {"core/A.h": ["core/B.h"], "core/B.h": ["core/A.h"]},
                ["a cycle of headers: core/A.h -> core/B.h -> core/A.h"]),
        }
        for case, (files, expected) in cases.items():
            with self.subTest(case):
                self.assertEqual(problems(files), expected)


if __name__ == "__main__":
    unittest.main()
