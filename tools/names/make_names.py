#!/usr/bin/env python3
"""Writes the seventeen name files data/<pool>-name.ini and data/<pool>-surname.ini.

The names come from the name lists of two data packages, both under the MIT (Expat) licence:
  - @faker-js/faker from the npm registry (its locale person lists), dumped by dump_faker.mjs;
  - Debian's python3-fake-factory (Faker 0.9.3), read as source text for its romanized chinese
    and japanese names and a few more surname lists.
Every file holds exactly the number of names the game reads, sections "[1]".."[count]" with the
single key "N", 8-bit Latin-1 with CR LF line ends. Names are male first names or male/common
surnames, at most 20 characters, written only with letters the game's small font shows (ASCII
letters, blank, ' and -, and ü ö ä Ü Ö Ä ñ); other letters are transliterated, names that still
do not fit are left out, and no name appears twice in one file. The choice among the candidates
is a fixed-seed shuffle, so a rerun with the same packages gives the same files.

Usage: make_names.py FAKER_JSON FAKE_FACTORY_PERSON_DIR OUTPUT_DIR
  FAKER_JSON               output of dump_faker.mjs
  FAKE_FACTORY_PERSON_DIR  .../dist-packages/faker/providers/person of python3-fake-factory
"""
import ast
import json
import os
import random
import re
import sys
import unicodedata

# pool file stem, names or surnames, count, sources ("js:<locale>" or "py:<locale>:<attribute>")
FILES = [
    ("chinese-name", "first", 19, ["chinese"]),
    ("east-name", "first", 62, ["js:pl", "js:cs_CZ", "js:sk", "js:hr", "js:hu", "js:ro", "js:sr_RS_latin",
                                "js:ru", "js:uk", "py:bg_BG:first_names_male"]),
    ("east-surname", "last", 87, ["js:pl", "js:cs_CZ", "js:sk", "js:hr", "js:hu", "js:ro", "js:sr_RS_latin",
                                  "js:ru", "js:uk", "py:bg_BG:last_names_male"]),
    ("english-name", "first", 19, ["py:en_GB:first_names_male"]),
    # The english pool also names the players of every country without a pool of its own.
    ("english-surname", "last", 3589, [
        "js:en", "js:en_AU", "js:en_ZA", "js:en_GH", "js:en_NG", "js:en_IN", "js:af_ZA", "js:da", "js:sv",
        "js:nb_NO", "js:fi", "js:tr", "js:lv", "js:el", "js:id_ID", "js:vi", "js:yo_NG", "js:zu_ZA",
        "js:uz_UZ_latin", "js:ku_kmr_latin", "js:az", "py:et_EE:last_names_est", "py:lt_LT:last_names",
        "py:lv_LV:last_names", "py:no_NO:last_names", "py:dk_DK:last_names", "py:en_TH:last_names",
        "py:tw_GH:last_names_male", "py:hi_IN:last_names", "py:id_ID:last_names_male",
        "py:el_GR:last_names_male", "py:tr_TR:last_names", "py:ka_GE:last_names"]),
    ("french-name", "first", 19, ["py:fr_FR:first_names_male"]),
    ("french-surname", "last", 509, ["js:fr", "py:fr_FR:last_names", "js:fr_CH", "js:fr_SN"]),
    ("german-name", "first", 19, ["py:de_DE:first_names_male"]),
    ("german-surname", "last", 462, ["js:de", "py:de_DE:last_names"]),
    ("holland-name", "first", 42, ["py:nl_NL:first_names_male", "js:nl"]),
    ("holland-surname", "last", 59, ["js:nl", "py:nl_NL:last_names"]),
    ("italian-name", "first", 169, ["js:it"]),
    ("italian-surname", "last", 249, ["js:it", "py:it_IT:last_names"]),
    ("japanese-name", "first", 19, ["py:ja_JP:first_romanized_names_male"]),
    ("japanese-surname", "last", 29, ["py:ja_JP:last_romanized_names"]),
    ("spanish-name", "first", 19, ["py:es_ES:first_names_male"]),
    ("spanish-surname", "last", 637, ["js:es", "py:es_ES:last_names", "js:es_MX"]),
]

# Chinese players carry no surname, so their one name is a whole romanized name.
CHINESE_GIVEN = ["Chao", "Gang", "Jie", "Jun", "Lei", "Ming", "Ping", "Qiang", "Tao", "Wei", "Yong"]
CHINESE_FAMILY = ["Li", "Wang", "Zhang", "Liu", "Chen", "Yang", "Zhao", "Huang", "Zhou", "Wu", "Xu",
                  "Sun", "Hu", "Zhu", "Gao", "Lin", "He", "Guo", "Ma"]

KEPT = set("üöäÜÖÄñ")
ALLOWED = set("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ '-") | KEPT
SPECIAL = {"ß": "ss", "ł": "l", "Ł": "L", "ø": "o", "Ø": "O", "æ": "ae", "Æ": "Ae", "œ": "oe", "Œ": "Oe",
           "đ": "d", "Đ": "D", "ı": "i", "İ": "I", "ð": "d", "þ": "th", "ő": "ö", "Ő": "Ö", "ű": "ü",
           "Ű": "Ü", "’": "'", "ʻ": "'", "ʼ": "'", "`": "'", "ə": "e", "Ə": "E", "ŋ": "ng"}
CYRILLIC = dict(zip("абвгдезийклмнопрстуфхцчшщъыьэюяёєіїґ",
                    ["a", "b", "v", "g", "d", "e", "z", "i", "y", "k", "l", "m", "n", "o", "p", "r", "s",
                     "t", "u", "f", "kh", "ts", "ch", "sh", "shch", "", "y", "", "e", "yu", "ya", "yo",
                     "ye", "i", "yi", "g"]))
CYRILLIC["ж"] = "zh"
GREEK = dict(zip("αβγδεζηθικλμνξοπρσςτυφχψω",
                 ["a", "v", "g", "d", "e", "z", "i", "th", "i", "k", "l", "m", "n", "x", "o", "p", "r",
                  "s", "s", "t", "y", "f", "ch", "ps", "o"]))
GEORGIAN = dict(zip("აბგდევზთიკლმნოპჟრსტუფქღყშჩცძწჭხჯჰ",
                    ["a", "b", "g", "d", "e", "v", "z", "t", "i", "k", "l", "m", "n", "o", "p", "zh",
                     "r", "s", "t", "u", "p", "k", "gh", "q", "sh", "ch", "ts", "dz", "ts", "ch", "kh",
                     "j", "h"]))


def transliterate(name):
    name = unicodedata.normalize("NFC", name.strip())
    for greek, latin in (("ου", "ou"), ("Ου", "Ou"), ("ΟΥ", "OU"), ("γγ", "ng")):
        name = name.replace(greek, latin)
    out = []
    for ch in name:
        low = ch.lower() if len(ch.lower()) == 1 else ch
        if ch.isascii() or ch in KEPT:
            out.append(ch)
        elif ch in SPECIAL:
            out.append(SPECIAL[ch])
        elif low in CYRILLIC or low in GREEK or low in GEORGIAN:
            latin = CYRILLIC.get(low, GREEK.get(low, GEORGIAN.get(low)))
            out.append(latin.capitalize() if ch != low else latin)
        else:
            plain = "".join(c for c in unicodedata.normalize("NFKD", ch) if not unicodedata.combining(c))
            out.append(unicodedata.normalize("NFC", plain))
    text = re.sub(r"\s+", " ", "".join(out)).strip()
    # Scripts without capitals (Georgian) come out all lower case.
    if text and not any(c.isupper() for c in text):
        text = text.title()
    return text


def acceptable(name):
    if not (0 < len(name) <= 20 and set(name) <= ALLOWED and name[0].isalpha()):
        return False
    # A capital inside a word is two names glued together in the source, unless it is a prefix.
    glued = re.search(r"[a-zäöüñ][A-ZÄÖÜ]", name)
    return not glued or re.match(r"(Mc|Mac|De|Di|Da|La|Le|Van|O')[A-Z]", name) is not None


def python_list(person_dir, locale, attribute, cache={}):
    """A list literal of a python3-fake-factory person provider, read without importing faker."""
    key = (locale, attribute)
    if key not in cache:
        with open(os.path.join(person_dir, locale, "__init__.py"), encoding="utf-8") as f:
            tree = ast.parse(f.read())
        found = []
        for node in ast.walk(tree):
            if isinstance(node, ast.Assign) and any(getattr(t, "id", None) == attribute for t in node.targets):
                try:
                    value = ast.literal_eval(node.value)
                except ValueError:
                    continue
                found = list(value.keys()) if isinstance(value, dict) else list(value)
        if not found:
            raise SystemExit(f"{locale}.{attribute}: no list found in {person_dir}")
        # The source glues a few names together ('NaotoHideki'); split them back.
        cache[key] = [part for n in found for part in re.findall(r"[A-Z][a-z]+|[^A-Z]+", n)] \
            if attribute.endswith("romanized_names_male") else found
    return cache[key]


def source_names(source, kind, faker, person_dir):
    if source == "chinese":
        return [f"{family} {given}" for family in CHINESE_FAMILY for given in CHINESE_GIVEN]
    parts = source.split(":")
    if parts[0] == "js":
        if parts[1] not in faker:
            raise SystemExit(f"@faker-js/faker has no locale {parts[1]}")
        return faker[parts[1]][kind]
    return python_list(person_dir, parts[1], parts[2])


def choose(stem, kind, count, sources, faker, person_dir):
    rng = random.Random(stem)
    lists = []
    for source in sources:
        names = [transliterate(n) for n in source_names(source, kind, faker, person_dir)]
        names = sorted({n for n in names if acceptable(n)})
        rng.shuffle(names)
        lists.append(names)
    chosen, seen = [], set()
    # Take from the sources in turn so each one has its share.
    for i in range(max(len(n) for n in lists)):
        for names in lists:
            if i < len(names) and names[i].casefold() not in seen and len(chosen) < count:
                seen.add(names[i].casefold())
                chosen.append(names[i])
    if len(chosen) < count:
        raise SystemExit(f"{stem}: only {len(chosen)} usable names for {count}")
    return sorted(chosen, key=lambda n: (n.casefold(), n))


def write(path, names):
    lines = "".join(f"[{i}]\r\nN={name}\r\n" for i, name in enumerate(names, start=1))
    with open(path, "wb") as out:
        out.write(lines.encode("latin-1"))


def main():
    if len(sys.argv) != 4:
        raise SystemExit(__doc__)
    with open(sys.argv[1], encoding="utf-8") as f:
        faker = json.load(f)
    person_dir, out_dir = sys.argv[2], sys.argv[3]
    for stem, kind, count, sources in FILES:
        names = choose(stem, kind, count, sources, faker, person_dir)
        write(os.path.join(out_dir, f"{stem}.ini"), names)
        print(f"{stem}.ini: {len(names)} names")


if __name__ == "__main__":
    main()
