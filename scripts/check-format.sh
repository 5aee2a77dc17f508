#!/usr/bin/env bash
# Checks that C++ files are laid out as .clang-format says; never rewrites them.
#
#   scripts/check-format.sh                  every tracked C++ file
#   scripts/check-format.sh --changed BASE   the C++ files changed since the commit BASE
#                                            (git diff --name-only BASE, the working tree included)
#   scripts/check-format.sh --lines BASE     only the lines of C++ files changed since BASE
#                                            (clang-format-diff over git diff -U0 BASE)
#   scripts/check-format.sh FILE...          the given files
#   -v, --verbose                            also print clang-format's account of each difference
#
# Prints every file that differs and exits 1 when there is one. CLANG_FORMAT names the binary
# (default clang-format; CLANG_FORMAT_DIFF clang-format-diff); the layout depends on its version, so
# reformat with the same one:
#   git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format -i
#   git diff -U0 BASE -- '*.cpp' '*.h' | clang-format-diff -p1 -i      (changed lines only)
set -euo pipefail
cd "$(dirname "$0")/.."

clang_format=${CLANG_FORMAT:-clang-format}
verbose=0
base=""
lines=""
files=()
while [ $# -gt 0 ]; do
  case "$1" in
    --changed)
      [ $# -ge 2 ] || { echo "check-format: --changed needs a commit" >&2; exit 2; }
      base=$2
      shift 2
      ;;
    --lines)
      [ $# -ge 2 ] || { echo "check-format: --lines needs a commit" >&2; exit 2; }
      lines=$2
      shift 2
      ;;
    -v|--verbose) verbose=1; shift ;;
    -h|--help) sed -n '2,17p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
    -*) echo "check-format: unknown option $1" >&2; exit 2 ;;
    *) files+=("$1"); shift ;;
  esac
done

if ! command -v "$clang_format" >/dev/null; then
  echo "check-format: $clang_format not found (scripts/install-deps.sh installs it)" >&2
  exit 2
fi

cpp_patterns=('*.cpp' '*.h' '*.hpp' '*.cc')

if [ -n "$lines" ]; then
  clang_format_diff=${CLANG_FORMAT_DIFF:-clang-format-diff}
  if ! command -v "$clang_format_diff" >/dev/null; then
    echo "check-format: $clang_format_diff not found (it comes with clang-format)" >&2
    exit 2
  fi
  git rev-parse --verify --quiet "$lines^{commit}" >/dev/null || {
    echo "check-format: $lines is not a commit" >&2
    exit 2
  }
  changed=$(git diff --name-only --diff-filter=d "$lines" -- "${cpp_patterns[@]}" | wc -l)
  if ! differences=$(git diff -U0 --no-color --diff-filter=d "$lines" -- "${cpp_patterns[@]}" |
    "$clang_format_diff" -p1 -binary "$clang_format" -style file); then
    echo "check-format: clang-format-diff failed" >&2
    exit 2
  fi
  if [ -n "$differences" ]; then
    [ $verbose -eq 1 ] && printf '%s\n' "$differences"
    printf '%s\n' "$differences" | sed -n 's/^+++ \([^\t]*\).*/\1/p' | sort -u
    echo "check-format: lines changed since $lines differ from .clang-format ($("$clang_format" --version))" >&2
    echo "check-format: git diff -U0 $lines | clang-format-diff -p1 -i lays them out; -v shows each difference" >&2
    exit 1
  fi
  echo "check-format: the changed lines of $changed C++ files since $lines are laid out as .clang-format says"
  exit 0
fi
if [ ${#files[@]} -eq 0 ]; then
  if [ -n "$base" ]; then
    mapfile -t files < <(git diff --name-only --diff-filter=d "$base" -- "${cpp_patterns[@]}")
  else
    mapfile -t files < <(git ls-files -- "${cpp_patterns[@]}")
  fi
fi
if [ ${#files[@]} -eq 0 ]; then
  echo "check-format: no C++ files to check"
  exit 0
fi

missing=()
for f in "${files[@]}"; do
  [ -f "$f" ] || missing+=("$f")
done
if [ ${#missing[@]} -gt 0 ]; then
  printf 'check-format: no such file: %s\n' "${missing[@]}" >&2
  exit 2
fi
"$clang_format" --dump-config >/dev/null || { echo "check-format: .clang-format does not read" >&2; exit 2; }

# Batches of files run in parallel, each writing clang-format's report to its own file; a difference is
# reported as "FILE:LINE:COL: error: code should be clang-formatted".
reports=$(mktemp -d)
trap 'rm -rf "$reports"' EXIT
printf '%s\0' "${files[@]}" |
  xargs -0 -n 40 -P "$(nproc)" sh -c '"$0" --dry-run -Werror --style=file "$@" >"$(mktemp "'"$reports"'/XXXXXX")" 2>&1' \
    "$clang_format" || true
mapfile -t differing < <(cat "$reports"/* | sed -n 's/^\(.*\):[0-9]*:[0-9]*: error: code should be clang-formatted.*/\1/p' | sort -u)
# Anything clang-format says of itself (a file it cannot read, a crash) fails the check.
if grep -hE '^(error|LLVM ERROR|Stack dump)' "$reports"/* >&2; then
  echo "check-format: clang-format failed" >&2
  exit 2
fi

if [ $verbose -eq 1 ] && [ ${#differing[@]} -gt 0 ]; then
  "$clang_format" --dry-run --style=file "${differing[@]}" 2>&1 || true
fi
if [ ${#differing[@]} -gt 0 ]; then
  printf '%s\n' "${differing[@]}"
  echo "check-format: ${#differing[@]} of ${#files[@]} files differ from .clang-format ($("$clang_format" --version))" >&2
  echo "check-format: clang-format -i FILE... lays them out; -v shows each difference" >&2
  exit 1
fi
echo "check-format: all ${#files[@]} checked files laid out as .clang-format says"
