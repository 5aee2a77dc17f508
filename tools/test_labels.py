#!/usr/bin/env python3
"""Checks that every CTest test of a configured build carries exactly one of the labels unit, e2e and bot.

  python3 tools/test_labels.py BUILD_DIR [--ctest CTEST]

Lists the tests with `ctest --show-only=json-v1` (which discovers the GoogleTest cases), prints each test whose
labels are not exactly one of the three with what it carries, and exits 1 when there is one. Ends with the number
of tests per label.
"""
import argparse
import collections
import json
import subprocess
import sys

LABELS = ("unit", "e2e", "bot")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build")
    parser.add_argument("--ctest", default="ctest")
    args = parser.parse_args()
    listed = subprocess.run([args.ctest, "--test-dir", args.build, "--show-only=json-v1"],
                            capture_output=True, text=True)
    if listed.returncode != 0:
        sys.stderr.write(f"test_labels: ctest could not list the tests of {args.build}:\n{listed.stderr}")
        return 2
    try:
        tests = json.loads(listed.stdout).get("tests", [])
    except json.JSONDecodeError as e:
        sys.stderr.write(f"test_labels: ctest's listing of {args.build} is not JSON ({e})\n")
        return 2
    if not tests:
        sys.stderr.write(f"test_labels: {args.build} has no tests\n")
        return 2

    counts = collections.Counter()
    wrong = []
    for test in tests:
        labels = []
        for prop in test.get("properties", []):
            if prop.get("name") == "LABELS":
                labels = prop.get("value", [])
        ours = [label for label in labels if label in LABELS]
        if len(ours) != 1 or len(labels) != 1:
            wrong.append((test.get("name", "?"), labels))
        else:
            counts[ours[0]] += 1
    for name, labels in wrong:
        carried = ", ".join(labels) if labels else "no label"
        print(f"test_labels: {name}: carries {carried}; it needs exactly one of {', '.join(LABELS)}")
    summary = ", ".join(f"{counts[label]} {label}" for label in LABELS)
    if wrong:
        print(f"test_labels: {len(wrong)} of {len(tests)} tests are not labelled ({summary})")
        return 1
    print(f"test_labels: all {len(tests)} tests carry one label ({summary})")
    return 0


if __name__ == "__main__":
    sys.exit(main())
