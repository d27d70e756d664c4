#!/usr/bin/env bash
# Checks the window's catalogues (translations/*.ts) against the sources:
# runs lupdate over ui/, app/ and platform/ into temporary copies of the
# catalogues and fails when a string shown by the window is missing from a
# catalogue, when a translation is unfinished, or when a catalogue still holds
# a string the sources no longer have (obsolete). Prints each one.
#   --update  writes lupdate's result into translations/ instead (new strings
#             appear there as unfinished, for the translators), then checks.
set -euo pipefail
cd "$(dirname "$0")/.."
update=0
if [[ ${1:-} == --update ]]; then
  update=1
elif [[ $# -gt 0 ]]; then
  echo "usage: $0 [--update]" >&2
  exit 2
fi
lupdate=$(command -v lupdate || true)
[[ -n $lupdate ]] || lupdate=/usr/lib/qt6/bin/lupdate
if [[ ! -x $lupdate ]]; then
  echo "check-translations: lupdate not found (install qt6-l10n-tools)" >&2
  exit 2
fi
shopt -s nullglob
catalogues=(translations/*.ts)
if [[ ${#catalogues[@]} -eq 0 ]]; then
  echo "check-translations: no catalogue in translations/" >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
copies=()
for ts in "${catalogues[@]}"; do
  cp "$ts" "$work/"
  copies+=("$work/$(basename "$ts")")
done
# Without source locations, so that a catalogue changes only when its strings do.
# An update drops the strings the sources no longer have; the check keeps
# them, marked obsolete, and reports them.
options=(-silent -locations none -extensions cpp,h)
((update)) && options+=(-no-obsolete)
"$lupdate" "${options[@]}" ui app platform -ts "${copies[@]}" >"$work/lupdate.log" 2>&1 || {
  cat "$work/lupdate.log" >&2
  exit 1
}
if ((update)); then
  for ts in "${catalogues[@]}"; do cp "$work/$(basename "$ts")" "$ts"; done
fi

python3 - "$work" "${catalogues[@]}" <<'PY'
import sys
import xml.etree.ElementTree as ET

work, catalogues = sys.argv[1], sys.argv[2:]

def messages(path):
    """(context, source, comment) -> translation type ('' when finished)."""
    found = {}
    for context in ET.parse(path).getroot().iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            key = (name, message.findtext("source", ""), message.findtext("comment", ""))
            translation = message.find("translation")
            kind = translation.get("type", "") if translation is not None else "unfinished"
            if kind == "" and translation is not None and message.get("numerus") != "yes" and not (translation.text or "").strip():
                kind = "unfinished"
            found[key] = kind
    return found

problems = 0
for catalogue in catalogues:
    name = catalogue.split("/")[-1]
    kept = messages(catalogue)
    current = messages(f"{work}/{name}")
    for key, kind in sorted(current.items()):
        where = f"{name}: [{key[0]}] \"{key[1]}\"" + (f" ({key[2]})" if key[2] else "")
        if key not in kept:
            print(f"{where}: missing from the catalogue")
        elif kind in ("obsolete", "vanished"):
            print(f"{where}: obsolete (no longer in the sources)")
        elif kind == "unfinished":
            print(f"{where}: translation unfinished")
        else:
            continue
        problems += 1
if problems:
    print(f"check-translations: {problems} problem(s); run scripts/check-translations.sh --update and translate",
          file=sys.stderr)
    sys.exit(1)
print(f"check-translations: {len(catalogues)} catalogue(s) complete")
PY
