#!/usr/bin/env python3
"""Fails when a string literal in ui/, app/ or platform/ is neither marked for
translation nor listed in translations/not-translated.txt.

A literal counts as marked when it is an argument of tr(), translate()
(QCoreApplication::translate), QT_TR_NOOP, QT_TRANSLATE_NOOP or their _N_
forms. Literals without a letter (",", "%1 (%2)", "\\r\\n"), those of
#include lines and comments are not looked at.

translations/not-translated.txt lists the literals that are never shown to a
person as they are (object names, settings keys, file names, the game's own
localisation keys, formats), and those of standard error and --help, which
speak English like the command-line tool: one a line, as

    path/of/file.cpp: "literal as written in the source"

Lines starting with "#" and blank lines are comments. Entries no longer in
the sources are reported too, so that the list stays exact.

    --list   prints every unmarked literal in the list's form (to start or
             renew the list; read it before committing).
"""
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
FOLDERS = ("ui", "app", "platform")
LIST = os.path.join(ROOT, "translations", "not-translated.txt")
MARKERS = {"tr", "translate", "QT_TR_NOOP", "QT_TR_N_NOOP", "QT_TRANSLATE_NOOP", "QT_TRANSLATE_N_NOOP",
           "QT_TRANSLATE_NOOP3", "QT_TR_NOOP_UTF8"}

TOKEN = re.compile(r'//[^\n]*|/\*.*?\*/|R"(\w*)\(.*?\)\1"|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'|[()]|[A-Za-z_]\w*',
                   re.S)


def literals(path):
    """(literal, marked) for each string literal of the file, in order."""
    text = open(path, encoding="utf-8").read()
    calls = []  # the name before each open parenthesis
    previous = None
    for m in TOKEN.finditer(text):
        token = m.group(0)
        if token.startswith("//") or token.startswith("/*"):
            continue
        if token == "(":
            calls.append(previous)
        elif token == ")":
            if calls:
                calls.pop()
        elif token.startswith('"') or token.startswith('R"'):
            start = text.rfind("\n", 0, m.start()) + 1
            if not text[start:m.start()].lstrip().startswith("#include"):
                yield token, any(name in MARKERS for name in calls[-1:])
        previous = token
    return


def shown_literal(token):
    return re.search(r"[A-Za-z]", token) is not None


def main():
    listing = "--list" in sys.argv[1:]
    found = set()
    unmarked = []
    for folder in FOLDERS:
        for dirpath, _, files in os.walk(os.path.join(ROOT, folder)):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(dirpath, name)
                relative = os.path.relpath(path, ROOT)
                for token, marked in literals(path):
                    if marked or not shown_literal(token):
                        continue
                    entry = f"{relative}: {token}"
                    if entry not in found:
                        found.add(entry)
                        unmarked.append(entry)
    if listing:
        print("\n".join(unmarked))
        return 0
    allowed = set()
    with open(LIST, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.strip() and not line.startswith("#"):
                allowed.add(line)
    problems = 0
    for entry in unmarked:
        if entry not in allowed:
            print(f"{entry}: not marked for translation (wrap it in tr() or list it in translations/not-translated.txt)")
            problems += 1
    for entry in sorted(allowed - found):
        print(f"{entry}: listed in translations/not-translated.txt but no longer in the sources")
        problems += 1
    if problems:
        print(f"check-unwrapped-strings: {problems} problem(s)", file=sys.stderr)
        return 1
    print(f"check-unwrapped-strings: every literal is marked or listed ({len(allowed)} listed)")
    return 0


if __name__ == "__main__":
    sys.exit(main())
