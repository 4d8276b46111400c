#!/usr/bin/env python3
"""The summary line's figures from small CTest and GoogleTest result files:
what counts as passed, failed and skipped."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "tools", "summarize_results.py")


def junit(cases):
    rows = "".join(f'<testcase name="{name}" status="{status}"/>' for name, status in cases)
    return f'<testsuite name="Linux">{rows}</testsuite>'


def gtest(passed, failed):
    rows = '<testcase name="ok" result="completed"/>' * passed
    rows += '<testcase name="bad" result="completed"><failure message="x"/></testcase>' * failed
    return f"<testsuites><testsuite>{rows}</testsuite></testsuites>"


class SummarizeResults(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp()
        os.mkdir(os.path.join(self.folder, "results"))

    def write(self, name, text):
        path = os.path.join(self.folder, name)
        with open(path, "w") as file:
            file.write(text)
        return path

    def summary(self, *arguments):
        output = subprocess.run([sys.executable, SCRIPT, *arguments], check=True,
                                capture_output=True, text=True).stdout
        return tuple(int(figure) for figure in output.split())

    def test_a_test_not_run_after_a_failed_one_counts_as_failed(self):
        path = self.write("ctest.xml", junit([("e2e_save_x64", "fail"), ("e2e_check_x64", "notrun"),
                                              ("sipcal_names", "run")]))
        self.assertEqual((1, 2, 0), self.summary(path))

    def test_programs_count_their_cases_and_a_crash_without_a_failing_case_fails(self):
        self.write("results/text_tests_x64.xml", gtest(5, 0))
        self.write("results/sim_tests_x64.xml", gtest(3, 1))
        self.write("results/chart_tests_x64.xml", gtest(2, 0))
        path = self.write("ctest.xml", junit([("text_tests_x64", "run"), ("sim_tests_x64", "fail"),
                                              ("chart_tests_x64", "fail")]))
        self.assertEqual((10, 2, 0), self.summary(path))

    def test_only_the_listed_tests_are_skipped_with_their_twins_case_counts(self):
        self.write("results/text_tests_x64.xml", gtest(4, 0))
        listed = self.write("skipped.txt", "text_tests_x86\ne2e_save_x86\n")
        path = self.write("ctest.xml", junit([("text_tests_x64", "run")]))
        arguments = ["--skipped", listed, "--cases-from", os.path.join(self.folder, "results")]
        self.assertEqual((4, 0, 5), self.summary(*arguments, path))

    def test_a_missing_result_file_is_a_failure(self):
        self.assertEqual((0, 1, 0), self.summary(os.path.join(self.folder, "absent.xml")))


if __name__ == "__main__":
    unittest.main()
