#!/usr/bin/env bash
# Fails when an include points up the layers of docs/architecture.md.
set -euo pipefail
cd "$(dirname "$0")/../src"

status=0
# forbid FOLDERS FILE_PATTERN HIGHER_FOLDERS
forbid() {
    # shellcheck disable=SC2086
    if grep -rnE --include="$2" "^#include \"($3)/" $1; then status=1; fi
}

forbid engine '*' 'platform|framework|assets|player|game|services|screens|app'
forbid platform '*' 'framework|assets|player|game|services|screens|app'
# Above those two, a rare upward call may sit in a source file, but never in a header.
forbid 'framework assets' '*.h' 'player|game|services|screens|app'
forbid player '*.h' 'game|services|screens|app'
forbid 'game services' '*.h' 'screens|app'
forbid screens '*' 'app'
exit $status
