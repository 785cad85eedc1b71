"""Joins the files of assets/texts/, one a language, into the language table.

A line is `KEY = text`, or a comment after `#`. Double quotes around a text keep the blanks at its ends.
"""

import re

from table import ContentError

LANGUAGES = ("en", "ja", "ru", "de", "fr", "pt", "es", "ko", "it", "pl", "nl", "cn", "zh")
ENTRY = re.compile(r'(\w+) = (?:"([^|]+)"|([^|]+))')
PLACEHOLDER_OR_TAG = re.compile(r"\{[^}]*\}?|\}|<[^>]*>?")


def markup(text):
    """The placeholders and colour tags of a text, which every translation must keep."""
    return sorted(PLACEHOLDER_OR_TAG.findall(text))


def read(path):
    texts = {}
    for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        entry = ENTRY.fullmatch(line.strip())
        if not entry:
            raise ContentError(f'{path}:{number}: expected "KEY = text", with no "|" in the text')
        if entry[1] in texts:
            raise ContentError(f"{path}:{number}: {entry[1]} is there twice")
        texts[entry[1]] = entry[2] or entry[3]
    return texts


def read_translation(path, english):
    texts = read(path)
    faults = [f"{key} is missing" for key in english if key not in texts]
    for key, text in texts.items():
        if key not in english:
            faults.append(f"{key} has no English text")
        elif markup(text) != markup(english[key]):
            faults.append(f"{key} has {markup(text)} where English has {markup(english[key])}")
    if faults:
        raise ContentError("\n".join(f"{path}: {fault}" for fault in faults))
    return texts


def rows(folder):
    english = read(folder / "en.txt")
    columns = {language: read_translation(folder / f"{language}.txt", english) for language in LANGUAGES}
    return [{"id": key, "des": ""} | {language: texts[key] for language, texts in columns.items()} for key in english]
