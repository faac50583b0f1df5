#!/usr/bin/env python3
"""Generate Quorle's shipped data files in data/.

Writes the 23 dictionary page files (pga.txt ... pgh.txt), the key rules
(key.txt), the part-of-speech table (wordformat.txt) and the help text
(longtext.txt), then reads them back and checks them.

Run from the repository root:  python3 tools/make_pages.py
"""
import os
import sys

DATA = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data")
PAGES = "aiueokgcjztdnpfbmyrlvsh"
CRLF = b"\r\n"

# Rewrite rules of the lookup key, in the order they are tried.
RULES = [("Gn", "gn"), ("i", "I"), ("U", "u"), ("R", "ru"), ("S", "sh")]


def makekey(spelling):
    """Lookup key of a roman spelling: letters of uncertain spelling fold."""
    out = []
    pos = 0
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


# Part-of-speech codes used below.
NM, NF, NN = "m-----", "f-----", "n-----"      # nouns m. f. n.
PM = "M-----"                                  # masculine noun used in plural
AV = "-n----"                                  # variable adjective in -u^
AG = "-g----"                                  # invariable adjective
AI = "-i----"                                  # other adjective (numerals)
VT, VI = "--t---", "--i---"                    # verbs tr. / intr.
ADV, PP = "---a--", "---z--"                   # adverb / postposition
PR = "----s-"                                  # pronoun

# (roman spelling, code, meaning)
WORDS = [
    # a / A
    ("akhabAr", NN, "newspaper"), ("agni", NM, "fire"),
    ("achAnak", ADV, "suddenly"), ("ajavALu^", NN, "light"),
    ("athavAdiyu^", NN, "week"), ("adaDhu^", AV, "half"),
    ("anAj", NN, "grain"), ("a^Dar", ADV, "inside"),
    ("a^DhAru^", NN, "darkness"), ("ame", PR, "we"),
    ("amIr", AG, "rich"), ("ahI^", ADV, "here"),
    ("avAj", NM, "voice"), ("aDhUru^", AV, "incomplete"),
    ("Ag", NF, "fire, blaze"), ("AgaL", ADV, "ahead"),
    ("Aj", ADV, "today"), ("AkAsh", NN, "sky"),
    ("A^kh", NF, "eye"), ("A^gaLI", NF, "finger"),
    ("ADaT", NF, "habit"), ("ApaNe", PR, "we (inclusive)"),
    ("Apavu^", VT, "to give"), ("Avavu^", VI, "to come"),
    ("Avadavu^", VI, "to know how"), ("AshA", NF, "hope"),
    ("Ana^D", NM, "joy"), ("ALasu", AG, "lazy"),
    # i / I
    ("ichchhA", NF, "wish"), ("iTihAs", NM, "history"),
    ("inAm", NN, "prize"), ("Ishvar", NM, "God"),
    ("IrSyA", NF, "envy"), ("I^t", NF, "brick"),
    ("ilAj", NM, "remedy"), ("ijjaT", NF, "honour"),
    ("ishAro", NM, "signal"), ("iTyADi", ADV, "et cetera"),
    ("I^du^", NN, "egg"), ("irADo", NM, "intention"),
    # u / U
    ("uTAvaL", NF, "haste"), ("Uthavu^", VI, "to rise"),
    ("ughAdavu^", VT, "to open"), ("u^mar", NF, "age"),
    ("unALo", NM, "summer"), ("upar", PP, "above, on"),
    ("uTsav", NM, "festival"), ("U^gh", NF, "sleep"),
    ("U^chu^", AV, "high, tall"), ("Un", NN, "wool"),
    ("uTTar", NM, "answer; north"), ("upAy", NM, "means, remedy"),
    ("uDAs", AG, "sad"), ("Ulatu^", AV, "reverse"),
    ("u^Dar", NM, "mouse"), ("Ubhu^", AV, "standing"),
    # e / E
    ("ek", AI, "one"), ("ekalu^", AV, "alone"),
    ("e", PR, "he, she, that"), ("etale", ADV, "so, therefore"),
    ("elachI", NF, "cardamom"), ("Eshvarya", NN, "splendour"),
    ("ETihAsik", AG, "historic"), ("evu^", AV, "such"),
    ("etalu^", AV, "that much"), ("ekaTA", NF, "unity"),
    ("ekavAr", ADV, "once"),
    # o / O
    ("odhavu^", VT, "to cover oneself with"), ("orado", NM, "room"),
    ("oLakh", NF, "acquaintance, identity"), ("oLakhavu^", VT, "to recognise"),
    ("ochhu^", AV, "less"), ("oshIku^", NN, "pillow"),
    ("OSaDh", NN, "medicine"), ("ojAr", NN, "tool"),
    ("ODyogik", AG, "industrial"), ("otalo", NM, "porch"),
    ("ogaNIs", AI, "nineteen"),
    # k / kh / kS
    ("kavi", NM, "poet"), ("kUTaro", NM, "dog"),
    ("kUTaru^", NN, "dog"), ("kamal", NN, "lotus"),
    ("kAl", ADV, "yesterday; tomorrow"), ("kAl", NM, "time; death"),
    ("karavu^", VT, "to do"), ("kAm", NN, "work"),
    ("kAgaL", NM, "paper, letter"), ("kapadu^", NN, "cloth"),
    ("kAraN", NN, "reason"), ("kALu^", AV, "black"),
    ("kAn", NM, "ear"), ("kahevu^", VT, "to say"),
    ("kalam", NF, "pen"), ("ki^maT", NF, "price"),
    ("kUvo", NM, "well"), ("keLu^", NN, "banana"),
    ("kem", ADV, "why, how"), ("koN", PR, "who"),
    ("kyA^", ADV, "where"), ("khAvu^", VT, "to eat"),
    ("kharAb", AG, "bad"), ("khurashI", NF, "chair"),
    ("kheTar", NN, "field"), ("khedUT", NM, "farmer"),
    ("khUb", ADV, "very"), ("khushI", NF, "happiness"),
    ("khAtu^", AV, "sour"), ("khAlI", AG, "empty"),
    ("khissu^", NN, "pocket"), ("kSaN", NF, "moment"),
    ("kSamA", NF, "forgiveness"), ("kAkA", NM, "uncle"),
    ("kAkI", NF, "aunt"), ("kAch", NM, "glass"),
    ("kArIgar", NM, "craftsman"), ("kaDI", ADV, "ever"),
    ("kathaN", AG, "hard"), ("kalAk", NM, "hour"),
    # g / gh / Gn
    ("gAm", NN, "village"), ("gAy", NF, "cow"),
    ("gIT", NN, "song"), ("garam", AG, "hot"),
    ("gamavu^", VI, "to be liked"), ("gaLu^", NN, "throat"),
    ("guru", NM, "teacher, guru"), ("gusso", NM, "anger"),
    ("ghar", NN, "house"), ("ghaNu^", AV, "much"),
    ("ghadiyAL", NN, "clock"), ("ghodo", NM, "horse"),
    ("ghI", NN, "ghee"), ("ghadapaN", NN, "old age"),
    ("gujarATI", AG, "Gujarati"),
    ("GnAn", NN, "knowledge"), ("gAdI", NF, "cart, car"),
    ("gAmadu^", NN, "small village"), ("ghAs", NN, "grass"),
    ("gaNavu^", VT, "to count"), ("gAvu^", VT, "to sing"),
    ("gulAb", NN, "rose"),
    # ch / chh
    ("chA", NF, "tea"), ("chAlavu^", VI, "to walk"),
    ("chAvI", NF, "key"), ("chopadI", NF, "book"),
    ("chor", NM, "thief"), ("chahero", NM, "face"),
    ("chA^Do", NM, "moon"), ("chA^DI", NF, "silver"),
    ("chiTra", NN, "picture"), ("chhokaro", NM, "boy"),
    ("chhokarI", NF, "girl"), ("chhApu^", NN, "newspaper"),
    ("chhodavu^", VT, "to leave"), ("chhaTrI", NF, "umbrella"),
    ("chhellu^", AV, "last"), ("chhA^yo", NM, "shade"),
    ("chAr", AI, "four"), ("chha", AI, "six"),
    ("chokhA", PM, "rice (grains)"), ("chamachI", NF, "spoon"),
    ("chUlo", NM, "stove"),
    # j
    ("jamavu^", VI, "to dine"), ("jANavu^", VT, "to know"),
    ("jaladI", ADV, "quickly"), ("jagyA", NF, "place"),
    ("jamIn", NF, "land"), ("jIvan", NN, "life"),
    ("ja^gal", NN, "forest"), ("jUthu^", AV, "false"),
    ("jUnu^", AV, "old"), ("javu^", VI, "to go"),
    ("jaL", NN, "water"), ("jIbh", NF, "tongue"),
    ("jIT", NF, "victory"), ("jovu^", VT, "to see"),
    ("javAb", NM, "answer"), ("janma", NM, "birth"),
    ("jyAre", ADV, "when"),
    # z
    ("zAd", NN, "tree"), ("zaghado", NM, "quarrel"),
    ("zadap", NF, "speed"), ("zUlo", NM, "swing"),
    ("zarUkho", NM, "balcony"), ("zer", NN, "poison"),
    ("zINu^", AV, "fine, thin"), ("zAkaL", NN, "dew"),
    ("zaraNu^", NN, "stream"), ("za^do", NM, "flag"),
    ("zU^padu^", NN, "hut"), ("zabakavu^", VI, "to flash"),
    ("zAlavu^", VT, "to hold"), ("zatapat", ADV, "quickly"),
    ("zoLI", NF, "bag"),
    # t th (retroflex) / T Th (dental)
    ("topI", NF, "cap"), ("tapAl", NF, "mail"),
    ("tebal", NN, "table"), ("tU^ku^", AV, "short"),
    ("toLu^", NN, "crowd"), ("tha^du^", AV, "cold"),
    ("thekANu^", NN, "address"), ("Tu^", PR, "you (familiar)"),
    ("Tame", PR, "you"), ("TaLAv", NN, "lake"),
    ("TAv", NM, "fever"), ("TArIkh", NF, "date"),
    ("TAro", NM, "star"), ("Tel", NN, "oil"),
    ("TEyAr", AG, "ready"), ("ThAk", NM, "fatigue"),
    ("ThAkavu^", VI, "to get tired"), ("Thavu^", VI, "to become"),
    ("Thodu^", AV, "a little"), ("ThALI", NF, "plate"),
    ("TaDDan", ADV, "completely"), ("Taras", NF, "thirst"),
    ("TaraT", ADV, "at once"), ("TAkAT", NF, "strength"),
    ("TyA^", ADV, "there"),
    # d dh (retroflex) / D Dh (dental)
    ("dar", NM, "fear"), ("dAbu^", AV, "left"),
    ("du^gar", NM, "hill"), ("dabbo", NM, "box"),
    ("dhol", NM, "drum"), ("dhagalo", NM, "heap"),
    ("DA^T", NM, "tooth"), ("DaravAjo", NM, "door"),
    ("Dariyo", NM, "sea"), ("DardI", NM, "patient"),
    ("DavA", NF, "medicine"), ("DIkaro", NM, "son"),
    ("DIkarI", NF, "daughter"), ("Divas", NM, "day"),
    ("DUDh", NN, "milk"), ("DukAn", NF, "shop"),
    ("Du:kh", NN, "sorrow"), ("Desh", NM, "country"),
    ("Dev", NM, "god"), ("DosT", NM, "friend"),
    ("Dhan", NN, "wealth"), ("Dharma", NM, "religion"),
    ("DhIme", ADV, "slowly"), ("Dhovu^", VT, "to wash"),
    ("DhyAn", NN, "attention"), ("DhUL", NF, "dust"),
    ("Das", AI, "ten"), ("Dodavu^", VI, "to run"),
    # n
    ("naDI", NF, "river"), ("nAk", NN, "nose"),
    ("nAm", NN, "name"), ("nAnu^", AV, "small"),
    ("navu^", AV, "new"), ("nokar", NM, "servant"),
    ("nishAL", NF, "school"), ("nIche", PP, "below"),
    ("nakkI", AG, "certain"), ("nav", AI, "nine"),
    ("nasIb", NN, "fate"), ("nirNay", NM, "decision"),
    ("nokarI", NF, "job"), ("nahI^", ADV, "not"),
    ("nAkhavu^", VT, "to throw, to put"), ("nAhavu^", VI, "to bathe"),
    # p
    ("piTA", NM, "father"), ("pANI", NN, "water"),
    ("pag", NM, "foot"), ("pEsA", PM, "money"),
    ("paThThar", NM, "stone"), ("pavan", NM, "wind"),
    ("pahAd", NM, "mountain"), ("pusTak", NN, "book"),
    ("pakSI", NN, "bird"), ("paN", ADV, "also; but"),
    ("pAse", PP, "near"), ("pAchhaL", PP, "behind"),
    ("pIvu^", VT, "to drink"), ("pUchhavu^", VT, "to ask"),
    ("pUr", NN, "flood"), ("prem", NM, "love"),
    ("pravAs", NM, "journey"), ("prashna", NM, "question"),
    ("pAnu^", NN, "page"), ("pILu^", AV, "yellow"),
    ("pahelA^", ADV, "before"), ("pA^ch", AI, "five"),
    ("pachhI", ADV, "afterwards"), ("padavu^", VI, "to fall"),
    # f
    ("faL", NN, "fruit"), ("fUl", NN, "flower"),
    ("farI", ADV, "again"), ("faravu^", VI, "to roam"),
    ("fAyaDo", NM, "benefit"), ("fIN", NN, "foam"),
    ("farak", NM, "difference"), ("fakIr", NM, "mendicant"),
    ("fAdavu^", VT, "to tear"), ("foI", NF, "father's sister"),
    ("fe^kavu^", VT, "to throw"),
    # b / bh
    ("bhUru^", AV, "blue"), ("bhAI", NM, "brother"),
    ("bahen", NF, "sister"), ("bALak", NN, "child"),
    ("bArI", NF, "window"), ("baraf", NM, "ice"),
    ("bagIcho", NM, "garden"), ("bakaru^", NN, "goat"),
    ("bapor", NF, "noon"), ("bolavu^", VT, "to speak"),
    ("besavu^", VI, "to sit"), ("be", AI, "two"),
    ("baDhu^", AV, "all"), ("bahAr", ADV, "outside"),
    ("bIk", NF, "fear"), ("bImAr", AG, "ill"),
    ("bhUkh", NF, "hunger"), ("bhASA", NF, "language"),
    ("bhaNavu^", VT, "to study"), ("bhAT", NM, "cooked rice"),
    ("bhInu^", AV, "wet"), ("bhUl", NF, "mistake"),
    ("bhagavAn", NM, "God"), ("bhoLu^", AV, "innocent"),
    # m
    ("mA", NF, "mother"), ("mAtA", NF, "mother"),
    ("miTra", NM, "friend"), ("motu^", AV, "big"),
    ("mAThu^", NN, "head"), ("mANas", NM, "person"),
    ("mahenaT", NF, "effort"), ("mIthu^", AV, "sweet"),
    ("mIthu^", NN, "salt"), ("mAte", PP, "for"),
    ("makAn", NN, "building, house"), ("mahino", NM, "month"),
    ("marachu^", NN, "chilli"), ("maLavu^", VI, "to meet"),
    ("mAravu^", VT, "to hit"), ("mUkavu^", VT, "to put"),
    ("mor", NM, "peacock"), ("megh", NM, "cloud, rain"),
    ("mIN", NN, "wax"), ("mAkhaN", NN, "butter"),
    ("mane", PR, "me"), ("ma^Dir", NN, "temple"),
    ("mAchhalI", NF, "fish"),
    # y
    ("yAD", NF, "memory"), ("yuvAn", NM, "young man"),
    ("yATrA", NF, "pilgrimage"), ("yogya", AG, "proper"),
    ("yuDDha", NN, "war"), ("yojanA", NF, "plan"),
    ("ya^Tra", NN, "machine"), ("yash", NM, "glory"),
    ("yuvaTI", NF, "young woman"),
    # r / R
    ("rAjA", NM, "king"), ("Rtu", NF, "season"),
    ("RSi", NM, "sage"), ("RN", NN, "debt"),
    ("rAT", NF, "night"), ("ramavu^", VI, "to play"),
    ("ramakadu^", NN, "toy"), ("rasTo", NM, "road"),
    ("rasoI", NF, "cooking, kitchen"), ("rahevu^", VI, "to stay, to live"),
    ("ra^g", NM, "colour"), ("rotalI", NF, "flat bread"),
    ("roj", ADV, "daily"), ("rovu^", VI, "to cry"),
    ("rUpiyo", NM, "rupee"), ("rUpALu^", AV, "beautiful"),
    ("rANI", NF, "queen"), ("reTI", NF, "sand"),
    # l
    ("lakhavu^", VT, "to write"), ("lagna", NN, "marriage"),
    ("lAl", AG, "red"), ("lA^bu^", AV, "long"),
    ("lAkadu^", NN, "wood"), ("loko", PM, "people"),
    ("lohI", NN, "blood"), ("lIlu^", AV, "green"),
    ("lAvavu^", VT, "to bring"), ("levu^", VT, "to take"),
    ("lI^bu", NN, "lemon"), ("lUgadu^", NN, "cloth"),
    ("lAgavu^", VI, "to seem, to feel"), ("lot", NM, "flour"),
    # v
    ("vAT", NF, "talk, matter"), ("varasAD", NM, "rain"),
    ("vADaL", NN, "cloud"), ("vAgh", NM, "tiger"),
    ("vA^chavu^", VT, "to read"), ("vaDhu", ADV, "more"),
    ("vahelu^", AV, "early"), ("vaLI", ADV, "moreover"),
    ("vakhaT", NM, "time, occasion"), ("vepAr", NM, "trade"),
    ("vepArI", NM, "merchant"), ("viDyArThI", NM, "student"),
    ("vimAn", NN, "aeroplane"), ("vRkSa", NN, "tree"),
    ("vAsaN", NN, "vessel"), ("vaDhAre", ADV, "more"),
    ("vichAr", NM, "thought"), ("vIjaLI", NF, "lightning, electricity"),
    # s / sh / S
    ("sITA", NF, "Sita"), ("shloka", NM, "verse"),
    ("shALA", NF, "school"), ("shaher", NN, "city"),
    ("shIkhavu^", VT, "to learn"), ("shu^", PR, "what"),
    ("shAk", NN, "vegetable"), ("shabDa", NM, "word"),
    ("shiyALo", NM, "winter"), ("sharIr", NN, "body"),
    ("shA^Ti", NF, "peace"), ("Sadaya^Tra", NN, "conspiracy"),
    ("sAp", NM, "snake"), ("sAru^", AV, "good"),
    ("sAthe", PP, "with"), ("sA^j", NF, "evening"),
    ("savAr", NF, "morning"), ("sapanu^", NN, "dream"),
    ("samay", NM, "time"), ("samAchAr", PM, "news"),
    ("sUraj", NM, "sun"), ("sUvu^", VI, "to sleep"),
    ("sA^bhaLavu^", VT, "to hear"), ("sonu^", NN, "gold"),
    ("safeD", AG, "white"), ("sahelu^", AV, "easy"),
    ("sAT", AI, "seven"), ("so", AI, "hundred"),
    ("shikSak", NM, "teacher"), ("samuDra", NM, "ocean"),
    # h
    ("hu^", PR, "I"), ("hATh", NM, "hand"),
    ("hasavu^", VI, "to laugh"), ("havA", NF, "air"),
    ("have", ADV, "now"), ("ha^meshA", ADV, "always"),
    ("hAThI", NM, "elephant"), ("hodI", NF, "boat"),
    ("hisAb", NM, "account"), ("hIro", NM, "diamond"),
    ("hRDay", NN, "heart"), ("hi^maT", NF, "courage"),
    ("haLavu^", AV, "light (in weight)"), ("hAr", NF, "defeat"),
    ("hAr", NM, "necklace"), ("hajAr", AI, "thousand"),
    ("haju", ADV, "still, yet"),
]

PAGE_HEADER = "key".ljust(20) + "spelling".ljust(20) + "gujarati".ljust(20) + "code".ljust(6)

# Part-of-speech table: (position, character, English name).
FORMATS = [
    (1, "m", "noun m."), (1, "f", "noun f."), (1, "n", "noun n."),
    (1, "M", "noun m.pl."), (1, "F", "noun f.pl."), (1, "N", "noun n.pl."),
    (2, "m", "adj.var.m."), (2, "f", "adj.var.f."), (2, "n", "adj.var.n."),
    (2, "g", "adj. inv."), (2, "i", "adj. other"),
    (3, "t", "verb tr."), (3, "i", "verb intr."),
    (4, "z", "postpos."), (4, "a", "adverb"),
    (5, "s", "pronoun"),
]

# Help text: (section letter, display lines). "" is an empty display line.
HELP = [
    ("A", [
        "Quorle checks the spelling of one Gujarati word typed in roman letters.",
        "Type the word in the box and press Enter. Capitals and the signs ^ and :",
        "stand for particular Gujarati letters; see Help for the charts.",
        "Each result shows the correct spelling, the word in Gujarati script and",
        "its part of speech. Click an entry to copy it.",
        "Green, Exact spelling: the word is in the dictionary as typed.",
        "Red, Default spelling: the word was not found and holds a letter whose",
        "spelling is uncertain (i/I, u/U, R/ru, S/sh, Gn/gn); the spelling shown",
        "is a default. Yellow, Fine as it is: the word was not found, but nothing",
        "in it is uncertain.",
    ]),
    ("B", [
        # Short lines: the topic buttons stand to the right of this heading.
        "Quorle help",
        "Choose a topic:",
    ]),
    ("C", [
        "Checking a word",
        "Type one Gujarati word in the roman scheme into the entry box and press",
        "Enter. Quorle turns the spelling into a lookup key in which letters that",
        "are easily confused fall together: i and I, u and U, R and ru, S and sh,",
        "Gn and gn. It then lists every dictionary entry with that key.",
        "",
        "The results",
        "Each row gives the correct roman spelling, the word in Gujarati script",
        "and its part of speech. A word with several meanings or uses may fill",
        "several rows. The colour tells how the word was found: green for an exact",
        "match, red when it was not found and the spelling shown is only a",
        "default, and yellow when it was not found but needs no change.",
        "",
        "Copying",
        "Click any entry in the results to copy it to the clipboard, ready to",
        "paste into another program.",
        "",
        "The Test menu",
        "The Test menu holds two tools for those who maintain the dictionary.",
        "Count lines reports how many lines each dictionary page file holds.",
        "Display words lists the records of a page file so that they can be",
        "checked by eye.",
    ]),
    ("D", [
        "Vowels: a A i I u U R e E o O stand for the Gujarati vowels and signs.",
        "Write ^ after a vowel for the anusvara and : for the visarga (Du:kh).",
        "Small t th d dh are the retroflex letters; capital T Th D Dh are dental.",
        "N is the retroflex nasal, S the retroflex sibilant, L the retroflex l,",
        "and Gn stands for the conjunct jna. Other consonants follow the charts.",
        "In lookup i and I, u and U, R and ru, S and sh, Gn and gn fall together,",
        "so a word is found even when these letters are mixed up.",
    ]),
    ("H", [
        "We hope Quorle helps you write Gujarati with confidence.",
        "Missing words can be added to the dictionary's page files.",
    ]),
]
HELP_END = "Z-   end of help text"
SPLIT_AT = 60   # display lines longer than this are split over two file lines


def write_lines(name, lines):
    with open(os.path.join(DATA, name), "wb") as f:
        for line in lines:
            f.write(line.encode("ascii") + CRLF)


def help_lines():
    out = ["Quorle help text"]
    for letter, display in HELP:
        for text in display:
            if not text:
                out.append(letter + "-")
                continue
            if len(text) > SPLIT_AT:
                cut = text.rfind(" ", 0, SPLIT_AT) + 1   # keep the blank
                out.append(letter + " " + "   " + text[:cut])
                text = text[cut:]
            out.append(letter + "-" + "   " + text)
    out.append(HELP_END)
    return out


def generate():
    os.makedirs(DATA, exist_ok=True)
    pages = {p: [] for p in PAGES}
    for spelling, code, _meaning in WORDS:
        key = makekey(spelling)
        pages[key[0].lower()].append((key, spelling, code))
    for p in PAGES:
        recs = sorted(pages[p])
        lines = [PAGE_HEADER]
        for key, spelling, code in recs:
            lines.append(key.ljust(20) + spelling.ljust(20) + " " * 20 + code)
        write_lines("pg%s.txt" % p, lines)
    write_lines("key.txt", [pat.ljust(9) + rep for pat, rep in RULES] + ["~"])
    fmt = ["Quorle part-of-speech codes", "pos name      code"]
    fmt += ["%d   %-10s%-7s" % (pos, name, ch) for pos, ch, name in FORMATS]
    write_lines("wordformat.txt", fmt)
    write_lines("longtext.txt", help_lines())


def check():
    errors = []
    total = 0
    counts = {}
    names = ["pg%s.txt" % p for p in PAGES] + ["key.txt", "wordformat.txt", "longtext.txt"]
    for name in names:
        raw = open(os.path.join(DATA, name), "rb").read()
        if not raw.endswith(CRLF) or raw.count(b"\n") != raw.count(CRLF) \
                or raw.replace(CRLF, b"").count(b"\r"):
            errors.append("%s: line ends are not all CR LF" % name)
        if any(b > 127 for b in raw):
            errors.append("%s: not ASCII" % name)
    for p in PAGES:
        name = "pg%s.txt" % p
        lines = open(os.path.join(DATA, name), "rb").read().decode("ascii").split("\r\n")[:-1]
        keys = []
        for n, line in enumerate(lines[1:], 2):
            if len(line) != 66:
                errors.append("%s:%d: length %d" % (name, n, len(line)))
            key, spelling = line[:20].rstrip(), line[20:40].rstrip()
            code, guj = line[60:66], line[40:60]
            if key != makekey(spelling):
                errors.append("%s:%d: key %r != makekey(%r)" % (name, n, key, spelling))
            if key[0].lower() != p:
                errors.append("%s:%d: key %r on wrong page" % (name, n, key))
            if guj.strip() or len(code) != 6 or code[5] != "-":
                errors.append("%s:%d: bad columns" % (name, n))
            keys.append(line[:20])
        if lines[0][:20] in keys:
            errors.append("%s: header equals a key" % name)
        if keys != sorted(keys):
            errors.append("%s: not sorted" % name)
        counts[p] = len(keys)
        total += len(keys)
        if len(keys) < 3:
            errors.append("%s: only %d records" % (name, len(keys)))
    for line in open(os.path.join(DATA, "longtext.txt"), "rb").read().decode().split("\r\n")[1:-1]:
        if line[1] not in "- " or (len(line) > 2 and line[2:5] != "   "):
            errors.append("longtext.txt: bad line %r" % line)
    if total < 320:
        errors.append("only %d records" % total)
    print(" ".join("%s:%d" % (p, counts[p]) for p in PAGES), "total:", total)
    for e in errors:
        print("ERROR", e)
    return not errors


if __name__ == "__main__":
    generate()
    sys.exit(0 if check() else 1)
