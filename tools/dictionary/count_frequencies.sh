#!/usr/bin/env bash
# Counts the Gujarati words of the Debian packages that bench/translations_text.sh
# names as counted (their Gujarati message strings) and writes them, with the
# packages and versions they come from, to tools/dictionary/frequencies.tsv,
# which the full dictionary's build reads. The benchmarks measure on the
# other packages' text only.
#
# Usage: tools/dictionary/count_frequencies.sh [OUTPUT]
set -euo pipefail
cd "$(dirname "$0")/../.."
out=${1:-tools/dictionary/frequencies.tsv}
export LC_ALL=C.UTF-8
source bench/translations_text.sh
text=$(mktemp)
trap 'rm -f "$text"' EXIT
counted_text "$text" >&2
versions=$(for p in $counted_packages; do dpkg-query -W -f '${Package} ${Version}' "$p"; echo; done | paste -sd',')
python3 - "$text" "$versions" > "$out" <<'PYTHON'
import collections, sys
sys.path.insert(0, 'bench')
from compare_hunspell import words_of  # the words as every benchmark reads them
text, versions = sys.argv[1:]
counts = collections.Counter(words_of(open(text, encoding='utf-8').read()))
print(f'# Gujarati words of the message strings of Debian 12 packages ({versions}), how often each stands')
print('# there; made by tools/dictionary/count_frequencies.sh. One word and its count a line, tab between.')
for word, count in sorted(counts.items(), key=lambda item: (-item[1], item[0])):
    print(f'{word}\t{count}')
PYTHON
echo "$(grep -vc '^#' "$out") words written to $out" >&2
