#!/usr/bin/env python3
"""Writes assets/data/LanguageSheetSerializableSet.json: one row per TextTag value (the row's
languageKey), with the caption in each of the ten display languages.

The tag order is read from game/text_audio/TextTag.h, so a row can never drift from the enum.
Run from anywhere: python3 tools/text/make_tag_sheet.py
"""
import json
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from captions import CAPTIONS  # noqa: E402

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
COLUMNS = ["English", "Chinese", "French", "Spainish", "Portuguese", "German", "Russian",
           "Arabic", "Japanese", "Korean"]


def enum_order():
    text = open(os.path.join(ROOT, "game", "text_audio", "TextTag.h"), encoding="utf-8").read()
    body = text[text.index("enum class TextTag {"):]
    body = body[:body.index("};")]
    return [(name, int(value)) for name, value in re.findall(r"(\w+) = (\d+),", body)]


def placeholders(s):
    return sorted(set(re.findall(r"\{\d\}", s)))


def main():
    tags = enum_order()
    by_name = {entry[0]: entry[1:] for entry in CAPTIONS}
    errors = []
    if len(by_name) != len(CAPTIONS):
        errors.append("a tag is listed twice in captions.py")
    rows = []
    for name, value in tags:
        texts = by_name.get(name)
        if texts is None:
            errors.append(f"{name}: no captions")
            continue
        if len(texts) != len(COLUMNS):
            errors.append(f"{name}: {len(texts)} captions, expected {len(COLUMNS)}")
            continue
        want = 2 if "TwoParameter" in name else (1 if "OneParameter" in name else 0)
        for column, caption in zip(COLUMNS, texts):
            if not caption.strip():
                errors.append(f"{name}/{column}: empty")
            if len(placeholders(caption)) != want:
                errors.append(f"{name}/{column}: expected {want} placeholders in {caption!r}")
        row = {"languageKey": value}
        row.update(zip(COLUMNS, texts))
        rows.append(row)
    extra = set(by_name) - {n for n, _ in tags}
    errors += [f"{n}: not a TextTag" for n in sorted(extra)]
    if errors:
        print("\n".join(errors), file=sys.stderr)
        return 1
    out = os.path.join(ROOT, "assets", "data", "LanguageSheetSerializableSet.json")
    with open(out, "w", encoding="utf-8") as f:
        json.dump({"Languages": rows}, f, ensure_ascii=False, indent=1)
        f.write("\n")
    print(f"wrote {len(rows)} caption rows to {os.path.relpath(out, ROOT)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
