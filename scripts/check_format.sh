#!/usr/bin/env bash
# Every C++ source of the project (code, tests, benchmarks, fuzz targets) is formatted as the
# project's .clang-format says; prints what differs and fails when a file drifts.
#   scripts/check_format.sh            checks
#   scripts/check_format.sh --fix      formats the drifting files in place
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
CLANG_FORMAT="${CLANG_FORMAT:-clang-format}"
if ! command -v "$CLANG_FORMAT" >/dev/null; then
    echo "check_format: $CLANG_FORMAT not found (Debian: apt-get install clang-format)" >&2
    exit 1
fi
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h')
if [ "${1:-}" = "--fix" ]; then
    "$CLANG_FORMAT" -i "${files[@]}"
    exit 0
fi
if ! "$CLANG_FORMAT" --dry-run -Werror "${files[@]}"; then
    echo "check_format: the files above drift from .clang-format (scripts/check_format.sh --fix)" >&2
    exit 1
fi
echo "format: ${#files[@]} files as .clang-format says"
