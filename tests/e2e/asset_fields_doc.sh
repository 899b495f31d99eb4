#!/usr/bin/env bash
# The reference of asset fields in docs/ is what the field tables print, so it
# says what the loader reads.
set -euo pipefail
if ! "$CONTENTCHECK" --fields | diff -u "$REPO/docs/asset-fields.md" -; then
    echo "docs/asset-fields.md is out of date; write it anew with:" >&2
    echo "  build/debug/tools/contentcheck --fields > docs/asset-fields.md" >&2
    exit 1
fi
echo "docs/asset-fields.md matches the field tables"
