# Sourced by the benchmarks that run on real Gujarati text: the full
# dictionary as a data set, and the message strings of Debian's Gujarati
# translations (/usr/share/locale/gu/LC_MESSAGES/*.mo, through msgunfmt and
# msgexec), which no one here wrote.

# full_data_set DICTIONARY_DIR FOLDER: FOLDER links the dictionary's files,
# with the source tree's endings.txt when the dictionary was built without one.
full_data_set() {
  mkdir "$2"
  ln -s "$1"/* "$2/"
  [ -e "$2/endings.txt" ] || ln -s "$PWD/data/endings.txt" "$2/endings.txt"
}

# translations_text FILE: writes the text to FILE and says where it is from.
translations_text() {
  local mo
  for mo in /usr/share/locale/gu/LC_MESSAGES/*.mo; do
    msgunfmt "$mo" | msgexec -i - 0 | tr '\0' '\n'
  done > "$1"
  echo "Text: $(ls /usr/share/locale/gu/LC_MESSAGES/*.mo | wc -l) translation files" \
    "($(dpkg -S /usr/share/locale/gu/LC_MESSAGES/*.mo 2>/dev/null | cut -d: -f1 | sort -u | tr '\n' ' '))"
}
