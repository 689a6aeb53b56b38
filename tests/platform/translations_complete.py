#!/usr/bin/env python3
"""Checks that a translation holds every text of the sources and nothing else.

    translations_complete.py LUPDATE SOURCES_LIST TS_FILE WORK_FOLDER

Runs lupdate over the sources (SOURCES_LIST: a source path or "-I folder" a line) on a copy
of TS_FILE in WORK_FOLDER, as the update_translations target would but keeping what it would
drop, and fails on any message the copy then marks unfinished, vanished or obsolete. It also
fails on an empty translation and on one that loses or adds a %1 or %n of its source.
"""

import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree

PLACEHOLDER = re.compile(r"%(?:n|L?\d+)")


def text_of(element):
    """The element's text with lupdate's <byte value="xd"/> put back as the character."""
    if element is None:
        return ""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            value = child.get("value")
            parts.append(chr(int(value[1:], 16) if value.startswith("x") else int(value)))
        parts.append(child.tail or "")
    return "".join(parts)


def problems_of(ts_file):
    problems = []
    root = xml.etree.ElementTree.parse(ts_file).getroot()
    for context in root.iter("context"):
        name = context.findtext("name") or ""
        for message in context.iter("message"):
            source = text_of(message.find("source"))
            translation = message.find("translation")
            where = "%s: %r" % (name, source[:70])
            kind = translation.get("type") if translation is not None else "unfinished"
            if kind in ("unfinished", "vanished", "obsolete"):
                problems.append("%s (%s)" % (where, kind))
                continue
            if message.get("numerus") == "yes":
                forms = [text_of(f) for f in translation.iter("numerusform")]
            else:
                forms = [text_of(translation)]
            for form in forms:
                if not form.strip() and source.strip():
                    problems.append("%s (empty translation)" % where)
                elif sorted(set(PLACEHOLDER.findall(form))) != \
                        sorted(set(PLACEHOLDER.findall(source))):
                    problems.append("%s (places %s in the translation %r)" %
                                    (where, sorted(set(PLACEHOLDER.findall(form))), form[:70]))
    return problems


def main():
    if len(sys.argv) != 5:
        print(__doc__)
        return 2
    lupdate, sources, ts_file, work = sys.argv[1:]
    copy = shutil.copy(ts_file, work)
    arguments = []
    with open(sources, encoding="utf-8") as listed:
        for line in listed:
            line = line.strip()
            if line.startswith("-I "):
                arguments += ["-I", line[3:]]
            elif line:
                arguments.append(line)
    result = subprocess.run(
        [lupdate] + arguments + ["-locations", "none", "-tr-function-alias",
                                 "QT_TR_NOOP+=CAPTION", "-ts", copy],
        capture_output=True, text=True, timeout=240)
    if result.returncode != 0:
        print(result.stdout + result.stderr)
        print("translations_complete: lupdate failed")
        return 1
    problems = problems_of(copy)
    for problem in problems:
        print("translations_complete: " + problem)
    if problems:
        print("translations_complete: %d messages of %s need a translator "
              "(cmake --build build --target update_translations, then translate them)"
              % (len(problems), ts_file))
        return 1
    print("translations_complete: every text of the sources has its translation in " + ts_file)
    return 0


if __name__ == "__main__":
    sys.exit(main())
