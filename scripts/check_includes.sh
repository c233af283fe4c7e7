#!/usr/bin/env bash
# The code folders stand in floors, platform/ < calculators/ < devices/ < app/: a folder
# includes its own folder and the folders below it, never one above. resources/ (the artwork)
# stands apart: it includes only itself, and every code folder may include it. tests/ may
# include anything, and nothing includes tests/. Prints each include that breaks the rule and
# fails when there is one.
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."

floor() {
    case "$1" in
    platform) echo 0 ;;
    calculators) echo 1 ;;
    devices) echo 2 ;;
    app) echo 3 ;;
    *) echo -1 ;;
    esac
}

status=0
while IFS= read -r hit; do
    file=${hit%%:*}
    rest=${hit#*:}
    line=${rest%%:*}
    text=${rest#*:}
    own=${file%%/*}
    target=$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^/"]+)\/.*/\1/' <<<"$text")
    [[ $target == "$own" ]] && continue
    case "$own" in
    tests) continue ;;
    resources) ok=no ;;
    *)
        if [[ $target == resources ]]; then
            ok=yes
        elif [[ $target == tests ]]; then
            ok=no
        else
            from=$(floor "$own")
            to=$(floor "$target")
            if ((to >= 0 && to < from)); then ok=yes; else ok=no; fi
        fi
        ;;
    esac
    if [[ $ok == no ]]; then
        echo "$file:$line: $own/ includes $target/: ${text#"${text%%[![:space:]]*}"}" >&2
        status=1
    fi
done < <(git ls-files --cached --others --exclude-standard -- app calculators devices platform resources tests |
    grep -E '\.(h|cpp)$' |
    xargs grep -HnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[^/"]+/' || true)

if ((status == 0)); then
    echo "includes: every folder includes only itself and the folders below it"
fi
exit "$status"
