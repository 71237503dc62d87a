#!/usr/bin/env bash
# Fails when a co_await is not a statement of its own, the right-hand side of
# a declaration or assignment, or the operand of co_return. GCC 12 with QCoro
# 0.8 destroys temporaries twice (and crashes) when an awaited value is used
# inside a bigger expression, such as `if (co_await f())`, `!co_await f()`,
# `co_await a() && co_await b()` or `g(co_await f())`. Name the value first:
#     auto task = f();
#     const bool ok = co_await std::move(task);
#     if (!ok) ...
#
# Usage: check-co-await.sh [PATH...]   (default: src tools tests bench host fuzz
#                                       of the repository)
#        check-co-await.sh --expect-marked FILE...
#            checks the checker: the lines it reports must be exactly the
#            lines that carry the marker "co_await-misuse".
set -euo pipefail
cd "$(dirname "$0")/.."
exec python3 - "$@" <<'PY'
import os
import re
import sys

EXTENSIONS = ('.cpp', '.cc', '.cxx', '.h', '.hpp', '.hxx')
MARKER = 'co_await-misuse'


def blank_comments_and_literals(text):
    """Replaces comments and string and character literals by blanks,
    keeping every newline so that offsets map to the same lines."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith('//', i):
            j = text.find('\n', i)
            j = n if j < 0 else j
            out.append(' ' * (j - i))
            i = j
        elif text.startswith('/*', i):
            j = text.find('*/', i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r'[^\n]', ' ', text[i:j]))
            i = j
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')):
            m = re.match(r'R"([^()\\ \n]{0,16})\(', text[i:])
            if not m:
                out.append(c)
                i += 1
                continue
            end = ')' + m.group(1) + '"'
            j = text.find(end, i + m.end())
            j = n if j < 0 else j + len(end)
            out.append('""' + re.sub(r'[^\n]', ' ', text[i + 2:j]))
            i = j
        elif c in '"\'':
            # A digit separator (1'000) is no literal.
            if c == "'" and i > 0 and text[i - 1].isalnum():
                out.append(c)
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != '\n':
                j += 2 if text[j] == '\\' else 1
            j = min(j + 1, n)
            out.append(c + ' ' * max(0, j - i - 2) + c)
            i = j
        else:
            out.append(c)
            i += 1
    return ''.join(out)


TOKEN = re.compile(r'\s*(co_await|co_return|[A-Za-z_]\w*|\d[\w.\']*|::|->|&&|\|\||<<=|>>=|[-+*/%&|^!=<>]=|<<|>>|\+\+|--|.)', re.S)


def tokens(code):
    result = []
    pos = 0
    while True:
        m = TOKEN.match(code, pos)
        if not m or m.start(1) >= len(code):
            break
        result.append((m.group(1), m.start(1)))
        pos = m.end()
    return result


OPEN = {'(': ')', '[': ']', '{': '}'}
CLOSE = {')', ']', '}'}
# Tokens after which a co_await starts a statement of its own.
STATEMENT_START = {';', '{', '}', ')', 'else', 'do', ':'}
# Tokens that may follow the awaited operand at the top level of it.
OPERAND = re.compile(r'^([A-Za-z_]\w*|::|\.|->|<|>|,|\d.*)$')


def operand_end(toks, k):
    """Index of the first token after the operand of the co_await at k, and
    whether the operand is a plain postfix expression."""
    depth = 0
    angle = 0
    j = k + 1
    while j < len(toks):
        t = toks[j][0]
        if t in OPEN:
            depth += 1
        elif t in CLOSE:
            if depth == 0:
                return j, True
            depth -= 1
        elif depth == 0:
            if t == ';':
                return j, True
            if t == '<':
                angle += 1
            elif t == '>' and angle > 0:
                angle -= 1
            elif t == ',' and angle > 0:
                pass
            elif t == 'co_await' or not OPERAND.match(t) or t in {',', '>', '<'}:
                return j, False
        j += 1
    return j, True


def statement_level_assignment(toks, k):
    """True when toks[k-1] is a plain '=' that is not inside parentheses or
    brackets of the statement (so not in a condition or an argument)."""
    depth = 0
    j = k - 2
    while j >= 0:
        t = toks[j][0]
        if t in CLOSE:
            depth += 1
        elif t in OPEN:
            if depth == 0:
                return t == '{'
            depth -= 1
        elif t == ';' and depth == 0:
            return True
        j -= 1
    return True


def problems(text):
    code = blank_comments_and_literals(text)
    toks = tokens(code)
    found = []
    for k, (t, pos) in enumerate(toks):
        if t != 'co_await':
            continue
        prev = toks[k - 1][0] if k > 0 else ';'
        if prev == 'co_return':
            ok = True
        elif prev == '=':
            ok = statement_level_assignment(toks, k)
        elif prev == ')':
            # `if (x) co_await f();` starts a statement; `(T) co_await f()` is a cast.
            ok = True
        else:
            ok = prev in STATEMENT_START
        if ok:
            end, plain = operand_end(toks, k)
            ok = plain and end < len(toks) and toks[end][0] == ';'
        if not ok:
            found.append(code.count('\n', 0, pos) + 1)
    return sorted(set(found))


def files(paths):
    for path in paths:
        if os.path.isfile(path):
            yield path
            continue
        for root, dirs, names in os.walk(path):
            dirs[:] = sorted(d for d in dirs if not d.startswith('.') and d != 'build')
            for name in sorted(names):
                if name.endswith(EXTENSIONS):
                    yield os.path.join(root, name)


def main(argv):
    expect = argv[:1] == ['--expect-marked']
    paths = argv[1:] if expect else argv
    if not paths:
        paths = [p for p in ('src', 'tools', 'tests', 'bench', 'host', 'fuzz') if os.path.isdir(p)]
    failed = False
    checked = 0
    for path in files(paths):
        with open(path, encoding='utf-8', errors='replace') as f:
            text = f.read()
        checked += 1
        lines = text.split('\n')
        reported = problems(text)
        if expect:
            marked = [i + 1 for i, line in enumerate(lines) if MARKER in line]
            if not marked:
                print(f'{path}: no line is marked "{MARKER}"')
                failed = True
            for line in sorted(set(marked) | set(reported)):
                if (line in marked) != (line in reported):
                    what = 'not reported' if line in marked else 'reported but not marked'
                    print(f'{path}:{line}: {what}: {lines[line - 1].strip()}')
                    failed = True
        else:
            for line in reported:
                print(f'{path}:{line}: co_await inside a bigger expression; name the awaited value first: '
                      f'{lines[line - 1].strip()}')
                failed = True
    if checked == 0:
        print('no C++ files found')
        return 1
    return 1 if failed else 0


sys.exit(main(sys.argv[1:]))
PY
