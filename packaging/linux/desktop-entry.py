#!/usr/bin/env python3
"""Writes the desktop entry: its comment names the three kinds of content,
in every language whose string table has the three texts (a regional table
such as pt_BR takes what it lacks from its language's table, as the app does)."""
import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

KEYS = ('live_tv', 'movies', 'series')


SEPARATORS = {'ar': '، ', 'zh': '、'}


def texts(ts_file, fallback=None):
    found = dict(fallback or {})
    for message in ET.parse(ts_file).getroot().iter('message'):
        key = message.get('id')
        translation = message.find('translation')
        if key in KEYS and translation is not None and translation.text and \
                translation.get('type') not in ('unfinished', 'obsolete', 'vanished'):
            found[key] = ' '.join(translation.text.split())
    return found if len(found) == len(KEYS) else None


def comment(found, code='en'):
    return SEPARATORS.get(code.split('_')[0], ', ').join(found[k] for k in KEYS)


def main(template, l10n_dir, out):
    english = texts(os.path.join(l10n_dir, 'vantoro_en.ts'))
    comments = [f'Comment={comment(english)}']
    for ts_file in sorted(glob.glob(os.path.join(l10n_dir, 'vantoro_*.ts'))):
        code = re.match(r'vantoro_(.+)\.ts$', os.path.basename(ts_file)).group(1)
        if code == 'en':
            continue
        base = os.path.join(l10n_dir, f'vantoro_{code.split("_")[0]}.ts')
        found = texts(ts_file, texts(base) if '_' in code and os.path.exists(base) else None)
        if found:
            comments.append(f'Comment[{code}]={comment(found, code)}')
    with open(template, encoding='utf-8') as f:
        text = f.read().replace('@COMMENTS@', '\n'.join(comments))
    with open(out + '.tmp', 'w', encoding='utf-8') as f:
        f.write(text)
    os.replace(out + '.tmp', out)


if __name__ == '__main__':
    main(*sys.argv[1:4])
