#!/usr/bin/env bash
# Checks that our C++ sources follow .clang-format.
#   scripts/check-format.sh            every tracked .cpp/.h file
#   scripts/check-format.sh --changed  files changed against origin/main (or main), for a quick look before committing
#   scripts/check-format.sh --fix      reformats the files in place
# Exits 77 (a skipped test) when clang-format is not installed.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
command -v clang-format >/dev/null || { echo "clang-format not installed: format not checked"; exit 77; }
fix=0
changed=0
for arg in "$@"; do
  case "$arg" in
    --fix) fix=1 ;;
    --changed) changed=1 ;;
    *) echo "usage: $0 [--changed] [--fix]"; exit 2 ;;
  esac
done
if [ ! -d .git ] && ! git rev-parse --git-dir >/dev/null 2>&1; then
  echo "not a git checkout: format not checked"; exit 77
fi
if [ "$changed" = 1 ]; then
  base="$(git rev-parse --verify -q origin/main || git rev-parse --verify -q main || echo HEAD)"
  mapfile -t files < <(git diff --name-only --diff-filter=d "$base" -- '*.cpp' '*.h')
else
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
fi
[ "${#files[@]}" -gt 0 ] || { echo "no C++ files to check"; exit 0; }
if [ "$fix" = 1 ]; then
  printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" clang-format -i
  exit 0
fi
bad="$(printf '%s\0' "${files[@]}" | xargs -0 -n 50 -P "$(nproc)" clang-format --dry-run 2>&1 | grep -o '^[^:]*\.\(cpp\|h\):' | sort -u | tr -d ':' || true)"
if [ -n "$bad" ]; then
  echo "These files do not follow .clang-format (scripts/check-format.sh --fix reformats them):"
  echo "$bad"
  exit 1
fi
echo "${#files[@]} files follow .clang-format"
