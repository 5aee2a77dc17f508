#!/usr/bin/env python3
"""Include graph of Quorvel's game layer, and the check that keeps its layers apart.

Run from anywhere in the repository:

  python3 tools/includes.py graph                          folder graph, folder and file cycles
  python3 tools/includes.py check tools/layers.json        includes between layers, wrong-way ones listed
  python3 tools/includes.py check tools/layers.json --check    exit 1 on a wrong-way include or an
                                                           unassigned file (run by CTest as GameLayers)
  options: --repo DIR (another checkout), check -v (every includer), --json out.json

The graph covers every .h/.cpp under src/ except src/platform/ (the engine,
which the game may include freely; it is the implicit bottom layer "engine").
src/app/ is a node too, so that includes *into* the app are found. Only quoted
includes are read (`#include "x/y.h"`), resolved against src/ and then against
the including file's folder.

The layer file (tools/layers.json):
  {
    "layers": ["game_core", "game_play", "game_meta", "app"],   # bottom to top
    "assign": {                                                   # folder or file -> layer
      "framework": "game_core",
      "ball": "game_play",
      "ball/Some.h": "game_core"        # a file would override its folder
    }
  }
The most specific key wins (file, then the longest folder prefix). A .cpp
that is not assigned follows its header (X.cpp follows X.h) when that is
assigned; otherwise its folder. A file no key covers is reported: a new
folder needs its layer in the layer file (and its lists in the matching
library of cmake/QuorvelGame.cmake).

An include is wrong-way when the includer's layer is below the included
file's layer. The layer graph (an edge for every include between two
different layers) is searched for cycles; with a strict order every cycle
contains at least one wrong-way include. "Sinkable" marks the included
headers of a higher layer whose own includes (transitively, headers only)
stay at or below the includer's layer: moving such a header down fixes the
include without touching anything else.
"""

from __future__ import annotations

import argparse
import json
import os
import re
import sys
from collections import Counter, defaultdict

REPO_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

INCLUDE_RE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.M)
SOURCE_EXT = ('.h', '.hpp', '.cpp', '.cc')


def strip_comments(text: str) -> str:
    text = re.sub(r'/\*.*?\*/', lambda m: '\n' * m.group(0).count('\n'), text, flags=re.S)
    return re.sub(r'//[^\n]*', '', text)


class Graph:
    def __init__(self, repo: str):
        self.repo = repo
        self.src = os.path.join(repo, 'src')
        self.files: list[str] = []
        self.edges: dict[str, list[str]] = defaultdict(list)   # file -> included files (game or app)
        self.engine_includes: Counter = Counter()              # file -> includes of platform/
        self.unresolved: list[tuple[str, str]] = []
        self._load()

    def _load(self):
        for root, dirs, files in os.walk(self.src):
            rel = os.path.relpath(root, self.src)
            if rel == 'platform' or rel.startswith('platform' + os.sep):
                continue
            for f in files:
                if f.endswith(SOURCE_EXT):
                    self.files.append(os.path.relpath(os.path.join(root, f), self.src).replace(os.sep, '/'))
        self.files.sort()
        known = set(self.files)
        for f in self.files:
            with open(os.path.join(self.src, f), encoding='utf-8', errors='replace') as fh:
                text = strip_comments(fh.read())
            for inc in INCLUDE_RE.findall(text):
                if inc.startswith('platform/'):
                    self.engine_includes[f] += 1
                    continue
                target = None
                if inc in known:
                    target = inc
                else:
                    local = os.path.normpath(os.path.join(os.path.dirname(f), inc)).replace(os.sep, '/')
                    if local in known:
                        target = local
                if target is None:
                    self.unresolved.append((f, inc))
                    continue
                if target != f:
                    self.edges[f].append(target)

    @staticmethod
    def folder(f: str) -> str:
        return f.split('/')[0] if '/' in f else '.'

    def folder_edges(self) -> dict[tuple[str, str], list[tuple[str, str]]]:
        out = defaultdict(list)
        for a, bs in self.edges.items():
            for b in bs:
                fa, fb = self.folder(a), self.folder(b)
                if fa != fb:
                    out[(fa, fb)].append((a, b))
        return out


def tarjan(nodes, succ):
    """Strongly connected components (iterative)."""
    index = {}
    low = {}
    on = set()
    stack = []
    comps = []
    counter = [0]
    for start in nodes:
        if start in index:
            continue
        work = [(start, iter(succ.get(start, ())))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on.add(start)
        while work:
            v, it = work[-1]
            advanced = False
            for w in it:
                if w not in index:
                    index[w] = low[w] = counter[0]
                    counter[0] += 1
                    stack.append(w)
                    on.add(w)
                    work.append((w, iter(succ.get(w, ()))))
                    advanced = True
                    break
                elif w in on:
                    low[v] = min(low[v], index[w])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[v])
            if low[v] == index[v]:
                comp = []
                while True:
                    w = stack.pop()
                    on.discard(w)
                    comp.append(w)
                    if w == v:
                        break
                comps.append(sorted(comp))
    return comps


def simple_cycles(nodes, succ, limit=200):
    """Elementary cycles of a small graph (each reported once, from its smallest node)."""
    nodes = sorted(nodes)
    order = {n: k for k, n in enumerate(nodes)}
    cycles = []

    def dfs(start, v, path, seen):
        for w in sorted(succ.get(v, ())):
            if w == start:
                cycles.append(path[:])
                if len(cycles) >= limit:
                    return True
            elif w not in seen and order[w] > order[start]:
                seen.add(w)
                path.append(w)
                if dfs(start, w, path, seen):
                    return True
                path.pop()
                seen.discard(w)
        return False

    for s in nodes:
        if dfs(s, s, [s], {s}):
            break
    return cycles


def shortest_cycle_through(start, succ):
    """A shortest cycle start -> ... -> start (BFS), or None."""
    from collections import deque
    prev = {start: None}
    q = deque([start])
    while q:
        v = q.popleft()
        for w in succ.get(v, ()):
            if w == start:
                path = [v]
                while prev[path[-1]] is not None:
                    path.append(prev[path[-1]])
                return list(reversed(path))
            if w not in prev:
                prev[w] = v
                q.append(w)
    return None


# --------------------------------------------------------------------------

def cmd_graph(g: Graph, args):
    fe = g.folder_edges()
    folders = sorted({g.folder(f) for f in g.files})
    print(f'Game layer include graph: {len(g.files)} files, '
          f'{sum(len(v) for v in g.edges.values())} quoted includes of game/app files, '
          f'{sum(g.engine_includes.values())} of the engine (platform/)')
    if g.unresolved:
        print(f'Unresolved includes: {len(g.unresolved)}')
        for a, inc in g.unresolved[:20]:
            print(f'  {a}: "{inc}"')
    print('\nFolder -> folder (number of includes):')
    out_deg = defaultdict(list)
    for (a, b), lst in sorted(fe.items()):
        out_deg[a].append((b, len(lst)))
    for a in folders:
        row = ', '.join(f'{b} {n}' for b, n in sorted(out_deg[a], key=lambda x: (-x[1], x[0])))
        print(f'  {a:12s} -> {row or "-"}')
    print('\nFolder matrix (row includes column):')
    print('  ' + ' ' * 12 + ''.join(f'{b[:5]:>6s}' for b in folders))
    for a in folders:
        cells = ''.join(f'{(len(fe[(a, b)]) if (a, b) in fe else 0) or ".":>6}' for b in folders)
        print(f'  {a:12s}{cells}')
    succ = defaultdict(set)
    for (a, b) in fe:
        succ[a].add(b)
    comps = [c for c in tarjan(folders, succ) if len(c) > 1]
    print(f'\nFolder-level cycles: {len(comps)} strongly connected component(s)')
    for c in comps:
        print(f'  {{{", ".join(c)}}} ({len(c)} folders)')
    # framework's reach
    for base in args.base:
        if base in folders:
            tgt = sorted({b for (a, b) in fe if a == base})
            print(f'\n{base}/ includes {len(tgt)} other folder(s): {", ".join(tgt)}')
            for b in tgt:
                for x, y in sorted(fe[(base, b)]):
                    print(f'    {x} -> {y}')
    fsucc = {a: set(bs) for a, bs in g.edges.items()}
    fcomps = [c for c in tarjan(g.files, fsucc) if len(c) > 1]
    print(f'\nFile-level include cycles: {len(fcomps)}')
    for c in fcomps:
        cyc = shortest_cycle_through(c[0], {k: v & set(c) for k, v in fsucc.items() if k in c})
        print(f'  {len(c)} files: {" -> ".join(cyc + [cyc[0]]) if cyc else ", ".join(c)}')
    if args.json:
        with open(args.json, 'w') as fh:
            json.dump({'files': g.files, 'edges': g.edges,
                       'folder_edges': {f'{a}->{b}': v for (a, b), v in fe.items()},
                       'folder_sccs': comps, 'file_sccs': fcomps}, fh, indent=1)


class Layers:
    def __init__(self, cfg: dict):
        self.order = list(cfg['layers'])
        self.rank = {name: k for k, name in enumerate(self.order)}
        self.rank['engine'] = -1
        self.assign = dict(cfg['assign'])
        for k, v in self.assign.items():
            if v not in self.rank:
                raise SystemExit(f'layer "{v}" of "{k}" is not in "layers"')

    def of(self, f: str):
        if f in self.assign:
            return self.assign[f]
        if f.endswith(('.cpp', '.cc')):
            h = re.sub(r'\.(cpp|cc)$', '.h', f)
            if h in self.assign:
                return self.assign[h]
        parts = f.split('/')
        for k in range(len(parts) - 1, 0, -1):
            p = '/'.join(parts[:k])
            if p in self.assign:
                return self.assign[p]
        return None


def headers_closure(g: Graph, start: str):
    seen = {start}
    todo = [start]
    while todo:
        v = todo.pop()
        for w in g.edges.get(v, ()):
            if w not in seen:
                seen.add(w)
                todo.append(w)
    return seen


def cmd_check(g: Graph, args):
    with open(args.layers) as fh:
        L = Layers(json.load(fh))
    unassigned = [f for f in g.files if L.of(f) is None]
    layer_of = {f: L.of(f) for f in g.files}
    wrong = []
    layer_succ = defaultdict(set)
    layer_edge_count = Counter()
    for a, bs in g.edges.items():
        la = layer_of.get(a)
        for b in bs:
            lb = layer_of.get(b)
            if la is None or lb is None:
                continue
            if la != lb:
                layer_succ[la].add(lb)
                layer_edge_count[(la, lb)] += 1
            if L.rank[la] < L.rank[lb]:
                wrong.append((a, b, la, lb))
    print(f'Layer cut {args.layers}: {" < ".join(L.order)}')
    counts = Counter(layer_of[f] for f in g.files if layer_of[f])
    for name in L.order:
        hdr = sum(1 for f in g.files if layer_of[f] == name and f.endswith(('.h', '.hpp')))
        print(f'  {name:10s} {counts[name]:4d} files ({hdr} headers)')
    if unassigned:
        print(f'  UNASSIGNED {len(unassigned)}: {", ".join(unassigned[:30])}')
    print('\nIncludes between layers (from -> to: count):')
    for (a, b), n in sorted(layer_edge_count.items(), key=lambda x: (L.rank[x[0][0]], L.rank[x[0][1]])):
        mark = '  WRONG WAY' if L.rank[a] < L.rank[b] else ''
        print(f'  {a:10s} -> {b:10s} {n:5d}{mark}')
    print(f'\nWrong-way includes: {len(wrong)} '
          f'(in {len({a for a, *_ in wrong})} including files, of {len({b for _, b, *_ in wrong})} included files)')
    by_target = defaultdict(list)
    for a, b, la, lb in wrong:
        by_target[b].append(a)
    # group by folder pair for a compact view
    by_pair = defaultdict(list)
    for a, b, la, lb in wrong:
        by_pair[(g.folder(a), g.folder(b))].append((a, b))
    print('\nBy folder pair:')
    for (fa, fb), lst in sorted(by_pair.items(), key=lambda x: -len(x[1])):
        print(f'  {fa} ({layer_of[lst[0][0]]}) -> {fb} ({layer_of[lst[0][1]]}): {len(lst)}')
    print('\nBy included file (higher layer), with its includers:')
    sinkable = []
    for b in sorted(by_target, key=lambda x: (-len(by_target[x]), x)):
        includers = sorted(by_target[b])
        lowest = min(L.rank[layer_of[a]] for a in includers)
        closure = headers_closure(g, b)
        top = max((L.rank[layer_of[x]] for x in closure if x != b and layer_of.get(x)), default=-1)
        cpp = re.sub(r'\.(h|hpp)$', '.cpp', b)
        cpp_top = -1
        if cpp in layer_of:
            cpp_top = max((L.rank[layer_of[x]] for x in g.edges.get(cpp, ()) if layer_of.get(x) and x != b),
                          default=-1)
        can_sink = top <= lowest and cpp_top <= lowest
        tag = ''
        if can_sink:
            tag = f'  [sinkable to {L.order[lowest]}]'
            sinkable.append((b, L.order[lowest]))
        elif top <= lowest:
            tag = f'  [header sinkable to {L.order[lowest]}; its .cpp reaches {L.order[cpp_top]}]'
        print(f'  {b} ({layer_of[b]}) <- {len(includers)}{tag}')
        if args.verbose:
            for a in includers:
                print(f'      {a} ({layer_of[a]})')
    comps = [c for c in tarjan(L.order, layer_succ) if len(c) > 1]
    cycles = simple_cycles(L.order, layer_succ)
    print(f'\nCycles between layers: {len(cycles)}')
    for c in cycles:
        hops = []
        for k, x in enumerate(c):
            y = c[(k + 1) % len(c)]
            hops.append(f'{x} -({layer_edge_count[(x, y)]})-> ')
        print('  ' + ''.join(hops) + c[0])
    if comps:
        print(f'  strongly connected: {"; ".join("{" + ", ".join(c) + "}" for c in comps)}')
    if sinkable:
        print(f'\nSinkable headers: {len(sinkable)}')
    if args.json:
        with open(args.json, 'w') as fh:
            json.dump({'layers': L.order, 'unassigned': unassigned,
                       'layer_edges': {f'{a}->{b}': n for (a, b), n in layer_edge_count.items()},
                       'wrong_way': [{'from': a, 'to': b, 'from_layer': la, 'to_layer': lb}
                                     for a, b, la, lb in wrong],
                       'cycles': cycles, 'sinkable': sinkable}, fh, indent=1)
    if args.check and (wrong or unassigned):
        return 1
    return 0


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--repo', default=REPO_ROOT, help='checkout to read (default: this repository)')
    sub = ap.add_subparsers(dest='cmd')
    gp = sub.add_parser('graph')
    gp.add_argument('--base', action='append', default=['framework'],
                    help='folder meant as the base: list everything it includes')
    gp.add_argument('--json')
    cp = sub.add_parser('check')
    cp.add_argument('layers')
    cp.add_argument('--verbose', '-v', action='store_true')
    cp.add_argument('--check', action='store_true', help='exit 1 on a wrong-way include or unassigned file')
    cp.add_argument('--json')
    args = ap.parse_args()
    g = Graph(args.repo)
    if args.cmd == 'check':
        sys.exit(cmd_check(g, args))
    if args.cmd is None:
        args.base, args.json = ['framework'], None
    cmd_graph(g, args)


if __name__ == '__main__':
    main()
