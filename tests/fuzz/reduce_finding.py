#!/usr/bin/env python3
"""Shrinks a design that the fuzz target reports as a finding, by JSON
structure: drops array elements and object members (and shortens texts)
while the target still stops at the same place.

    tests/fuzz/reduce_finding.py TARGET INPUT OUTPUT PLACE

PLACE is a text of the finding's place (file, line or condition), passed to
the target as PANELWORKS_FUZZ_ONLY. libFuzzer's -minimize_crash works on bytes
and leaves large designs large; this keeps the document valid JSON."""
import json
import os
import subprocess
import sys
import tempfile


def still_fails(target, place, doc):
    with tempfile.NamedTemporaryFile('w', suffix='.json', delete=False) as f:
        json.dump(doc, f, indent=1)
        path = f.name
    try:
        env = dict(os.environ, PANELWORKS_FUZZ_ONLY=place)
        run = subprocess.run([target, path], env=env, capture_output=True, text=True)
        return 'FINDING' in run.stderr or 'ERROR: AddressSanitizer' in run.stderr or \
            'runtime error' in run.stderr
    finally:
        os.unlink(path)


def reduce(target, place, doc):
    changed = True
    while changed:
        changed = False
        # Every container in the document, outermost first, with its path.
        stack = [(doc, ())]
        while stack:
            node, path = stack.pop()
            if isinstance(node, dict):
                for key in list(node.keys()):
                    value = node.pop(key)
                    if still_fails(target, place, doc):
                        changed = True
                        continue
                    node[key] = value
                for key, value in node.items():
                    if isinstance(value, (dict, list)):
                        stack.append((value, path + (key,)))
            elif isinstance(node, list):
                index = len(node) - 1
                while index >= 0:
                    value = node.pop(index)
                    if still_fails(target, place, doc):
                        changed = True
                    else:
                        node.insert(index, value)
                    index -= 1
                for value in node:
                    if isinstance(value, (dict, list)):
                        stack.append((value, path))
    return doc


def main():
    target, source, output, place = sys.argv[1:5]
    doc = json.load(open(source, encoding='utf-8'))
    if not still_fails(target, place, doc):
        sys.exit('reduce_finding.py: the input does not stop at "%s"' % place)
    doc = reduce(target, place, doc)
    with open(output, 'w', encoding='utf-8') as out:
        json.dump(doc, out, indent=1)
        out.write('\n')


if __name__ == '__main__':
    main()
