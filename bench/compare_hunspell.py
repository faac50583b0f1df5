#!/usr/bin/env python3
"""Quorle beside hunspell on real Gujarati text, all figures from one run.

Checkers: quorle (-l, -a), hunspell with hunspell-gu's dictionary (its .aff
with WORDCHARS added) and hunspell with the dictionary Quorle exports.
Measures acceptance of the text's words, detection of one swapped i/u vowel
sign and of one-character slips, and speed. bench/compare_hunspell.sh prepares the inputs.
"""
import argparse
import random
import re
import shlex
import statistics
import subprocess
import sys
import time
import unicodedata

# Gujarati letters and signs (digits U+0AE6-U+0AEF excluded), ZWNJ and ZWJ.
WORD = re.compile('[\u0A81-\u0AE3\u0AF0-\u0AFF\u200C\u200D]+')
SWAP = {'\u0ABF': '\u0AC0', '\u0AC0': '\u0ABF', '\u0AC1': '\u0AC2', '\u0AC2': '\u0AC1'}


def words_of(text):
    """Gujarati words of the text in NFC; one-character tokens are no words."""
    return [w for w in WORD.findall(unicodedata.normalize('NFC', text)) if len(w) > 1]


def dic_words(base):
    """The words of base.dic, without those base.aff marks FORBIDDENWORD."""
    forbidden = None
    with open(base + '.aff', encoding='utf-8') as aff:
        for line in aff:
            if line.startswith('FORBIDDENWORD '):
                forbidden = line.split()[1]
    words = set()
    with open(base + '.dic', encoding='utf-8') as dic:
        next(dic)
        for line in dic:
            word, _, flags = line.strip().partition('/')
            if word and forbidden not in flags.split(','):
                words.add(unicodedata.normalize('NFC', word))
    return words


class Checker:
    def __init__(self, name, list_command, pipe_command):
        self.name = name
        self.list_command = list_command
        self.pipe_command = pipe_command

    def rejected(self, words):
        """The words that `-l` names, given one word a line."""
        run = subprocess.run(self.list_command, input='\n'.join(words) + '\n', capture_output=True,
                             text=True, encoding='utf-8')
        if run.returncode not in (0, 1):
            sys.exit(f'{self.name}: {" ".join(self.list_command)} failed: {run.stderr}')
        return set(run.stdout.split())

    def pipe(self, words):
        """Per word through the ispell pipe: (flagged, first suggestion, seconds, suggestions)."""
        proc = subprocess.Popen(self.pipe_command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                text=True, encoding='utf-8', bufsize=1)
        proc.stdout.readline()  # banner
        answers = []
        for word in words:
            start = time.perf_counter()
            proc.stdin.write('^' + word + '\n')
            proc.stdin.flush()
            lines = []
            while True:
                line = proc.stdout.readline()
                if line in ('\n', ''):
                    break
                lines.append(line.rstrip('\n'))
            seconds = time.perf_counter() - start
            answer = lines[0] if lines else ''
            flagged = answer[:1] in ('&', '#')
            suggestions = answer.split(': ', 1)[1].split(', ') if answer.startswith('&') else []
            answers.append((flagged, suggestions[0] if suggestions else '', seconds, suggestions))
        proc.stdin.close()
        proc.wait()
        return answers

    def words_per_second(self, path, words, repeats):
        times = []
        for _ in range(repeats):
            start = time.perf_counter()
            subprocess.run(self.list_command + [path], stdout=subprocess.DEVNULL, check=False)
            times.append(time.perf_counter() - start)
        return words / statistics.median(times)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument('--quorle-list', required=True, help="Quorle's -l command, e.g. 'quorle --data-dir D -l'")
    parser.add_argument('--quorle-pipe', required=True, help="Quorle's -a command")
    parser.add_argument('--hunspell-gu', required=True, help='hunspell-gu with WORDCHARS, base name')
    parser.add_argument('--export', required=True, help="Quorle's exported gu_IN, base name")
    parser.add_argument('--text', required=True, help='Gujarati text, UTF-8')
    parser.add_argument('--cases', type=int, default=1000, help='swapped words to try (sampled)')
    parser.add_argument('--speed-words', type=int, default=100000)
    parser.add_argument('--speed-text', required=True, help='where to write the text for the speed run')
    parser.add_argument('--repeats', type=int, default=3)
    args = parser.parse_args()

    hunspell = ['hunspell', '-i', 'utf-8']
    checkers = [
        Checker('Quorle', shlex.split(args.quorle_list), shlex.split(args.quorle_pipe)),
        Checker('hunspell + hunspell-gu', hunspell + ['-d', args.hunspell_gu, '-l'],
                hunspell + ['-d', args.hunspell_gu, '-a']),
        Checker('hunspell + export', hunspell + ['-d', args.export, '-l'], hunspell + ['-d', args.export, '-a']),
    ]

    with open(args.text, encoding='utf-8') as source:
        text = source.read()
    tokens = words_of(text)
    distinct = sorted(set(tokens))
    rows = {}  # figure -> value per checker

    # Acceptance: the share of the text's word tokens that a checker accepts.
    accepted = {}
    for checker in checkers:
        rejected = checker.rejected(distinct)
        accepted[checker.name] = {w for w in distinct if w not in rejected}
        share = sum(1 for t in tokens if t not in rejected) / len(tokens)
        rows.setdefault('acceptance of word tokens', {})[checker.name] = f'{100 * share:.1f} %'

    # Detection: words every checker accepts, one vowel sign swapped with its
    # long or short partner where that gives no word of either dictionary.
    dictionary = dic_words(args.hunspell_gu) | dic_words(args.export)
    base = sorted(set.intersection(*accepted.values()))
    chooser = random.Random(2024)
    cases = []
    for word in base:
        swaps = [word[:i] + SWAP[c] + word[i + 1:] for i, c in enumerate(word) if c in SWAP]
        swaps = [s for s in swaps if s not in dictionary]
        if swaps:
            cases.append((chooser.choice(swaps), word))
    if len(cases) > args.cases:
        cases = sorted(chooser.sample(cases, args.cases), key=lambda case: case[1])
    for checker in checkers:
        answers = checker.pipe([wrong for wrong, _ in cases])
        flagged = [(a, case) for a, case in zip(answers, cases) if a[0]]
        right_first = sum(1 for a, (_, right) in flagged if a[1] == right)
        median_ms = 1000 * statistics.median(a[2] for a, _ in flagged) if flagged else float('nan')
        row = rows.setdefault('swapped i/u flagged', {})
        row[checker.name] = f'{100 * len(flagged) / len(cases):.1f} %'
        rows.setdefault('right word first', {})[checker.name] = f'{100 * right_first / len(cases):.1f} %'
        rows.setdefault('suggestion time per flagged word (median)', {})[checker.name] = f'{median_ms:.2f} ms'

    # Slips: the same words with one character left out, doubled, or swapped
    # with the next (a cost of accepting compounds and endings); slips that
    # give a word of either dictionary are skipped.
    slips = []
    for word in base:
        if len(word) < 4:
            continue
        at = chooser.randrange(len(word) - 1)
        slip = chooser.choice([word[:at] + word[at + 1:], word[:at + 1] + word[at:],
                               word[:at] + word[at + 1] + word[at] + word[at + 2:]])
        if slip != word and slip not in dictionary:
            slips.append(slip)
    if len(slips) > args.cases:
        slips = sorted(chooser.sample(slips, args.cases))
    for checker in checkers:
        rejected = checker.rejected(slips)
        rows.setdefault('one-character slips flagged', {})[checker.name] = \
            f'{100 * sum(1 for s in slips if s in rejected) / len(slips):.1f} %'

    # Speed: -l on a text of --speed-words Gujarati words, start-up included.
    lines, count = [], 0
    source_lines = [line for line in text.splitlines() if words_of(line)]
    while count < args.speed_words:
        line = source_lines[len(lines) % len(source_lines)]
        lines.append(line)
        count += len(words_of(line))
    with open(args.speed_text, 'w', encoding='utf-8') as out:
        out.write('\n'.join(lines) + '\n')
    speeds = {c.name: c.words_per_second(args.speed_text, count, args.repeats) for c in checkers}
    for checker in checkers:
        ratio = speeds[checker.name] / speeds['hunspell + hunspell-gu']
        rows.setdefault('-l words per second (x hunspell-gu)', {})[checker.name] = \
            f'{speeds[checker.name]:,.0f} ({ratio:.1f}x)'

    print(f'Text: {len(tokens)} Gujarati word tokens ({len(distinct)} distinct) from {args.text}')
    print(f'Swapped words: {len(cases)} (of {len(base)} words all three checkers accept); slips: {len(slips)}')
    print(f'Quorle: {args.quorle_list} / {args.quorle_pipe}')
    print(f'Speed text: {count} Gujarati words, median of {args.repeats} runs')
    print()
    names = [c.name for c in checkers]
    print('| figure | ' + ' | '.join(names) + ' |')
    print('|---|' + '---|' * len(names))
    for figure, values in rows.items():
        print(f'| {figure} | ' + ' | '.join(values[n] for n in names) + ' |')


if __name__ == '__main__':
    main()
