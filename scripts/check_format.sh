#!/usr/bin/env bash
# Fails when a tracked C++ file drifts from .clang-format; prints the files to reformat.
# Fix with: git ls-files '*.cpp' '*.h' | xargs clang-format -i
set -euo pipefail
cd "$(dirname "$0")/.."
drift=$(git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run 2>&1 | grep -o '^[^:]*:[0-9]*:[0-9]*: warning' | cut -d: -f1 | sort -u || true)
if [ -n "$drift" ]; then
  echo "check_format: these files differ from .clang-format:" >&2
  echo "$drift" >&2
  exit 1
fi
echo "check_format: every C++ file follows .clang-format"
