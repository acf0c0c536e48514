#!/usr/bin/env python3
"""Fails when the engine library reaches what it must not.

The engine library (engine/, opponent/, the records the game keeps as it
plays) and the platform's own library are meant to link Qt Core and Gui
only: nothing of Qt Widgets, nothing of the rest of the program. Every
symbol their objects leave undefined is looked up among the objects of the
rest of the program (grisk_core, the platform's widgets) and in Qt Widgets
itself.

A reference into Qt Widgets or into the rest of the program fails, naming
the engine's source file and what it reaches (the link of a program that
takes the engine library alone would fail too, but less plainly).

  check-engine-library.py INSIDE_OBJECTS OUTSIDE_OBJECTS QT_WIDGETS_LIBRARY

INSIDE_OBJECTS and OUTSIDE_OBJECTS are files naming one object file a line.
"""
import re
import subprocess
import sys


def objects(list_file):
    with open(list_file) as f:
        return [line.strip() for line in f if line.strip()]


def parse(lines, defined, undefined):
    for parts in lines:
        if len(parts) == 2 and parts[0] == 'U':
            undefined.add(parts[1])
        elif len(parts) == 3 and parts[1] in 'TDBRVWu':
            defined.add(parts[2])


def symbols_by_object(paths):
    """{object: (defined, undefined)} of the global symbols of many objects, by one nm."""
    result = {p: (set(), set()) for p in paths}
    out = subprocess.run(['nm', '-A'] + paths, capture_output=True, text=True, check=True).stdout
    lines = {}
    for line in out.splitlines():
        name, _, rest = line.partition(':')
        lines.setdefault(name, []).append(rest.split())
    for path, (defined, undefined) in result.items():
        parse(lines.get(path, []), defined, undefined)
    return result


def exported(library):
    defined = set()
    out = subprocess.run(['nm', '-D', '--defined-only', library], capture_output=True, text=True, check=True).stdout
    parse((line.split() for line in out.splitlines()), defined, set())
    # A shared library's symbols carry their version ("name@@Qt_6").
    return {name.split('@')[0] for name in defined}


def source_of(obj):
    """The source an object was built from: .../grisk_core.dir/table/x.cpp.o -> table/x.cpp."""
    m = re.search(r'\.dir/(?:\./)?(.*)\.o$', obj)
    return m.group(1) if m else obj


def demangle(names):
    out = subprocess.run(['c++filt'], input='\n'.join(names), capture_output=True, text=True).stdout
    return out.splitlines()


def main():
    inside_list, outside_list, widgets_library = sys.argv[1:4]

    inside_defined, inside_undefined = set(), {}
    for obj, (d, u) in symbols_by_object(objects(inside_list)).items():
        inside_defined |= d
        inside_undefined[source_of(obj)] = u
    definer = {}
    for obj, (d, _) in symbols_by_object(objects(outside_list)).items():
        for s in d:
            definer.setdefault(s, source_of(obj))
    widgets = exported(widgets_library)
    if not inside_defined or not definer or not widgets:
        print('No symbols read: the object lists or the library are not what they should be.')
        return 1

    reached = {}  # outside source -> [(inside source, symbol)]
    into_widgets = []
    for source, undefined in sorted(inside_undefined.items()):
        for s in sorted(undefined - inside_defined):
            if s in definer:
                reached.setdefault(definer[s], []).append((source, s))
            elif s in widgets:
                into_widgets.append((source, s))

    failed = False
    if into_widgets:
        failed = True
        print('The engine library uses Qt Widgets:')
        for (source, _), name in zip(into_widgets, demangle([s for _, s in into_widgets])):
            print(f'  {source}: {name}')
    for target in sorted(reached):
        uses = reached[target]
        names = demangle([s for _, s in uses])
        failed = True
        print(f'The engine library reaches {target}:')
        for (source, _), name in zip(uses, names):
            print(f'  {source}: {name}')
    if failed:
        return 1
    print('The engine library reaches neither Qt Widgets nor anything of the rest of the program.')
    return 0


if __name__ == '__main__':
    sys.exit(main())
