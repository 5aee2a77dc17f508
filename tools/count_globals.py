#!/usr/bin/env python3
"""Counts the mutable globals of Quorvel's game layer.

Run from anywhere in the repository:

  python3 tools/count_globals.py                 totals per category, per folder and per file
  python3 tools/count_globals.py --list          also every declaration with its file and line
  python3 tools/count_globals.py --json out.json every declaration, machine-readable
  python3 tools/count_globals.py --selftest      checks the scanner on a table of tricky declarations
  python3 tools/count_globals.py --check [FILE]  exits 1 when a global is not in the allow-list
                                                 (FILE, default tools/globals-allow.json; CTest
                                                 GameGlobals), or an entry matches no global

The game layer is every .h/.cpp under src/ except src/platform/ (the engine)
and src/app/ (the executable's assembly); --exclude replaces that list and
--repo points at another checkout. A mutable global is

  * a static data member (class scope, `static`, `static inline`, template
    statics included) that is not const/constexpr,
  * a namespace-scope variable definition that is not const/constexpr
    (`static` ones, those in anonymous namespaces, and plain external ones),
  * a function-local `static` (or `static thread_local`) that is not const.

Each one is put in one category, by type first, then by scope:

  events         Engine::Event<...> or an alias of it (VoidEvent, ClipEvent, ...)
                 held in a static member (the "event hub"), split into
                 holder classes (a class with a deleted default constructor
                 whose name ends in Event, e.g. QVEvent) and other classes
  hooks          std::function<...> static members (and namespace vars)
  fields         other static data members
  namespace      other namespace-scope variables
  locals         function-local statics

A pointer to const (`static inline const T* p`) counts: the pointer itself
can be reassigned.

The scanner works on tokens, not lines: comments, string literals and
preprocessor lines are removed first, then statements are split on `;` and on
braces while a scope stack (namespace / class / enum / function / lambda /
initializer) is kept, so declarations over several lines, brace and `=`
initializers with lambdas, `template <...>` prefixes and attributes are all
handled. Static member functions (a top-level parameter list before any
initializer) and out-of-line definitions of static members (`T C::x = ...;`,
already counted at their declaration) are excluded.
"""

from __future__ import annotations

import argparse
import json
import os
import re
import sys
from collections import Counter, defaultdict
from dataclasses import dataclass, field, asdict

REPO_ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))

# --------------------------------------------------------------------------
# Lexing


def strip_source(text: str) -> str:
    """Removes comments, string/char literals (kept as "" / '') and preprocessor
    lines; keeps newlines so line numbers survive."""
    out = []
    i, n = 0, len(text)
    at_line_start = True
    while i < n:
        c = text[i]
        if at_line_start:
            # preprocessor directive (with backslash continuations)
            j = i
            while j < n and text[j] in ' \t':
                j += 1
            if j < n and text[j] == '#':
                while j < n:
                    if text[j] == '\n' and text[j - 1] != '\\':
                        break
                    if text[j] == '\n':
                        out.append('\n')
                    j += 1
                i = j
                continue
        at_line_start = False
        if c == '\n':
            out.append(c)
            at_line_start = True
            i += 1
        elif text.startswith('//', i):
            j = text.find('\n', i)
            i = n if j < 0 else j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            j = n if j < 0 else j + 2
            out.append('\n' * text.count('\n', i, j))
            i = j
        elif c == 'R' and text.startswith('R"', i):
            m = re.match(r'R"([^(\s]*)\(', text[i:])
            if m:
                end = ')' + m.group(1) + '"'
                j = text.find(end, i + m.end())
                j = n if j < 0 else j + len(end)
                out.append('""' + '\n' * text.count('\n', i, j))
                i = j
            else:
                out.append(c)
                i += 1
        elif c == '"' or (c == "'" and not (i > 0 and text[i - 1].isalnum())):
            # string or char literal (a ' after an alnum is a digit separator)
            q = c
            j = i + 1
            while j < n and text[j] != q:
                if text[j] == '\\':
                    j += 1
                elif text[j] == '\n':
                    break
                j += 1
            out.append(q + q)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return ''.join(out)


TOKEN_RE = re.compile(
    r'\s+|'
    r'(?P<id>[A-Za-z_]\w*)|'
    r'(?P<num>\.?\d[\w.\']*)|'
    r'(?P<op>::|->\*?|<<=|>>=|\.\.\.|[-+*/%&|^!=<>]=|&&|\|\||\+\+|--|[{}()\[\];,:<>=.~?*&+\-/%^|!#])|'
    r'(?P<str>""|\'\')'
)


@dataclass
class Tok:
    text: str
    line: int


def tokenize(text: str) -> list[Tok]:
    toks = []
    line = 1
    pos = 0
    n = len(text)
    while pos < n:
        m = TOKEN_RE.match(text, pos)
        if not m:
            pos += 1
            continue
        s = m.group(0)
        if m.lastgroup:
            toks.append(Tok(s, line))
        line += s.count('\n')
        pos = m.end()
    return toks


# --------------------------------------------------------------------------
# Scope-aware statement scanner

CONTROL = {'if', 'for', 'while', 'switch', 'do', 'else', 'try', 'catch'}
ACCESS = {'public', 'private', 'protected'}


@dataclass
class Decl:
    file: str
    line: int
    scope: str          # 'class' | 'namespace' | 'function'
    owner: str          # enclosing class (or function marker) name
    name: str
    type: str
    text: str
    category: str = ''
    holder: bool = False


@dataclass
class ClassInfo:
    name: str
    deleted_ctor: bool = False


class Scanner:
    def __init__(self, toks: list[Tok], path: str, event_types: set[str]):
        self.t = toks
        self.i = 0
        self.path = path
        self.event_types = event_types
        self.decls: list[Decl] = []
        self.classes: list[ClassInfo] = []
        self.notes: list[str] = []

    # -- helpers
    def match_brace(self, i: int) -> int:
        """Index just past the `}` matching the `{` at i."""
        depth = 0
        while i < len(self.t):
            s = self.t[i].text
            if s == '{':
                depth += 1
            elif s == '}':
                depth -= 1
                if depth == 0:
                    return i + 1
            i += 1
        return i

    @staticmethod
    def match_paren(words, k):
        depth = 0
        for j in range(k, len(words)):
            if words[j] == '(':
                depth += 1
            elif words[j] == ')':
                depth -= 1
                if depth == 0:
                    return j
        return None

    # -- main
    def run(self):
        self.block('namespace', '', anon=False)

    def block(self, kind: str, owner: str, anon: bool):
        """Parses statements until the closing brace of the current block (or EOF)."""
        stmt: list[Tok] = []
        paren = 0
        while self.i < len(self.t):
            tok = self.t[self.i]
            s = tok.text
            if s == '}':
                self.i += 1
                if stmt:
                    self.statement(stmt, kind, owner, anon)
                return
            if s in '([':
                paren += 1
            elif s in ')]':
                paren = max(0, paren - 1)
            if s == ';' and paren == 0:
                self.statement(stmt, kind, owner, anon)
                stmt = []
                self.i += 1
                continue
            if s == ':' and paren == 0 and kind == 'class' and len(stmt) == 1 and stmt[0].text in ACCESS:
                stmt = []
                self.i += 1
                continue
            if s == ':' and paren == 0 and kind == 'function' and stmt and (
                    stmt[0].text in ('case', 'default') or (len(stmt) == 1 and re.match(r'\w+$', stmt[0].text))):
                stmt = []
                self.i += 1
                continue
            if s == '{':
                self.open_brace(stmt, kind, owner, anon, paren)
                if getattr(self, '_reset', False):
                    self._reset = False
                    stmt = []
                    paren = 0
                else:
                    stmt.append(Tok('{}', tok.line))
                continue
            stmt.append(tok)
            self.i += 1
        if stmt:
            self.statement(stmt, kind, owner, anon)

    def open_brace(self, stmt, kind, owner, anon, paren):
        """Decides what the `{` at self.i opens and consumes it (and its block)."""
        words = [x.text for x in stmt]
        prev = words[-1] if words else ''
        # inside an expression or an initializer
        top_eq = self.top_level_index(stmt, '=') is not None
        if paren > 0 or top_eq or (words and words[0] == 'return'):
            if prev in (')', ']', 'mutable', 'noexcept') or self.is_lambda_tail(stmt):
                self.i += 1
                self.block('function', owner + '::<lambda>', anon)
            else:
                self.i = self.match_brace(self.i)
            return
        # member initializer in a constructor's init list: `X() : a{1}, b{2} {`
        tp = self.top_paren(stmt)
        if tp is not None and prev not in (')', 'const', 'noexcept', 'override', 'final', 'mutable'):
            close = self.match_paren(words, tp)
            if close is not None and close + 1 < len(words) and words[close + 1] == ':':
                self.i = self.match_brace(self.i)
                return
        core = self.strip_prefix(words)
        if not core:
            # bare block (or a block after a label)
            self.i += 1
            self.block('function' if kind == 'function' else kind, owner, anon)
            self._reset = True
            return
        if core[0] == 'namespace' or (core[0] == 'inline' and len(core) > 1 and core[1] == 'namespace'):
            name = core[-1] if core[-1] != 'namespace' else ''
            self.i += 1
            self.block('namespace', name, anon or name == '')
            self._reset = True
            return
        if core[0] == 'extern' and len(core) == 2:  # extern "C" {
            self.i += 1
            self.block('namespace', owner, anon)
            self._reset = True
            return
        if core[0] in CONTROL:
            self.i += 1
            self.block('function', owner, anon)
            self._reset = True
            return
        if 'enum' in core and self.top_paren(stmt) is None:
            self.i = self.match_brace(self.i)  # enumerators are not variables
            return
        ck = self.class_key(core)
        if ck is not None and self.top_paren(stmt) is None:
            cname = ck
            self.i += 1
            self.classes.append(ClassInfo(cname))
            self.block('class', cname, anon)
            info = self.classes.pop()
            self.class_done(info)
            # `struct X {...} x;` keeps the statement; usually just `;`
            self._reset = True
            # swallow the trailing declarators up to ';'
            j = self.i
            while j < len(self.t) and self.t[j].text not in (';', '}', '{'):
                j += 1
            if j < len(self.t) and self.t[j].text == ';':
                tail = [x.text for x in self.t[self.i:j]]
                if tail:
                    self.notes.append(f'{self.path}:{self.t[self.i].line}: variable of unnamed/inline class {tail}')
                self.i = j + 1
            return
        if self.top_paren(stmt) is not None or 'operator' in core:
            # function body (or constructor with init list)
            fname = self.declarator_name(stmt, upto=self.top_paren(stmt)) or '?'
            self.i += 1
            self.block('function', fname, anon)
            self._reset = True
            # `= default`-like cases never reach here; a body ends the statement
            return
        # brace initializer of a variable: `static inline Foo x{...}` / `Foo x{...}`
        self.i = self.match_brace(self.i)

    def class_done(self, info: ClassInfo):
        for d in self.decls:
            if d.owner == info.name and d.scope == 'class':
                d.holder = d.holder or (info.deleted_ctor and info.name.endswith('Event'))

    # -- statement analysis
    @staticmethod
    def strip_prefix(words: list[str]) -> list[str]:
        """Drops `template <...>` prefixes and [[attributes]]."""
        w = list(words)
        changed = True
        while changed and w:
            changed = False
            if w[0] == 'template' and len(w) > 1 and w[1] == '<':
                depth = 0
                for k in range(1, len(w)):
                    if w[k] == '<':
                        depth += 1
                    elif w[k] == '>':
                        depth -= 1
                        if depth == 0:
                            w = w[k + 1:]
                            changed = True
                            break
                    elif w[k] == '>>':
                        depth -= 2
                        if depth <= 0:
                            w = w[k + 1:]
                            changed = True
                            break
                else:
                    return w
            elif len(w) > 1 and w[0] == '[' and w[1] == '[':
                k = w.index(']') if ']' in w else len(w)
                w = w[k + 2:]
                changed = True
        return w

    @staticmethod
    def class_key(core: list[str]):
        """Name of the class a statement opens, or None."""
        for k, wd in enumerate(core):
            if wd in ('class', 'struct', 'union'):
                # name is the next identifier that is not an attribute/final
                for j in range(k + 1, len(core)):
                    if re.match(r'[A-Za-z_]\w*$', core[j]) and core[j] not in ('final', 'alignas'):
                        return core[j]
                    if core[j] in (':', '{}'):
                        break
                return '<anon>'
            if wd in ('(', '='):
                return None
        return None

    @staticmethod
    def angle_depths(words: list[str]) -> list[int]:
        """Angle-bracket depth before each word (a heuristic good for declarations)."""
        depths = []
        d = 0
        par = 0
        for w in words:
            depths.append(d)
            if w in '([':
                par += 1
            elif w in ')]':
                par -= 1
            elif w == '<':
                d += 1
            elif w == '>':
                d = max(0, d - 1)
            elif w == '>>':
                d = max(0, d - 2)
        return depths

    def top_level_index(self, stmt, what: str):
        words = [x.text for x in stmt]
        depths = self.angle_depths(words)
        par = 0
        for k, w in enumerate(words):
            if w in '([':
                if w == what and par == 0 and depths[k] == 0:
                    return k
                par += 1
            elif w in ')]':
                par -= 1
            elif w == what and par == 0 and depths[k] == 0:
                return k
        return None

    def top_paren(self, stmt):
        """Index of a top-level `(` in the declarator part (before a top-level `=`)."""
        eq = self.top_level_index(stmt, '=')
        part = stmt if eq is None else stmt[:eq]
        words = [x.text for x in part]
        depths = self.angle_depths(words)
        for k, w in enumerate(words):
            if w == '(' and depths[k] == 0:
                # `decltype(...)`, `alignas(...)`, `__attribute__((...))` are not parameter lists
                if k > 0 and words[k - 1] in ('decltype', 'alignas', '__attribute__', 'noexcept', 'sizeof'):
                    continue
                return k
        return None

    @staticmethod
    def is_lambda_tail(stmt):
        words = [x.text for x in stmt]
        # `[...](...) -> T {`
        if '->' in words[-6:] and ']' in words:
            return True
        return False

    def declarator_name(self, stmt, upto=None):
        words = [x.text for x in stmt][:upto]
        depths = self.angle_depths(words)
        name = None
        for k, w in enumerate(words):
            if depths[k] == 0 and re.match(r'[A-Za-z_~]\w*$', w) and w not in (
                    'const', 'constexpr', 'static', 'inline', 'volatile', 'mutable', 'thread_local', 'extern',
                    'unsigned', 'signed', 'operator', 'constinit'):
                name = w
        return name

    def statement(self, stmt: list[Tok], kind: str, owner: str, anon: bool):
        words = self.strip_prefix([x.text for x in stmt])
        if not words:
            return
        # offset into stmt after prefix strip
        off = len(stmt) - len(words)
        st = stmt[off:]
        if kind == 'class':
            # deleted default constructor marks a holder class (QVEvent() = delete;)
            if len(words) >= 5 and words[0] == owner and words[1] == '(' and words[2] == ')' and words[3] == '=' \
                    and words[4] == 'delete':
                if self.classes:
                    self.classes[-1].deleted_ctor = True
                return
        first = words[0]
        if first in ('concept', 'using', 'typedef', 'friend', 'static_assert', 'return', 'goto', 'break', 'continue',
                     'namespace', 'template', 'operator', 'delete', 'throw', 'co_return', 'co_await', 'co_yield'):
            return
        is_static = 'static' in words[:words.index('=')] if '=' in words else 'static' in words
        if kind == 'class':
            if not is_static:
                return
            self.consider(st, 'class', owner, require_no_paren=True)
        elif kind == 'function':
            if words[0] != 'static' and not (words[0] == 'thread_local' and 'static' in words[:3]):
                return
            self.consider(st, 'function', owner, require_no_paren=False)
        else:  # namespace scope
            if first in ('extern',) and '=' not in words:
                return  # declaration only
            if words[0] in ('class', 'struct', 'enum', 'union') and '=' not in words:
                return  # forward or opaque declaration
            self.consider(st, 'namespace', owner or ('<anon>' if anon else ''), require_no_paren=True)

    def consider(self, st: list[Tok], scope: str, owner: str, require_no_paren: bool):
        words = [x.text for x in st]
        eq = self.top_level_index(st, '=')
        decl_part = words if eq is None else words[:eq]
        if require_no_paren and self.top_paren(st) is not None:
            return  # function (declaration or definition) or macro invocation
        if '{}' in decl_part:
            # brace initializer: the declarator part ends at it
            decl_part = decl_part[:decl_part.index('{}')]
        # a function-local `static T f(...)` is impossible; a `static T x(args)` is direct-init
        if scope == 'function':
            p = self.top_paren(st)
            if p is not None and (eq is None or p < eq):
                decl_part = decl_part[:p]
        depths = self.angle_depths(decl_part)
        top = [w for w, d in zip(decl_part, depths) if d == 0]
        if 'constexpr' in top:
            return
        if 'const' in top:
            # `const T* p` is a mutable pointer to const data: it counts; `T* const p`
            # and `const T x` / `const T& r` do not.
            last_const = max(k for k, w in enumerate(top) if w == 'const')
            stars = [k for k, w in enumerate(top) if w == '*']
            if not stars or last_const > stars[-1]:
                return
            self.notes.append(f'{self.path}:{st[0].line}: counted: pointer to const, the pointer itself is '
                              f'mutable: {" ".join(words)[:100]}')
        if not top or top[-1] in ('default', 'delete', '0'):
            return
        # name: the last identifier at angle depth 0 (array bounds dropped)
        if '[' in decl_part:
            decl_part = decl_part[:decl_part.index('[')]
            depths = depths[:len(decl_part)]
        name = None
        name_idx = None
        for k, (w, d) in enumerate(zip(decl_part, depths)):
            if d == 0 and re.match(r'[A-Za-z_]\w*$', w) and w not in (
                    'static', 'inline', 'volatile', 'mutable', 'thread_local', 'extern', 'unsigned', 'signed',
                    'constinit', 'typename', 'struct', 'class', 'enum'):
                name, name_idx = w, k
        if name is None:
            return
        if scope == 'namespace' and name_idx > 0 and decl_part[name_idx - 1] == '::':
            return  # out-of-line definition of a static member (counted at its declaration)
        type_words = [w for w in decl_part[:name_idx] if w not in ('static', 'inline', 'thread_local', 'extern',
                                                                    'constinit', 'mutable')]
        if not type_words:
            return  # e.g. `x = 1;` expression statement at namespace scope (impossible) or macro
        if scope == 'namespace' and type_words[0] in ('return',) or type_words == ['auto'] and eq is None:
            return
        tstr = ' '.join(type_words).replace(' :: ', '::').replace(' < ', '<').replace(' >', '>').replace(
            '< ', '<').replace(' ,', ',')
        d = Decl(self.path, st[0].line, scope, owner, name, tstr, ' '.join(words)[:160])
        d.category = self.categorize(d, type_words)
        self.decls.append(d)

    def categorize(self, d: Decl, type_words: list[str]) -> str:
        base = [w for w in type_words if w not in ('::', 'Engine', 'Quorvel', 'std')]
        head = base[0] if base else ''
        if head == 'Event' or head in self.event_types:
            return 'events'
        if head == 'function' and 'std' in type_words:
            return 'hooks'
        if d.scope == 'class':
            return 'fields'
        if d.scope == 'function':
            return 'locals'
        return 'namespace'


# --------------------------------------------------------------------------

def find_event_aliases(repo: str) -> set[str]:
    names = set()
    pat = re.compile(r'using\s+(\w+)\s*=\s*(?:Engine::|Quorvel::Engine::)?Event\s*<')
    for root, _, files in os.walk(os.path.join(repo, 'src')):
        for f in files:
            if f.endswith(('.h', '.hpp')):
                with open(os.path.join(root, f), encoding='utf-8', errors='replace') as fh:
                    names.update(pat.findall(strip_source(fh.read())))
    return names


def game_files(repo: str, excludes: list[str]) -> list[str]:
    out = []
    src = os.path.join(repo, 'src')
    for root, dirs, files in os.walk(src):
        rel = os.path.relpath(root, src)
        if any(rel == e or rel.startswith(e + os.sep) for e in excludes):
            continue
        for f in files:
            if f.endswith(('.h', '.hpp', '.cpp', '.cc')):
                out.append(os.path.relpath(os.path.join(root, f), src))
    return sorted(out)


def scan(repo: str, excludes: list[str]):
    aliases = find_event_aliases(repo)
    decls: list[Decl] = []
    notes: list[str] = []
    for rel in game_files(repo, excludes):
        with open(os.path.join(repo, 'src', rel), encoding='utf-8', errors='replace') as fh:
            text = strip_source(fh.read())
        sc = Scanner(tokenize(text), rel, aliases)
        sc.run()
        decls.extend(sc.decls)
        notes.extend(sc.notes)
    return decls, notes, aliases


SELFTEST = r"""
#include <functional>
namespace Quorvel {
using VoidEvent = Engine::Event<>;
template <class T> concept Foo = requires(T t) { t.x; };
namespace { int anonCounter = 0; constexpr int kConst = 1; const char* const kName = "x"; }
static std::string fileStatic;                 // namespace
std::vector<int> externalGlobal{1, 2};         // namespace
extern int declaredOnly;
int Holder::outOfLine = 3;                     // out-of-line: not counted
enum class E : int { A, B };
struct Opaque;
void FreeFunction(int a);
QUORVEL_ENUM_NAMES(E, {E::A, "A"}, {E::B, "B"});
class ProbeEvent {
public:
    ProbeEvent() = delete;
    static inline VoidEvent A;                 // events (holder)
    static inline Engine::Event<int,
                                float> B;      // events (holder), two lines
};
struct Hooks {
    static inline std::function<void(int)> H1; // hooks
    static inline std::function<std::optional<int>(
        const Engine::Ref<int>&)> H2;          // hooks, two lines
    static bool CallH1(int v) { if (H1) H1(v); return true; }
    static void RestoreDefaults() { H1 = nullptr; }
    static constexpr float K = 1.0f;
    static const int C = 2;
    static inline const std::string S = "s";
    static inline const int* P = nullptr;      // fields (pointer to const)
    static int* const Q;
    template <class T>
    static inline std::shared_ptr<const T> slot;  // fields
    static inline Engine::AnimationCurve Curve = Engine::AnimationCurve::Linear(0, 1, 1, 0);  // fields
    static inline std::array<int, 3> Arr{1, 2, 3};  // fields
    static Engine::Routine Over(float d, std::function<void(float)> apply);
    static auto Trailing() -> int;
    static inline int Counter = 0;             // fields
    int instanceField = 0;
    std::function<void()> instanceHook;
    Hooks() : instanceField{1}, instanceHook([] { static int lambdaLocal = 0; }) { static int ctorLocal; }
    enum class Inner { X };
};
int Use() {
    static std::atomic<int> counter{0};        // locals
    static const int notCounted = 1;
    static std::map<std::string, float, std::less<>> cache;  // locals
    auto f = [&] { static int inLambda = 0; return inLambda; };  // locals
    for (auto x : xs) { static thread_local std::string tl; }  // locals
    switch (x) { case 1: { static int inCase = 0; } default: break; }
    struct S { bool a = false; } s[2];
    return static_cast<int>(counter);
}
}
"""

SELFTEST_EXPECT = {
    ('events', 'A'), ('events', 'B'), ('hooks', 'H1'), ('hooks', 'H2'), ('fields', 'P'), ('fields', 'slot'),
    ('fields', 'Curve'), ('fields', 'Arr'), ('fields', 'Counter'), ('namespace', 'anonCounter'),
    ('namespace', 'fileStatic'), ('namespace', 'externalGlobal'), ('locals', 'counter'), ('locals', 'cache'),
    ('locals', 'inLambda'), ('locals', 'tl'), ('locals', 'inCase'), ('locals', 'lambdaLocal'), ('locals', 'ctorLocal'),
}


def selftest() -> int:
    sc = Scanner(tokenize(strip_source(SELFTEST)), 'selftest.h', {'VoidEvent'})
    sc.run()
    got = {(d.category, d.name) for d in sc.decls}
    holders = {d.name for d in sc.decls if d.holder}
    ok = got == SELFTEST_EXPECT and holders == {'A', 'B'}
    print('selftest', 'passed' if ok else 'FAILED')
    if not ok:
        print('  missing:', sorted(SELFTEST_EXPECT - got))
        print('  extra:  ', sorted(got - SELFTEST_EXPECT))
        print('  holders:', sorted(holders))
    return 0 if ok else 1


def main():
    if '--selftest' in sys.argv:
        sys.exit(selftest())
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--repo', default=REPO_ROOT, help='checkout to scan (default: this repository)')
    ap.add_argument('--selftest', action='store_true', help='check the scanner on its own table, then exit')
    ap.add_argument('--exclude', action='append', default=None,
                    help='folder under src/ to leave out (default: platform, app)')
    ap.add_argument('--json', help='write every declaration found to this JSON file')
    ap.add_argument('--list', action='store_true', help='print every declaration')
    ap.add_argument('--max-files', type=int, default=0, help='print only the N largest files (0: all)')
    ap.add_argument('--allow', default=None,
                    help='allow-list JSON (default: tools/globals-allow.json of the scanned checkout)')
    ap.add_argument('--check', nargs='?', const='', default=None, metavar='ALLOW_LIST',
                    help='exit 1 when a global is not in the allow-list (or an entry matches nothing); '
                         'the allow-list may be given here instead of with --allow')
    args = ap.parse_args()
    excludes = args.exclude if args.exclude is not None else ['platform', 'app']

    decls, notes, aliases = scan(args.repo, excludes)
    cats = ['events', 'hooks', 'fields', 'namespace', 'locals']
    total = Counter(d.category for d in decls)
    print(f'Mutable globals of the game layer (src/ minus {", ".join(excludes)}): {len(decls)}')
    labels = {
        'events': 'static event objects (Engine::Event and aliases)',
        'hooks': 'std::function hooks (static)',
        'fields': 'other static data members',
        'namespace': 'namespace-scope variables',
        'locals': 'function-local statics',
    }
    for c in cats:
        print(f'  {c:10s} {total[c]:4d}  {labels[c]}')
    ev = [d for d in decls if d.category == 'events']
    holders = Counter(d.owner for d in ev if d.holder)
    others = Counter(d.owner for d in ev if not d.holder)
    print(f'  events in holder classes: {sum(holders.values())} '
          f'({", ".join(f"{k} {v}" for k, v in sorted(holders.items()))})')
    print(f'  events in other classes:  {sum(others.values())} '
          f'({", ".join(f"{k} {v}" for k, v in sorted(others.items()))})')
    by_folder = defaultdict(Counter)
    for d in decls:
        by_folder[d.file.split('/')[0]][d.category] += 1
    print('\nPer folder:')
    print(f'  {"folder":12s} ' + ' '.join(f'{c:>9s}' for c in cats) + '     total')
    for f in sorted(by_folder):
        row = by_folder[f]
        print(f'  {f:12s} ' + ' '.join(f'{row[c]:9d}' for c in cats) + f' {sum(row.values()):9d}')
    per_file = defaultdict(Counter)
    for d in decls:
        per_file[d.file][d.category] += 1
    files = sorted(per_file, key=lambda f: (-sum(per_file[f].values()), f))
    if args.max_files:
        files = files[:args.max_files]
    print(f'\nPer file ({len(per_file)} files):')
    for f in files:
        row = per_file[f]
        parts = ', '.join(f'{c} {row[c]}' for c in cats if row[c])
        print(f'  {sum(row.values()):4d}  {f}  ({parts})')
    if args.list:
        print('\nDeclarations:')
        for d in sorted(decls, key=lambda d: (d.file, d.line)):
            print(f'  {d.file}:{d.line}: [{d.category}/{d.scope}] {d.owner}::{d.name} : {d.type}')
    if notes:
        print('\nNotes (not counted):')
        for n in notes:
            print('  ' + n)
    allow_path = args.check or args.allow or os.path.join(args.repo, 'tools', 'globals-allow.json')
    allowed = load_allow_list(allow_path)
    keys = {f'{d.file}:{d.owner}::{d.name}': d for d in decls}
    unlisted = sorted(k for k in keys if k not in allowed)
    stale = sorted(k for k in allowed if k not in keys)
    print(f'\nAllow-listed ({os.path.relpath(allow_path, args.repo)}): {len(keys) - len(unlisted)}; '
          f'not listed: {len(unlisted)}')
    for k in unlisted:
        d = keys[k]
        print(f'  NOT LISTED {d.file}:{d.line}: [{d.category}] {d.owner}::{d.name} : {d.type}')
    for k in stale:
        print(f'  STALE ENTRY {k} (matches no global; remove it)')
    if args.json:
        with open(args.json, 'w') as fh:
            json.dump({'total': len(decls), 'by_category': dict(total),
                       'event_aliases': sorted(aliases),
                       'decls': [asdict(d) for d in decls]}, fh, indent=1)
    if args.check is not None and (unlisted or stale):
        print('\nA mutable global of the game layer belongs in the GameState (see docs/ARCHITECTURE.md, '
              '"The game state"); list it in the allow-list only with a reason it must be program-wide.')
        sys.exit(1)


def load_allow_list(path: str) -> dict[str, str]:
    """{"allowed": [{"global": "file:Owner::name", "why": "..."}]} -> {global: why}."""
    if not os.path.exists(path):
        return {}
    with open(path, encoding='utf-8') as fh:
        try:
            data = json.load(fh)
        except json.JSONDecodeError as e:
            raise SystemExit(f'{path}:{e.lineno}:{e.colno}: not valid JSON: {e.msg}')
    if not isinstance(data, dict) or not isinstance(data.get('allowed', []), list):
        raise SystemExit(f'{path}: expected {{"allowed": [{{"global": ..., "why": ...}}, ...]}}')
    out = {}
    for i, entry in enumerate(data.get('allowed', [])):
        if not isinstance(entry, dict) or not entry.get('global'):
            raise SystemExit(f'{path}: entry {i} has no "global"')
        if not str(entry.get('why', '')).strip():
            raise SystemExit(f'{path}: entry {entry["global"]} has no "why"')
        if entry['global'] in out:
            raise SystemExit(f'{path}: entry {entry["global"]} is listed twice')
        out[entry['global']] = entry['why']
    return out


if __name__ == '__main__':
    main()
