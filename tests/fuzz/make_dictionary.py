#!/usr/bin/env python3
"""Writes design.dict, the fuzzer's dictionary of the design format: the member
names of docs/design-format.md as JSON keys, the texts it names as values, the
atom kinds of host/cdb_atom_kinds.def and the boundary numbers of the integer
ranges. Run it again when the format gains members."""
import os
import re

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))


def quoted(text):
    return '"' + text.replace('\\', '\\\\').replace('"', '\\"') + '"'


def main():
    doc = open(os.path.join(ROOT, 'docs', 'design-format.md'), encoding='utf-8').read()
    kinds_def = open(os.path.join(ROOT, 'host', 'cdb_atom_kinds.def'), encoding='utf-8').read()
    names = set()
    for name in re.findall(r'`([A-Za-z_][A-Za-z0-9_.<>]*)`', doc):
        if name.endswith(('.json', '.pin')) or name.isupper() or '_get_' in name:
            continue
        if name in ('pwreport', 'DESIGN_BUILDER'):
            continue
        if re.match(r'^(compilation|device|services|routing)\.', name):
            names.update(name.split('.'))  # a path of members
            continue
        names.add(re.sub(r'<[a-z]+>', '', name))  # "atom_stats.<statistic>" -> "atom_stats."
    names.update(re.findall(r'"([A-Za-z_][A-Za-z0-9_.]*)"\s*:', doc))
    names -= {'true', 'false', 'null'}
    values = set(re.findall(r'"([A-Za-z][A-Za-z0-9_ ./|*-]{0,30})"(?!\s*:)', doc))
    kinds = re.findall(r'CDB_ATOM_KIND\((\w+)\)', kinds_def)

    lines = ['# The design format for the fuzzer: member names (as JSON keys), the texts',
             '# the loader knows as values, the atom kinds and the boundary numbers.',
             '# Written by make_dictionary.py from docs/design-format.md and',
             '# host/cdb_atom_kinds.def.']
    lines += [quoted('"%s":' % name) for name in sorted(names)]
    lines += [quoted('"%s"' % value) for value in sorted(values)]
    lines += [quoted('"%s"' % kind) for kind in sorted(kinds)]
    numbers = ['2147483647', '4294967295', '-1', '100000000', '-2147483648', '2147483648',
               '4294967296', '9223372036854775807', '-9223372036854775808', '0', '255',
               '4096', '65535', '65536', '16777216']
    lines += [quoted(number) for number in numbers]
    lines += [quoted(token) for token in ['true', 'false', 'null', '{}', '[]', '[[', ']]',
                                          '1e3', '1.5', '\\u0000']]
    with open(os.path.join(HERE, 'design.dict'), 'w', encoding='utf-8') as out:
        out.write('\n'.join(lines) + '\n')


if __name__ == '__main__':
    main()
