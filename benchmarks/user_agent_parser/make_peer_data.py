#!/usr/bin/env python3
"""Extracts the user-agent benchmark's data from Debian's uap-core package.

    apt-get install uap-core python3-yaml && python3 make_peer_data.py

Writes into the parser's test data, prefab/user_agent_http_header_parser/tests/data/:
- corpus.txt: the distinct user agents of the package's test files, one a line,
  in the order first met (tests/test_ua.yaml, test_os.yaml, test_device.yaml,
  test_resources/pgts_browser_list.txt, firefox_user_agent_strings.txt);
- peer_user_agent.tsv and peer_os.tsv: the expressions of regexes.yaml's
  user-agent and OS lists in their order, each line "<flags>\t<expression>"
  (flags "i" or empty).
The data is Apache-2.0 licensed (Copyright 2009 Google Inc.), see THIRD_PARTY.md.
"""

import os
import yaml

SOURCE = '/usr/share/uap-core'
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, '..', '..', 'prefab', 'user_agent_http_header_parser', 'tests', 'data')


def load(path):
    with open(os.path.join(SOURCE, path), encoding='utf-8') as f:
        return yaml.safe_load(f)


def lines(path):
    with open(os.path.join(SOURCE, path), encoding='utf-8') as f:
        return [line.rstrip('\r\n') for line in f]


def main():
    seen = set()
    corpus = []

    def take(text):
        # A line break would split the one-a-line file; no test text has one.
        if text and text not in seen and '\n' not in text and '\r' not in text:
            seen.add(text)
            corpus.append(text)

    for name in ('tests/test_ua.yaml', 'tests/test_os.yaml', 'tests/test_device.yaml'):
        for case in load(name)['test_cases']:
            take(case['user_agent_string'])
    for name in ('test_resources/pgts_browser_list.txt', 'test_resources/firefox_user_agent_strings.txt'):
        for line in lines(name):
            take(line)

    regexes = load('regexes.yaml')
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, 'corpus.txt'), 'w', encoding='utf-8', newline='\n') as f:
        f.write('\n'.join(corpus) + '\n')
    for key, name in (('user_agent_parsers', 'peer_user_agent.tsv'), ('os_parsers', 'peer_os.tsv')):
        with open(os.path.join(OUT, name), 'w', encoding='utf-8', newline='\n') as f:
            for entry in regexes[key]:
                f.write(entry.get('regex_flag', '') + '\t' + entry['regex'] + '\n')
    print(len(corpus), 'user agents;', len(regexes['user_agent_parsers']), '+', len(regexes['os_parsers']),
          'expressions')


if __name__ == '__main__':
    main()
