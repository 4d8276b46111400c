#!/usr/bin/env python3
"""Checks that every unit test program that changes the registry holds the
lock that the scenarios hold: they all share one Wine prefix, so a test that
writes or deletes keys while a scenario runs beside it would change the
settings or profile path under that scenario.

    check_registry_locks.py OBJDUMP BUILD-FOLDER

A program changes the registry when it imports a call that writes or deletes
keys or values. Each such program's test must carry RESOURCE_LOCK
wine_registry.
"""
import json
import re
import subprocess
import sys

LOCK = "wine_registry"
CHANGING_CALLS = re.compile(r"\bReg(Create|Set|Delete)\w*\b")


def changes_registry(objdump, program):
    imports = subprocess.run([objdump, "-p", program], check=True, capture_output=True,
                             text=True).stdout
    return CHANGING_CALLS.search(imports) is not None


def locks(test):
    for item in test.get("properties", []):
        if item["name"] == "RESOURCE_LOCK":
            return item["value"]
    return []


def main():
    objdump, build = sys.argv[1:3]
    listing = subprocess.run(["ctest", "--test-dir", build, "--show-only=json-v1"], check=True,
                             capture_output=True, text=True).stdout
    unlocked, checked = [], 0
    for test in json.loads(listing)["tests"]:
        command = test.get("command", [])
        if len(command) < 2 or not command[0].endswith("run_wine_test.sh"):
            continue
        if changes_registry(objdump, command[1]):
            checked += 1
            if LOCK not in locks(test):
                unlocked.append(test["name"])
    for name in unlocked:
        print(f"{name} changes the registry without RESOURCE_LOCK {LOCK}")
    print(f"{checked} test programs change the registry")
    sys.exit(1 if unlocked or checked == 0 else 0)


if __name__ == "__main__":
    main()
