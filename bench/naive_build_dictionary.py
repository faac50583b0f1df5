#!/usr/bin/env python3
"""The dictionary build written the straightforward way, as the baseline of
bench_build_dictionary.sh: the same steps as quorle-build-dictionary (read the
lists, NFC, transliterate and check the round trip, key, bytes through
gopika.map, one record per spelling, sort each page in Gujarati letter order
with a comparison function, write the page files and tables).

Usage: naive_build_dictionary.py TABLES_DIR CURATED OUTPUT_DIR LIST...
"""
import functools
import os
import shutil
import sys
import unicodedata

PAGES = "aiueokgcjztdnpfbmyrlvsh"
RULES = [("Gn", "gn"), ("i", "I"), ("U", "u"), ("R", "ru"), ("S", "sh")]
CONSONANTS = {
    "k": 0x0A95, "kh": 0x0A96, "g": 0x0A97, "gh": 0x0A98, "ch": 0x0A9A, "chh": 0x0A9B,
    "j": 0x0A9C, "z": 0x0A9D, "t": 0x0A9F, "th": 0x0AA0, "d": 0x0AA1, "dh": 0x0AA2,
    "N": 0x0AA3, "T": 0x0AA4, "Th": 0x0AA5, "D": 0x0AA6, "Dh": 0x0AA7, "n": 0x0AA8,
    "p": 0x0AAA, "f": 0x0AAB, "b": 0x0AAC, "bh": 0x0AAD, "m": 0x0AAE, "y": 0x0AAF,
    "r": 0x0AB0, "l": 0x0AB2, "v": 0x0AB5, "sh": 0x0AB6, "S": 0x0AB7, "s": 0x0AB8,
    "h": 0x0AB9, "L": 0x0AB3,
}
VOWELS = {  # roman: (letter, sign)
    "a": (0x0A85, None), "A": (0x0A86, 0x0ABE), "i": (0x0A87, 0x0ABF), "I": (0x0A88, 0x0AC0),
    "u": (0x0A89, 0x0AC1), "U": (0x0A8A, 0x0AC2), "e": (0x0A8F, 0x0AC7), "E": (0x0A90, 0x0AC8),
    "o": (0x0A93, 0x0ACB), "O": (0x0A94, 0x0ACC), "R": (0x0A8B, 0x0AC3),
    "~e": (0x0A8D, 0x0AC5), "~o": (0x0A91, 0x0AC9),
}
VIRAMA, ANUSVARA, VISARGA, I_SIGN = 0x0ACD, 0x0A82, 0x0A83, 0x0ABF
GN = [0x0A9C, VIRAMA, 0x0A9E]
RANKS = {
    "chh": 27, "~e^": 17, "~o^": 23, "kh": 32, "gh": 34, "ch": 36, "th": 42, "dh": 44,
    "Th": 47, "Dh": 49, "bh": 54, "sh": 60, "a^": 2, "A^": 4, "i^": 6, "I^": 8, "u^": 10,
    "U^": 12, "e^": 15, "~e": 16, "E^": 18, "o^": 21, "~o": 22, "~z": 26, "a": 1, "A": 3,
    "i": 5, "I": 7, "u": 9, "U": 11, "R": 13, "e": 14, "E": 18, "o": 20, "O": 24, "k": 31,
    "g": 33, "j": 38, "z": 39, "t": 41, "d": 43, "N": 45, "T": 46, "D": 48, "n": 50,
    "p": 51, "f": 52, "b": 53, "m": 55, "y": 56, "r": 57, "l": 58, "v": 59, "S": 61,
    "s": 62, "h": 63, "L": 64,
}


def makekey(spelling):
    out, pos = [], 0
    while pos < len(spelling):
        for pat, rep in RULES:
            if spelling.startswith(pat, pos):
                out.append(rep)
                pos += len(pat)
                break
        else:
            out.append(spelling[pos])
            pos += 1
    return "".join(out)


def to_gujarati(roman):
    out, pos, after_consonant = [], 0, False
    while pos < len(roman):
        for length in (3, 2, 1):
            head = roman[pos:pos + length]
            if len(head) < length:
                continue
            if head == "Gn" or head in CONSONANTS:
                if after_consonant:
                    out.append(VIRAMA)
                out.extend(GN if head == "Gn" else [CONSONANTS[head]])
                after_consonant = True
            elif head in VOWELS:
                letter, sign = VOWELS[head]
                if not after_consonant:
                    out.append(letter)
                elif sign:
                    out.append(sign)
                after_consonant = False
            elif head in ("^", ":"):
                if after_consonant:
                    out.append(VIRAMA)
                out.append(ANUSVARA if head == "^" else VISARGA)
                after_consonant = False
            else:
                continue
            pos += length
            break
        else:
            return None
    if after_consonant:
        out.append(VIRAMA)
    return "".join(map(chr, out))


CONSONANT_OF = {v: k for k, v in CONSONANTS.items()}
LETTER_OF = {v[0]: k for k, v in VOWELS.items()}
SIGN_OF = {v[1]: k for k, v in VOWELS.items() if v[1]}


def to_roman(word):
    consonant, letter, sign = CONSONANT_OF, LETTER_OF, SIGN_OF
    out, pending = [], False  # pending: a consonant waits for its vowel
    for ch in word:
        c = ord(ch)
        if c in consonant:
            if pending:
                out.append("a")
            out.append(consonant[c])
            pending = True
        elif c == VIRAMA and pending:
            pending = False
        elif c in sign and pending:
            out.append(sign[c])
            pending = False
        elif c in letter and not pending:
            out.append(letter[c])
        elif c in (ANUSVARA, VISARGA):
            if pending:
                out.append("a")
            out.append("^" if c == ANUSVARA else ":")
            pending = False
        else:
            return None
    if pending:
        out.append("a")
    roman = "".join(out).replace("jnya", "Gna").replace("jny", "Gn")
    return roman if to_gujarati(roman) == word else None


def load_map(path):
    encode = {}
    for raw in open(path, "rb").read().split(b"\n"):
        line = raw.split(b"#")[0].strip()
        if not line:
            continue
        parts = line.split()
        text = "".join(chr(int(p[2:], 16)) for p in parts[1:] if p.startswith(b"U+"))
        encode.setdefault(text, parts[0])
    return encode


def encode(word, table):
    # The i sign goes before its cluster: (consonant virama)* consonant.
    chars = list(word)
    for i, ch in enumerate(chars):
        if ord(ch) == I_SIGN:
            start = i - 1
            while start >= 2 and ord(chars[start - 1]) == VIRAMA:
                start -= 2
            chars.insert(start, chars.pop(i))
    word, out, pos = "".join(chars), b"", 0
    while pos < len(word):
        for length in range(len(word) - pos, 0, -1):
            if word[pos:pos + length] in table:
                out += table[word[pos:pos + length]]
                pos += length
                break
        else:
            return None
    return out


def rank_at(text):
    for length in (3, 2, 1):
        if text[:length] in RANKS and len(text) >= length:
            return RANKS[text[:length]], (1 if text[:3] in ("TTh", "DDh") else length)
    return 0, 1


def compare(a, b):
    p = q = 1
    ra, step = rank_at(a[p - 1:]); p += step
    rb, step = rank_at(b[q - 1:]); q += step
    while True:
        if ra != rb:
            return -1 if ra < rb else 1
        ra, step = rank_at(a[p - 1:]); p += step
        rb, step = rank_at(b[q - 1:]); q += step
        if p == 20 or q == 20 or (p > 20 and q > 20):
            return 0


def main():
    tables, curated_path, output, lists = sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:]
    table = load_map(os.path.join(tables, "gopika.map"))
    records = {}
    counts = {"read": 0, "skipped": 0}

    def add(spelling, gujarati, code):
        if spelling in records:
            return
        key = makekey(spelling)
        data = encode(gujarati, table)
        if data is None or len(key) > 20 or len(spelling) > 20 or len(data) > 20 \
                or key[0].lower() not in PAGES:
            counts["skipped"] += 1
            return
        records[spelling] = (key, spelling, data, code)

    for line in open(curated_path, encoding="utf-8"):
        if line.strip() and not line.startswith("#"):
            spelling, code = line.rstrip("\n").split("\t")
            gujarati = to_gujarati(spelling)
            if gujarati is not None:
                add(spelling, gujarati, code)
    for path in lists:
        lines = open(path, encoding="utf-8").read().splitlines()
        if lines and lines[0].strip().isdigit():
            lines = [l.split("/")[0] for l in lines[1:]]
        for word in lines:
            word = word.strip()
            if not word:
                continue
            counts["read"] += 1
            chars = list(word)
            for i in range(1, len(chars)):
                if chars[i] == ":" and 0x0A80 <= ord(chars[i - 1]) <= 0x0AFF:
                    chars[i] = chr(VISARGA)
            word = unicodedata.normalize("NFC", "".join(chars))
            roman = to_roman(word)
            if roman is None:
                counts["skipped"] += 1
                continue
            add(roman, word, "------")

    pages = {p: [] for p in PAGES}
    for key, spelling, data, code in records.values():
        pages[key[0].lower()].append((key, spelling, data, code))
    tmp = output + ".naive-tmp"
    shutil.rmtree(tmp, ignore_errors=True)
    os.makedirs(tmp)
    for p in PAGES:
        page = sorted(pages[p], key=functools.cmp_to_key(lambda a, b: compare(a[0].ljust(20), b[0].ljust(20))))
        with open(os.path.join(tmp, "pg%s.txt" % p), "wb") as f:
            f.write(b"key".ljust(20) + b"spelling".ljust(20) + b"gujarati".ljust(20) + b"code  \r\n")
            for key, spelling, data, code in page:
                f.write(key.ljust(20).encode() + spelling.ljust(20).encode() + data.ljust(20) + code.encode() + b"\r\n")
    for name in ("key.txt", "wordformat.txt", "longtext.txt", "gopika.map"):
        shutil.copy(os.path.join(tables, name), tmp)
    shutil.rmtree(output, ignore_errors=True)
    os.rename(tmp, output)
    print("words read\t%d\nskipped\t%d\nrecords written\t%d" % (counts["read"], counts["skipped"], len(records)))


if __name__ == "__main__":
    main()
