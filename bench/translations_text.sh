# Sourced by the benchmarks that run on real Gujarati text: the full
# dictionary as a data set, hunspell-gu made usable, and the message strings
# of Debian's Gujarati translations (/usr/share/locale/gu/LC_MESSAGES/*.mo,
# through msgunfmt and msgexec), which no one here wrote.
#
# The translations are split by the package that owns each file: the words
# of the counted packages are counted for the dictionary's word frequencies
# (tools/dictionary/count_frequencies.sh), the others' are measured on, so
# that no benchmark measures on text the dictionary learnt from. The Gujarati
# translations of LibreOffice and Firefox are kept aside as an outside check:
# used for neither.
counted_packages="libgtk2.0-common"
kept_aside_packages="libreoffice-l10n-gu firefox-esr-l10n-gu-in"

# require_tools COMMAND...: exits with status 2, naming the first command
# that is not installed.
require_tools() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "$tool is missing: run scripts/setup.sh" >&2; exit 2; }
  done
}

# require_hunspell_gu: exits with status 2 without hunspell-gu's dictionary.
require_hunspell_gu() {
  [ -f /usr/share/hunspell/gu_IN.dic ] || { echo "hunspell-gu is missing: run scripts/setup.sh" >&2; exit 2; }
}

# require_full_dictionary DIR: exits with status 2 unless DIR holds a
# dictionary's page files.
require_full_dictionary() {
  [ -f "$1/pga.txt" ] || { echo "no full dictionary in $1" >&2; exit 2; }
}

# full_data_set DICTIONARY_DIR FOLDER: FOLDER links the dictionary's files,
# with the source tree's endings.txt when the dictionary was built without one.
full_data_set() {
  mkdir "$2"
  ln -s "$1"/* "$2/"
  [ -e "$2/endings.txt" ] || ln -s "$PWD/data/endings.txt" "$2/endings.txt"
}

# translations_of WHICH FILE: writes the message strings of the packages
# WHICH (measured or counted) names to FILE and says which they are.
translations_of() {
  local which=$1 out=$2 mo owner kind packages=()
  : > "$out"
  for mo in /usr/share/locale/gu/LC_MESSAGES/*.mo; do
    owner=$(dpkg -S "$mo" 2>/dev/null | cut -d: -f1 | head -n1)
    case " $kept_aside_packages " in *" ${owner:-none} "*) continue ;; esac
    case " $counted_packages " in *" ${owner:-none} "*) kind=counted ;; *) kind=measured ;; esac
    [ "$kind" = "$which" ] || continue
    msgunfmt "$mo" | msgexec -i - 0 | tr '\0' '\n' >> "$out"
    packages+=("${owner:-unowned}")
  done
  echo "Text $which: ${#packages[@]} translation files" \
    "($(printf '%s\n' "${packages[@]}" | sort -u | paste -sd' '))"
}

# translations_text FILE: the text the benchmarks measure on.
translations_text() { translations_of measured "$1"; }
# counted_text FILE: the text the word frequencies are counted from.
counted_text() { translations_of counted "$1"; }

# hunspell_gu_copy FOLDER EXPORT_DIR: hunspell-gu's .aff has no WORDCHARS,
# so hunspell splits words at every vowel sign: FOLDER gets gu_IN.dic and
# gu_IN.aff with the WORDCHARS line of the export in EXPORT_DIR added.
hunspell_gu_copy() {
  local hunspell_gu=/usr/share/hunspell/gu_IN
  mkdir -p "$1"
  cp "$hunspell_gu.dic" "$1/gu_IN.dic"
  { cat "$hunspell_gu.aff"; grep '^WORDCHARS ' "$2/gu_IN.aff"; } > "$1/gu_IN.aff"
}
