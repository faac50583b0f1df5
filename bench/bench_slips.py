#!/usr/bin/env python3
"""The slips people make in Gujarati, made from real text, through each checker's -a pipe.

Words of the text that every checker accepts are given one slip of each kind
(in Gujarati letters and signs); a slip is kept only when it is a well-formed
word in neither hunspell-gu nor aspell-gu. Every checker gets the same slips.
Per kind: flagged, the right word first, the right word among the first five;
then the acceptance of the text's word tokens and the median time of an
answer to a flagged word. bench/bench_slips.sh prepares the inputs.
"""
import argparse
import os
import random
import shlex
import statistics
import subprocess
import sys
import time
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compare_hunspell import Checker, dic_words, words_of  # noqa: E402

CONSONANTS = {chr(c) for c in range(0x0A95, 0x0ABA)} - {'\u0AA9', '\u0AB1', '\u0AB4', '\u0AB4'}
VOWEL_SIGNS = {chr(c) for c in range(0x0ABE, 0x0AC6)} | {'\u0AC7', '\u0AC8', '\u0AC9', '\u0ACB', '\u0ACC',
                                                          '\u0AE2', '\u0AE3'}
VOWELS = {chr(c) for c in range(0x0A85, 0x0A95)} | {'\u0AE0', '\u0AE1'}
VIRAMA, ANUSVARA, NUKTA = '\u0ACD', '\u0A82', '\u0ABC'
MODIFIERS = {'\u0A81', ANUSVARA, '\u0A83'}


def pairs(*groups):
    """Each letter of a group to every other letter of its group."""
    table = {}
    for group in groups:
        for a in group:
            table[a] = [b for b in group if b != a]
    return table


LENGTH = pairs('િી', 'ુૂ', 'ઇઈ', 'ઉઊ')
N_N = pairs('નણ')
SIBILANTS = pairs('શષસ')
L_L = pairs('લળ')
ASPIRATION = pairs('કખ', 'ગઘ', 'ચછ', 'જઝ', 'ટઠ', 'ડઢ', 'તથ', 'દધ', 'પફ', 'બભ')
DENTAL = pairs('તટ', 'થઠ', 'દડ', 'ધઢ')


def well_formed(word):
    """Every sign where Gujarati writes it: a vowel sign, virama or nukta after
    a consonant (a nukta's consonant), the anusvara, candrabindu or visarga
    after a letter or vowel sign, a virama followed by a consonant or the end."""
    if len(word) < 2:
        return False
    for i, c in enumerate(word):
        before = word[i - 1] if i else ''
        if c in VOWEL_SIGNS or c == VIRAMA:
            if before not in CONSONANTS and before != NUKTA:
                return False
        elif c == NUKTA:
            if before not in CONSONANTS:
                return False
        elif c in MODIFIERS:
            if not (before in CONSONANTS or before in VOWELS or before in VOWEL_SIGNS or before == NUKTA):
                return False
        if c == VIRAMA and i + 1 < len(word) and word[i + 1] not in CONSONANTS:
            return False
    return True


def substitutions(table):
    def make(word):
        return [word[:i] + b + word[i + 1:] for i, c in enumerate(word) for b in table.get(c, ())]
    return make


def anusvara(word):
    dropped = [word[:i] + word[i + 1:] for i, c in enumerate(word) if c == ANUSVARA]
    # Added at the end of a syllable: after its vowel sign, or after a
    # consonant or vowel letter that no sign follows.
    added = []
    for i, c in enumerate(word):
        after = word[i + 1] if i + 1 < len(word) else ''
        if after in VOWEL_SIGNS or after in (VIRAMA, NUKTA) or after in MODIFIERS:
            continue
        if c in VOWEL_SIGNS or c in VOWELS or (c in CONSONANTS and after != ''):
            added.append(word[:i + 1] + ANUSVARA + word[i + 1:])
        elif c in CONSONANTS:
            added.append(word + ANUSVARA)
    return dropped + added


def virama_dropped(word):
    return [word[:i] + word[i + 1:] for i, c in enumerate(word)
            if c == VIRAMA and 0 < i < len(word) - 1 and word[i + 1] in CONSONANTS]


def letter_dropped(word):
    return [word[:i] + word[i + 1:] for i, c in enumerate(word)
            if c in CONSONANTS or c in VOWELS or c in VOWEL_SIGNS]


def letter_doubled(word):
    return [word[:i + 1] + c + word[i + 1:] for i, c in enumerate(word) if c in CONSONANTS]


def neighbours_exchanged(word):
    """Two consonants next to each other, or joined by a virama, exchanged."""
    slips = []
    for i, c in enumerate(word):
        if c not in CONSONANTS:
            continue
        for j in (i + 1, i + 2):
            if j < len(word) and word[j] in CONSONANTS and (j == i + 1 or word[i + 1] == VIRAMA):
                if word[j] != c:
                    slips.append(word[:i] + word[j] + word[i + 1:j] + c + word[j + 1:])
                break
    return slips


KINDS = [
    ('i/I or u/U length', substitutions(LENGTH)),
    ('anusvara dropped or added', anusvara),
    ('n/N (ન/ણ)', substitutions(N_N)),
    ('sibilants (શ/ષ/સ)', substitutions(SIBILANTS)),
    ('l/L (લ/ળ)', substitutions(L_L)),
    ('aspiration (ક/ખ, ગ/ઘ, ...)', substitutions(ASPIRATION)),
    ('dental/retroflex (ત/ટ, થ/ઠ, દ/ડ, ધ/ઢ)', substitutions(DENTAL)),
    ('virama dropped', virama_dropped),
    ('a letter dropped', letter_dropped),
    ('a letter doubled', letter_doubled),
    ('two neighbouring letters exchanged', neighbours_exchanged),
]


def list_words(path):
    with open(path, encoding='utf-8') as source:
        return {unicodedata.normalize('NFC', line.strip()) for line in source if line.strip()}


def make_slips(base, listed, per_kind, seed):
    """kind -> [(slip, right word)]: one slip a word, `per_kind` words sampled."""
    chooser = random.Random(seed)
    slips = {}
    for name, make in KINDS:
        cases = []
        for word in base:
            made = sorted({unicodedata.normalize('NFC', s) for s in make(word)})
            made = [s for s in made if s != word and well_formed(s) and s not in listed]
            if made:
                cases.append((chooser.choice(made), word))
        if len(cases) > per_kind:
            cases = sorted(chooser.sample(cases, per_kind), key=lambda case: case[1])
        slips[name] = cases
    return slips


def write_slips(path, slips):
    with open(path, 'w', encoding='utf-8') as out:
        for name, _ in KINDS:
            for slip, right in slips[name]:
                out.write(f'{name}\t{slip}\t{right}\n')


def read_slips(path):
    slips = {name: [] for name, _ in KINDS}
    with open(path, encoding='utf-8') as source:
        for line in source:
            name, slip, right = line.rstrip('\n').split('\t')
            slips[name].append((slip, right))
    return slips


def raw_answers(command, words):
    """The first line of the ispell pipe's answer to each word, as it is."""
    run = subprocess.run(command, input=''.join('^' + w + '\n' for w in words), capture_output=True,
                         text=True, encoding='utf-8')
    answers, block = [], []
    for line in run.stdout.split('\n')[1:]:  # after the banner, one block a word, each ending in a blank line
        if line:
            block.append(line)
        else:
            answers.append(block[0] if block else '')
            block = []
    return answers[:len(words)]


def write_details(path, slips, answers):
    """Kind, slip, right word, the right word's place among the suggestions
    (0: absent, - when accepted) and the answer."""
    with open(path, 'w', encoding='utf-8') as out:
        at = 0
        for name, _ in KINDS:
            for slip, right in slips[name]:
                answer = answers[at]
                at += 1
                suggestions = answer.split(': ', 1)[1].split(', ') if answer.startswith('&') else []
                if answer[:1] in ('&', '#'):
                    place = str(suggestions.index(right) + 1) if right in suggestions else '0'
                else:
                    place = '-'
                out.write(f'{name}\t{slip}\t{right}\t{place}\t{answer}\n')


def whole_process(command, word, repeats=3):
    """Median wall time and peak memory of a whole process given one word."""
    times, peaks = [], []
    for _ in range(repeats):
        start = time.perf_counter()
        run = subprocess.run(['/usr/bin/time', '-f', '%M'] + command, input=word + '\n', capture_output=True,
                             text=True, encoding='utf-8')
        times.append(time.perf_counter() - start)
        peaks.append(int(run.stderr.strip().splitlines()[-1]))
    return statistics.median(times), max(peaks)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--quorle-list', required=True, help="Quorle's -l command")
    parser.add_argument('--quorle-pipe', required=True, help="Quorle's -a command")
    parser.add_argument('--hunspell-gu', required=True, help='hunspell-gu with WORDCHARS, base name')
    parser.add_argument('--aspell-list', required=True, help="aspell-gu's words, one a line")
    parser.add_argument('--export', required=True, help="Quorle's exported gu_IN, base name")
    parser.add_argument('--text', required=True, help='Gujarati text, UTF-8')
    parser.add_argument('--per-kind', type=int, default=120, help='slips of each kind')
    parser.add_argument('--seed', type=int, default=2026)
    parser.add_argument('--quorle-only', action='store_true',
                        help="answer the slips through Quorle's pipe only (the slips stay the same)")
    parser.add_argument('--slips', help='read the slips from this file when it exists, else write them to it, '
                        'so that runs on changed dictionaries answer the same slips')
    parser.add_argument('--details', help="write each slip with Quorle's answer to this file, for diagnosis")
    args = parser.parse_args()

    hunspell = ['hunspell', '-i', 'utf-8']
    checkers = [
        Checker('Quorle', shlex.split(args.quorle_list), shlex.split(args.quorle_pipe)),
        Checker('hunspell + hunspell-gu', hunspell + ['-d', args.hunspell_gu, '-l'],
                hunspell + ['-d', args.hunspell_gu, '-a']),
        Checker('hunspell + export', hunspell + ['-d', args.export, '-l'], hunspell + ['-d', args.export, '-a']),
    ]
    with open(args.text, encoding='utf-8') as source:
        tokens = words_of(source.read())
    distinct = sorted(set(tokens))
    acceptance, accepted = {}, []
    for checker in checkers:
        rejected = checker.rejected(distinct)
        accepted.append({w for w in distinct if w not in rejected})
        acceptance[checker.name] = sum(1 for t in tokens if t not in rejected) / len(tokens)

    listed = dic_words(args.hunspell_gu) | list_words(args.aspell_list)
    base = sorted(set.intersection(*accepted))
    if args.slips and os.path.exists(args.slips):
        slips = read_slips(args.slips)
    else:
        slips = make_slips(base, listed, args.per_kind, args.seed)
        if args.slips:
            write_slips(args.slips, slips)
    if args.quorle_only:
        checkers, acceptance = checkers[:1], {'Quorle': acceptance['Quorle']}
    names = [c.name for c in checkers]

    print(f'Text: {len(tokens)} Gujarati word tokens ({len(distinct)} distinct); '
          f'{len(base)} words all three checkers accept give the slips')
    print(f'Seed {args.seed}, {args.per_kind} slips of each kind at most')
    print(f'Quorle: {args.quorle_pipe}')
    print()
    header = '| kind of slip (slips) | ' + ' | '.join(f'{n}: flagged / first / in five' for n in names) + ' |'
    print(header)
    print('|---|' + '---|' * len(names))
    totals = {n: [0, 0, 0, 0] for n in names}  # slips, flagged, first, in five
    times = {n: [] for n in names}
    worst_five = {n: 100.0 for n in names}
    every = [case for name, _ in KINDS for case in slips[name]]
    answers = {c.name: c.pipe([slip for slip, _ in every]) for c in checkers}
    if args.details:
        write_details(args.details, slips, raw_answers(checkers[0].pipe_command, [slip for slip, _ in every]))
    at = 0
    for name, _ in KINDS:
        cases = slips[name]
        cells = []
        for n in names:
            mine = answers[n][at:at + len(cases)]
            flagged = sum(1 for a in mine if a[0])
            first = sum(1 for a, (_, right) in zip(mine, cases) if a[0] and a[1] == right)
            five = sum(1 for a, (_, right) in zip(mine, cases) if a[0] and right in a[3][:5])
            times[n] += [a[2] for a in mine if a[0]]
            for i, v in enumerate((len(cases), flagged, first, five)):
                totals[n][i] += v
            share = lambda v: 100 * v / len(cases) if cases else float('nan')
            worst_five[n] = min(worst_five[n], share(five))
            cells.append(f'{share(flagged):.0f} / {share(first):.0f} / {share(five):.0f} %')
        print(f'| {name} ({len(cases)}) | ' + ' | '.join(cells) + ' |')
        at += len(cases)
    cells = []
    for n in names:
        count, flagged, first, five = totals[n]
        cells.append(f'**{100 * flagged / count:.1f} / {100 * first / count:.1f} / {100 * five / count:.1f} %**')
    print(f'| **all** ({totals[names[0]][0]}) | ' + ' | '.join(cells) + ' |')
    print('| worst kind in first five | ' + ' | '.join(f'{worst_five[n]:.0f} %' for n in names) + ' |')
    print(f'| acceptance of word tokens ({len(tokens)}) | ' +
          ' | '.join(f'{100 * acceptance[n]:.2f} %' for n in names) + ' |')
    print('| answer time per flagged word (median) | ' +
          ' | '.join(f'{1000 * statistics.median(times[n]):.2f} ms' if times[n] else '-' for n in names) + ' |')
    # A whole process given one slip: -l starts and checks, -a also builds
    # what suggestions need (Quorle's suggestion index) and suggests.
    slip = every[0][0]
    for label, command in (('-l', 'list_command'), ('-a', 'pipe_command')):
        figures = [whole_process(getattr(c, command), slip) for c in checkers]
        print(f'| {label} on one slip, whole process: time / peak memory | ' +
              ' | '.join(f'{1000 * t:.0f} ms / {kb / 1024:.0f} MB' for t, kb in figures) + ' |')


if __name__ == '__main__':
    main()
