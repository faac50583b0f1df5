#!/usr/bin/env python3
"""quorle lsp as an editor drives it, timed from the client's side: a fresh
document of WORDS Gujarati words opened until its diagnostics have arrived
(the whole message read), then one-word edits until the new diagnostics have
arrived; beside `quorle -l` on the same text and an empty document's round
trip, measured in the same run.

Usage: bench_lsp.py QUORLE DATA_DIR TEXT_FILE [WORDS]"""
import json
import re
import statistics
import subprocess
import sys
import time

GUJARATI = re.compile('[\u0a80-\u0aff]')
WORDS_PER_LINE = 12
RUNS = 5
EDITS = 20


def document(source, words):
    """The words of `source` holding a Gujarati letter, twelve a line, again
    from the start if need be, until `words` words."""
    found = [w for w in source.split() if GUJARATI.search(w)]
    taken = [found[i % len(found)] for i in range(words)]
    return '\n'.join(' '.join(taken[i:i + WORDS_PER_LINE]) for i in range(0, words, WORDS_PER_LINE)) + '\n'


class Server:
    def __init__(self, quorle, data):
        self.process = subprocess.Popen([quorle, '--data-dir', data, 'lsp'], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE)
        self.next_id = 0

    def send(self, message):
        message['jsonrpc'] = '2.0'
        content = json.dumps(message, ensure_ascii=False).encode()
        self.process.stdin.write(b'Content-Length: %d\r\n\r\n' % len(content) + content)
        self.process.stdin.flush()

    def read_raw(self):
        length = None
        while True:
            line = self.process.stdout.readline()
            if not line:
                raise RuntimeError('the server ended')
            if line in (b'\r\n', b'\n'):
                break
            name, _, value = line.decode().partition(':')
            if name.lower() == 'content-length':
                length = int(value)
        return self.process.stdout.read(length)

    def request(self, method, params):
        self.next_id += 1
        self.send({'id': self.next_id, 'method': method, 'params': params})
        while True:
            answer = json.loads(self.read_raw())
            if answer.get('id') == self.next_id:
                return answer

    def diagnostics_of(self, uri, version, suggested=False):
        """Reads until the diagnostics of that version have arrived (when
        `suggested`, those whose messages name suggestions); the time they
        arrived, then their number (parsed after the clock stopped)."""
        while True:
            raw = self.read_raw()
            arrived = time.perf_counter()
            if b'publishDiagnostics' not in raw[:80]:
                continue
            params = json.loads(raw)['params']
            if params['uri'] != uri or params.get('version') != version:
                continue
            complete = all(d['message'].endswith(')') for d in params['diagnostics'])
            if suggested and not complete:
                continue
            return arrived, len(params['diagnostics']), complete

    def close(self):
        self.request('shutdown', None)
        self.send({'method': 'exit'})
        self.process.wait(timeout=30)


def open_document(server, uri, text):
    started = time.perf_counter()
    server.send({'method': 'textDocument/didOpen',
                 'params': {'textDocument': {'uri': uri, 'languageId': 'text', 'version': 1, 'text': text}}})
    arrived, count, complete = server.diagnostics_of(uri, 1)
    suggested = arrived if complete else server.diagnostics_of(uri, 1, suggested=True)[0]
    return arrived - started, suggested - started, count


def edit(server, uri, version, line, start, end, text):
    started = time.perf_counter()
    server.send({'method': 'textDocument/didChange',
                 'params': {'textDocument': {'uri': uri, 'version': version},
                            'contentChanges': [{'range': {'start': {'line': line, 'character': start},
                                                          'end': {'line': line, 'character': end}},
                                                'text': text}]}})
    arrived, count, _ = server.diagnostics_of(uri, version, suggested=True)
    return arrived - started, count


def milliseconds(times):
    return '%8.1f ms (min %.1f, max %.1f)' % (statistics.median(times) * 1000, min(times) * 1000, max(times) * 1000)


def main():
    quorle, data, source = sys.argv[1:4]
    words = int(sys.argv[4]) if len(sys.argv) > 4 else 100000
    with open(source, encoding='utf-8') as f:
        text = document(f.read(), words)
    lines = text.split('\n')
    print('Document: %d words in %d lines (%d characters)' % (words, len(lines) - 1, len(text)))

    opened, suggested, edited, empty, started_up, counts = [], [], [], [], [], set()
    for run in range(RUNS):
        started = time.perf_counter()
        server = Server(quorle, data)
        server.request('initialize', {'capabilities': {}, 'processId': None})
        started_up.append(time.perf_counter() - started)
        server.send({'method': 'initialized', 'params': {}})
        seconds, _, _ = open_document(server, 'file:///empty-%d.txt' % run, '')
        empty.append(seconds)
        seconds, complete, count = open_document(server, 'file:///text.txt', text)
        opened.append(seconds)
        suggested.append(complete)
        counts.add(count)
        # A word of the middle line replaced by a misspelling and back.
        middle = len(lines) // 2
        word = lines[middle].split(' ')[0]
        for i in range(EDITS // RUNS if run else EDITS):
            misspelt = word + 'ઋ' if i % 2 == 0 else word
            current = word if i % 2 == 0 else word + 'ઋ'
            seconds, _ = edit(server, 'file:///text.txt', 2 + i, middle, 0, len(current.encode('utf-16-le')) // 2,
                              misspelt)
            edited.append(seconds)
        server.close()

    started = time.perf_counter()
    listed = subprocess.run([quorle, '--data-dir', data, '-l'], input=text.encode(), stdout=subprocess.PIPE)
    list_time = [time.perf_counter() - started]
    for _ in range(RUNS - 1):
        started = time.perf_counter()
        subprocess.run([quorle, '--data-dir', data, '-l'], input=text.encode(), stdout=subprocess.DEVNULL)
        list_time.append(time.perf_counter() - started)

    print('Diagnostics published: %s; distinct words listed by -l: %d'
          % (', '.join(str(c) for c in sorted(counts)), len(listed.stdout.splitlines())))
    print('%-58s %s' % ('start-up until initialize is answered', milliseconds(started_up)))
    print('%-58s %s' % ('baseline: an empty document opened, until its diagnostics', milliseconds(empty)))
    print('%-58s %s' % ('baseline: quorle -l on the same text (a process)', milliseconds(list_time)))
    print('%-58s %s' % ('a fresh document of %d words, until its diagnostics' % words, milliseconds(opened)))
    print('%-58s %s' % ('  the same with every message naming its suggestions', milliseconds(suggested)))
    print('%-58s %s' % ('a one-word edit, until the new diagnostics (%d edits)' % len(edited), milliseconds(edited)))


if __name__ == '__main__':
    main()
