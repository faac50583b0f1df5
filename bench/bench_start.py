#!/usr/bin/env python3
"""Whole-process runs of quorle and hunspell, interleaved in random order,
each with its wall time and peak resident memory (from wait4). Prints the
medians, the largest peak and the ratios the targets are stated in.
bench/bench_start.sh prepares the data sets and the text."""
import argparse
import os
import random
import re
import statistics
import subprocess
import time

GUJARATI_WORD = re.compile('[\u0A80-\u0AFF\u200C\u200D]{2,}')


def run(command, stdin_path, report):
    """Seconds and peak resident KiB of one run, its output thrown away. GNU
    time reports the peak: a child forked from this Python process would
    count the Python image it started as."""
    with open(stdin_path, 'rb') as stdin:
        start = time.perf_counter()
        status = subprocess.run(['/usr/bin/time', '-f', '%M', '-o', report] + command, stdin=stdin,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode
        seconds = time.perf_counter() - start
    if status not in (0, 1):
        raise SystemExit(f'{command[0]} failed with status {status}')
    with open(report) as lines:
        return seconds, int(lines.read().split()[-1])


def measure(commands, runs, report):
    """{name: (median seconds, largest peak KiB)} over interleaved runs."""
    results = {name: [] for name in commands}
    for _ in range(runs):
        names = list(commands)
        random.shuffle(names)
        for name in names:
            results[name].append(run(*commands[name], report))
    return {name: (statistics.median(r[0] for r in rows), max(r[1] for r in rows)) for name, rows in results.items()}


def first_suggestion(command, line):
    """Seconds from the start of `command` (-a) until it answers `line`, a
    misspelled word, with its suggestions."""
    start = time.perf_counter()
    process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    process.stdin.write(line.encode() + b'\n')
    process.stdin.close()
    for answer in process.stdout:
        if answer.startswith(b'&'):
            seconds = time.perf_counter() - start
            break
    else:
        raise SystemExit(f'{command[0]} gave no suggestion for {line}')
    process.stdout.read()
    process.wait()
    return seconds


def main():
    parser = argparse.ArgumentParser()
    for option in ('--quorle', '--indexed', '--pages', '--hunspell', '--once', '--text'):
        parser.add_argument(option, required=True)
    # The index with a suggestion index that fails its check: the words
    # from the index, the suggestion index built at the first suggestion,
    # as the index's version 2 did.
    parser.add_argument('--unsuggested')
    parser.add_argument('--copied')
    parser.add_argument('--runs', type=int, default=9)
    parser.add_argument('--tokens', type=int, default=500000)
    args = parser.parse_args()

    once = open(args.once, encoding='utf-8').read()
    per_copy = len(GUJARATI_WORD.findall(once))
    copies = -(-args.tokens // per_copy)
    with open(args.text, 'w', encoding='utf-8') as out:
        out.write(once * copies)
    empty = args.text + '.empty'
    open(empty, 'w').close()
    print(f'Text for -l: {per_copy * copies:,} Gujarati word tokens ({copies} copies of {per_copy:,}), '
          f'{os.path.getsize(args.text):,} bytes')

    quorle = args.quorle
    start = measure({
        'quorle --version': ([quorle, '--version'], empty),
        'quorle -l, empty file, index': ([quorle, '--data-dir', args.indexed, '-l'], empty),
        'quorle -l, empty file, page files': ([quorle, '--data-dir', args.pages, '-l'], empty),
        **({'quorle -l, empty file, index copied': ([quorle, '--data-dir', args.copied, '-l'], empty)}
           if args.copied else {}),
    }, args.runs, args.text + '.time')
    version = start['quorle --version'][0]
    print(f'\nStart (median of {args.runs} runs)')
    for name, (seconds, peak) in start.items():
        print(f'  {name:<36} {seconds * 1000:8.1f} ms  {seconds / version:5.2f}x --version  {peak / 1024:6.1f} MiB')
    print('  target: -l with the index at most 1.50x --version')

    text_runs = max(3, args.runs // 3)
    speed = measure({
        'quorle -l, index': ([quorle, '--data-dir', args.indexed, '-l'], args.text),
        'quorle -l, page files': ([quorle, '--data-dir', args.pages, '-l'], args.text),
        'hunspell -l, hunspell-gu': (['hunspell', '-d', args.hunspell, '-l'], args.text),
        **({'quorle -l, index copied': ([quorle, '--data-dir', args.copied, '-l'], args.text)}
           if args.copied else {}),
    }, text_runs, args.text + '.time')
    hunspell_seconds, hunspell_peak = speed['hunspell -l, hunspell-gu']
    print(f'\n-l on the text, start-up included (median of {text_runs} runs; peak memory: the largest)')
    for name, (seconds, peak) in speed.items():
        print(f'  {name:<36} {seconds:8.3f} s  {hunspell_seconds / seconds:5.2f}x hunspell  '
              f'{peak / 1024:6.1f} MiB ({peak / hunspell_peak:4.2f}x hunspell)')
    print('  targets: -l with the index at least 6x faster than hunspell; peak memory at most 1.00x hunspell')

    if not args.unsuggested:
        return
    # A slip of ગુજરાતી; its suggestions need the suggestion index.
    misspelled = 'ગુજરાટી'
    kinds = {
        'index': args.indexed,
        'index, suggestion index built': args.unsuggested,
        'page files': args.pages,
    }
    firsts = {name: [] for name in kinds}
    for _ in range(args.runs):
        names = list(kinds)
        random.shuffle(names)
        for name in names:
            firsts[name].append(first_suggestion([quorle, '--data-dir', kinds[name], '-a'], misspelled))
    print(f'\n-a: from the start to the first suggestion line (median of {args.runs} runs)')
    baseline = statistics.median(firsts['index, suggestion index built'])
    for name, seconds in firsts.items():
        median = statistics.median(seconds)
        print(f'  quorle -a, {name:<30} {median * 1000:8.1f} ms  {baseline / median:5.2f}x faster than the built one')
    whole = measure({f'quorle -a, {name}': ([quorle, '--data-dir', folder, '-a'], args.once)
                     for name, folder in kinds.items()}, text_runs, args.text + '.time')
    print(f'\n-a on the translations once ({per_copy:,} tokens), a whole run (median of {text_runs} runs; '
          'peak memory: the largest)')
    for name, (seconds, peak) in whole.items():
        print(f'  {name:<45} {seconds:8.3f} s  {peak / 1024:6.1f} MiB')


if __name__ == '__main__':
    main()
