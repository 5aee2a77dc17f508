#!/usr/bin/env bash
# Runs clang-tidy (the checks of .clang-tidy) over the C++ code changed since a commit, with the compile
# commands of a configured build; exits 1 when it finds anything.
#
#   scripts/tidy.sh                  lines changed since the previous commit (git diff -U0 HEAD~1)
#   scripts/tidy.sh --base BASE      lines changed since BASE (the working tree included)
#   scripts/tidy.sh --all            every project file the build compiles, and the headers they include
#   scripts/tidy.sh FILE...          the given files
#   --build DIR                      the build whose compile_commands.json is used (default build/ci)
#   --jobs N                         clang-tidy processes at once (default: the number of cores)
#   --report                         do not fail; end with the number of findings per check and folder
#
# A changed source file is checked as the build compiles it; a changed header through the source files
# that include it. With a base, only findings on the changed lines are reported; given files and --all
# report every finding in them. CLANG_TIDY names the binary.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" = "-h" ] || [ "${1:-}" = "--help" ]; then
  sed -n '2,15p' "$0" | sed 's/^# \{0,1\}//'
  exit 0
fi
clang_tidy=${CLANG_TIDY:-clang-tidy}
if ! command -v "$clang_tidy" >/dev/null; then
  echo "tidy: $clang_tidy not found (scripts/install-deps.sh installs it)" >&2
  exit 2
fi

exec python3 - "$clang_tidy" "$@" <<'EOF'
import collections, concurrent.futures, json, os, re, subprocess, sys

clang_tidy, args = sys.argv[1], sys.argv[2:]
repo = os.getcwd()
base, build, jobs, everything, report, files = "HEAD~1", "build/ci", os.cpu_count() or 1, False, False, []
while args:
    a = args.pop(0)
    if a in ("--base", "--build", "--jobs") and not args:
        sys.exit(f"tidy: {a} needs a value")
    if a == "--base":
        base = args.pop(0)
    elif a == "--build":
        build = args.pop(0)
    elif a == "--jobs":
        jobs = int(args.pop(0))
    elif a == "--all":
        everything = True
    elif a == "--report":
        report = True
    elif a.startswith("-"):
        sys.exit(f"tidy: unknown option {a}")
    else:
        files.append(a)

db = os.path.join(build, "compile_commands.json")
if not os.path.isfile(db):
    sys.exit(f"tidy: {db} not found; configure the build first (cmake --preset {os.path.basename(build)})")

# The project's files the build compiles, relative to the repository (generated files excluded).
compiled = []
for entry in json.load(open(db)):
    rel = os.path.relpath(os.path.normpath(os.path.join(entry["directory"], entry["file"])), repo)
    if not rel.startswith(("..", "build" + os.sep)) and rel not in compiled:
        compiled.append(rel)

cpp = (".cpp", ".cc", ".h", ".hpp")
changed_lines = None  # file -> set of changed line numbers, when only changed lines are reported
if everything:
    units = compiled
    wanted = None  # every project file
else:
    if not files:
        if subprocess.run(["git", "rev-parse", "--verify", "--quiet", base + "^{commit}"],
                          capture_output=True).returncode != 0:
            sys.exit(f"tidy: {base} is not a commit")
        diff = subprocess.run(["git", "diff", "-U0", "--no-color", "--diff-filter=d", base, "--"],
                              check=True, capture_output=True, text=True).stdout
        changed_lines, current = {}, None
        for line in diff.splitlines():
            if line.startswith("+++ "):
                name = line[4:]
                current = name[2:] if name.startswith("b/") and name[2:].endswith(cpp) else None
                if current:
                    changed_lines.setdefault(current, set())
            elif current and line.startswith("@@"):
                hunk = re.match(r"@@ -\S+ \+(\d+)(?:,(\d+))? @@", line)
                start, count = int(hunk.group(1)), int(hunk.group(2) if hunk.group(2) is not None else 1)
                changed_lines[current].update(range(start, start + count))
        changed_lines = {f: n for f, n in changed_lines.items() if n}
        files = sorted(changed_lines)
    if not files:
        print(f"tidy: no C++ lines changed since {base}")
        sys.exit(0)
    wanted = {os.path.normpath(f) for f in files}
    units = [f for f in compiled if f in wanted]
    headers = [f for f in wanted if f.endswith((".h", ".hpp"))]
    if headers:
        # Headers are included by their path under src/ or tests/, or by their name from their own folder.
        include = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
        for unit in compiled:
            if unit in units:
                continue
            try:
                names = include.findall(open(unit, encoding="utf-8", errors="replace").read())
            except OSError:
                continue
            for h in headers:
                spelled = {h.split("/", 1)[1] if h.startswith(("src/", "tests/")) else h}
                if os.path.dirname(unit) == os.path.dirname(h):
                    spelled.add(os.path.basename(h))
                if spelled & set(names):
                    units.append(unit)
                    break

if not units:
    print("tidy: no file the build compiles is among or includes the checked files")
    sys.exit(0)

project = re.escape(repo) + "/(src|tests|bench|tools)/"
print(f"tidy: {clang_tidy} over {len(units)} files with {db}", flush=True)

def run(unit):
    p = subprocess.run([clang_tidy, "-p", build, "--quiet", f"--header-filter=^{project}", unit],
                       capture_output=True, text=True)
    return unit, p.returncode, p.stdout, p.stderr

diagnostic = re.compile(r"^(/[^:]+):(\d+):(\d+): (warning|error): (.*?)(?: \[([^\]]+)\])?$")
findings = {}  # (file, line, col, check) -> text, so a header's finding counts once
failed = []
with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
    for unit, code, out, err in pool.map(run, units):
        current = None
        for line in out.splitlines():
            m = diagnostic.match(line)
            if m:
                path = os.path.relpath(m.group(1), repo)
                keep = not path.startswith("..") and (wanted is None or path in wanted)
                if keep and changed_lines is not None:
                    keep = int(m.group(2)) in changed_lines.get(path, ())
                key = (path, int(m.group(2)), int(m.group(3)), m.group(6) or m.group(4))
                current = key if keep and key not in findings else None
                if current:
                    findings[current] = [f"{path}:{m.group(2)}:{m.group(3)}: {m.group(4)}: {m.group(5)}"
                                         + (f" [{m.group(6)}]" if m.group(6) else "")]
            elif current:
                findings[current].append(line)
        if code != 0 and not out.strip():
            failed.append((unit, err.strip()))

for key in sorted(findings):
    print("\n".join(findings[key]))
for unit, err in failed:
    print(f"tidy: clang-tidy failed on {unit}:\n{err}", file=sys.stderr)

if report:
    per_check = collections.Counter(k[3] for k in findings)
    per_place = collections.Counter((k[3], "/".join(k[0].split("/")[:2])) for k in findings)
    print(f"\ntidy: {len(findings)} findings")
    for check, n in per_check.most_common():
        places = ", ".join(f"{p} {c}" for (ch, p), c in sorted(per_place.items(), key=lambda i: -i[1]) if ch == check)
        print(f"{n:6d}  {check}  ({places})")
    sys.exit(2 if failed else 0)

if findings or failed:
    print(f"tidy: {len(findings)} findings in {len(units)} checked files", file=sys.stderr)
    sys.exit(1)
print(f"tidy: {len(units)} files clean")
EOF
