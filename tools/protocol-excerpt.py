#!/usr/bin/env python3
"""The annotated excerpts of docs/protocol.md, cut from protocols of real runs.

Each excerpt in the document is a marker line followed by a "text" block:

    <!-- excerpt run="install" from="^List of Jobs:" to="^$" max="12" -->
    ```text
    ...lines of the protocol...
    ```

run names the protocol the lines come from, from and to are regular
expressions of the first and the last line (the last run in the protocol,
searched from its start line), max cuts a long block with "[...]", and
machine marks lines that differ from machine to machine (only the part
before the first ":" is compared).

    protocol-excerpt.py write DOCUMENT RUN=PROTOCOL...   replaces the blocks
    protocol-excerpt.py check DOCUMENT RUN=PROTOCOL...   fails when a block is
        no longer what the protocol says, apart from numbers, dates and the
        user's name
"""
import re
import sys

MARKER = re.compile(r'^<!-- excerpt (.*) -->$')
ATTRIBUTE = re.compile(r'(\w+)(?:="((?:[^"\\]|\\.)*)")?')
ELISION = '[...]'


def last_run(path):
    with open(path, encoding='utf-8', errors='replace') as file:
        lines = [line.rstrip('\r\n').lstrip('\ufeff') for line in file]
    starts = [i for i, line in enumerate(lines) if 'Start installer 32bit [' in line]
    if not starts:
        sys.exit(f'{path}: no run in the protocol')
    return lines[starts[-1]:]


def attributes(text):
    return {name: value.replace('\\"', '"') if value is not None else '' for name, value in ATTRIBUTE.findall(text)}


def cut(run_lines, wanted, where):
    first = next((i for i, line in enumerate(run_lines) if re.search(wanted['from'], line)), None)
    if first is None:
        sys.exit(f'{where}: no line matches from="{wanted["from"]}"')
    last = next((i for i in range(first, len(run_lines)) if re.search(wanted['to'], run_lines[i])), None)
    if last is None:
        sys.exit(f'{where}: no line after the first matches to="{wanted["to"]}"')
    lines = run_lines[first:last + 1]
    limit = int(wanted.get('max', 0))
    if limit and len(lines) > limit:
        lines = lines[:limit] + [ELISION]
    return lines


def blocks(document_lines):
    """(marker index, attributes, first line of the block, index after the block) of each excerpt."""
    for i, line in enumerate(document_lines):
        match = MARKER.match(line)
        if not match:
            continue
        if i + 1 >= len(document_lines) or document_lines[i + 1] != '```text':
            sys.exit(f'line {i + 1}: an excerpt marker must be followed by a ```text block')
        end = next((j for j in range(i + 2, len(document_lines)) if document_lines[j] == '```'), None)
        if end is None:
            sys.exit(f'line {i + 1}: the excerpt block does not end')
        yield i, attributes(match.group(1)), i + 2, end


def masked(line, machine):
    if machine and ':' in line:
        return line.split(':', 1)[0]
    line = re.sub(r'users\\[^\\"]+', r'users\\USER', line)
    # A run identifier may have no decimal digit.
    line = re.sub(r'\[[0-9a-f]+\]', '[#]', line)
    line = re.sub(r'\b(Monday|Tuesday|Wednesday|Thursday|Friday|Saturday|Sunday)\b', 'DAY', line)
    line = re.sub(r'\b(Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec)\b', 'MON', line)
    return re.sub(r'[0-9a-fA-F]*[0-9][0-9a-fA-F]*', '#', line)


def main(argv):
    if len(argv) < 4 or argv[1] not in ('write', 'check'):
        sys.exit(__doc__)
    mode, document = argv[1], argv[2]
    runs = {}
    for given in argv[3:]:
        name, _, path = given.partition('=')
        runs[name] = last_run(path)
    with open(document, encoding='utf-8') as file:
        lines = file.read().split('\n')

    output, position, differences = [], 0, []
    for marker, wanted, first, end in blocks(lines):
        output += lines[position:first]
        position = end
        name = wanted.get('run', '')
        where = f'{document}:{marker + 1}'
        if name not in runs:
            if mode == 'write':
                sys.exit(f'{where}: no protocol given for run "{name}"')
            output += lines[first:end]
            continue
        excerpt = cut(runs[name], wanted, where)
        output += excerpt
        machine = 'machine' in wanted
        shown = [masked(line, machine) for line in lines[first:end]]
        now = [masked(line, machine) for line in excerpt]
        if shown != now:
            differences.append(f'{where}: the excerpt is now\n  ' + '\n  '.join(excerpt) +
                               '\nthe document shows\n  ' + '\n  '.join(lines[first:end]))
    output += lines[position:]

    if mode == 'check':
        if differences:
            print('\n\n'.join(differences), file=sys.stderr)
            return 1
        return 0
    with open(document, 'w', encoding='utf-8') as file:
        file.write('\n'.join(output))
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv))
