#!/usr/bin/env bash
# Brings the translations (translations/*.ts) up to date with the program's
# texts: those of the panel file and those the code passes to Tr() or to
# Qt's translate(). New texts arrive marked unfinished for a translator
# (Qt Linguist opens the .ts files); texts no longer used are dropped.
#
#   scripts/update-translations.sh           update the .ts files
#   scripts/update-translations.sh --check   change nothing; fail when a .ts
#                                            file is not up to date, a text
#                                            is untranslated, or a translation
#                                            lacks a value its text names
#
# The build turns the .ts files into the .qm files the program loads.
set -euo pipefail
cd "$(dirname "$0")/.."

check=false
[ "${1:-}" = "--check" ] && check=true

lupdate=$(command -v lupdate || true)
[ -x "${lupdate:-}" ] || lupdate=/usr/lib/qt6/bin/lupdate
[ -x "$lupdate" ] || { echo "lupdate not found: install qt6-l10n-tools" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# lupdate reads panel files by their Designer extension only.
cp ui/Kesto_APP.uir "$work/Kesto_APP.ui"

sources=(app base files archive link export view
         platform/panel platform/spreadsheet platform/files platform/serial platform/settings
         platform/database)
status=0
for ts in translations/*.ts; do
  target=$ts
  if $check; then
    target="$work/$(basename "$ts")"
    cp "$ts" "$target"
  fi
  "$lupdate" -silent -locations none -no-obsolete \
    -tr-function-alias QT_TRANSLATE_NOOP+=Tr \
    "${sources[@]}" "$work/Kesto_APP.ui" -ts "$target"
  $check || continue
  if ! cmp -s "$ts" "$target"; then
    echo "$ts is not up to date with the program's texts; run scripts/update-translations.sh:"
    diff -u "$ts" "$target" | head -40
    status=1
  fi
  # Every text translated, and every %1..%9 of a text in its translation.
  /usr/bin/python3 - "$target" "$ts" <<'PY' || status=1
import re, sys
import xml.etree.ElementTree as ET
problems = []
for context in ET.parse(sys.argv[1]).getroot().iter('context'):
    name = context.findtext('name')
    for message in context.iter('message'):
        source = message.findtext('source') or ''
        translation = message.find('translation')
        if translation is None or translation.get('type') == 'unfinished' or not translation.text:
            problems.append(f'{name}: untranslated: {source!r}')
            continue
        wanted = sorted(set(re.findall(r'%[1-9]', source)))
        found = sorted(set(re.findall(r'%[1-9]', translation.text)))
        if wanted != found:
            problems.append(f'{name}: {source!r} names {wanted}, its translation {found}')
for problem in problems:
    print(f'{sys.argv[2]}: {problem}')
sys.exit(1 if problems else 0)
PY
done
exit $status
