# Sourced by the benchmarks that measure on real Gujarati text: the text, and
# hunspell-gu made usable. Needs msgunfmt, msgexec and dpkg.

# The message strings of Debian's Gujarati translations
# (/usr/share/locale/gu/LC_MESSAGES/*.mo), split by the package that owns
# each file: the words of the counted packages are counted for the
# dictionary's word frequencies (tools/dictionary/count_frequencies.sh), the
# others' are measured on, so that no benchmark measures on text the
# dictionary learnt from. The Gujarati translations of LibreOffice and Firefox
# are kept aside as an outside check: used for neither.
counted_packages="libgtk2.0-common"
kept_aside_packages="libreoffice-l10n-gu firefox-esr-l10n-gu-in"

# Writes to $2 the message strings of the packages that $1 (measured or
# counted) names and says which packages they come from.
write_translations() {
  local which=$1 out=$2 mo owner packages=() counted
  : > "$out"
  for mo in /usr/share/locale/gu/LC_MESSAGES/*.mo; do
    owner=$(dpkg -S "$mo" 2>/dev/null | cut -d: -f1 | head -n1)
    case " $kept_aside_packages " in *" ${owner:-none} "*) continue ;; esac
    case " $counted_packages " in *" ${owner:-none} "*) counted=counted ;; *) counted=measured ;; esac
    [ "$counted" = "$which" ] || continue
    msgunfmt "$mo" | msgexec -i - 0 | tr '\0' '\n' >> "$out"
    packages+=("${owner:-unowned}")
  done
  echo "Text $which: ${#packages[@]} translation files of $(printf '%s\n' "${packages[@]}" | sort -u | paste -sd' ')"
}

write_measuring_text() { write_translations measured "$1"; }
write_counting_text() { write_translations counted "$1"; }

# hunspell-gu's .aff has no WORDCHARS, so hunspell splits words at every vowel
# sign: writes to $1/gu_IN.{dic,aff} a copy with the WORDCHARS line of the
# export in $2 added.
write_hunspell_gu() {
  local folder=$1 export_dir=$2 hunspell_gu=/usr/share/hunspell/gu_IN
  mkdir -p "$folder"
  cp "$hunspell_gu.dic" "$folder/gu_IN.dic"
  { cat "$hunspell_gu.aff"; grep '^WORDCHARS ' "$export_dir/gu_IN.aff"; } > "$folder/gu_IN.aff"
}

# Links the data set in $2 into the new folder $1, with the source tree's
# endings.txt when the dictionary was built without one.
link_data_set() {
  local folder=$1 dictionary=$2
  mkdir "$folder"
  ln -s "$dictionary"/* "$folder/"
  [ -e "$folder/endings.txt" ] || ln -s "$PWD/data/endings.txt" "$folder/endings.txt"
}
