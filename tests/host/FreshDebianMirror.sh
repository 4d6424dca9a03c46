#!/usr/bin/env bash
# scripts/fresh-debian takes its mirror from the apt sources of the machine that it runs on, in either of their two
# forms, passes over sources of code, of security updates and those switched off, and stops with a clear message when
# apt names none and MIRROR is unset.
set -euo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/parts"
printf 'Dir::Etc::sourcelist "%s/list";\nDir::Etc::sourceparts "%s/parts";\n' "$work" "$work" >"$work/apt.conf"
export APT_CONFIG=$work/apt.conf
failures=0

# expect WHAT MIRROR: the script prints MIRROR as its mirror, or fails with a message that names MIRROR when it is empty.
expect() {
    local answer status=0
    answer=$(scripts/fresh-debian --mirror 2>"$work/error") || status=$?
    if [[ -z $2 ]]; then
        ((status != 0)) && grep -q MIRROR "$work/error" && return
        echo "$1: expected a clear failure, got status $status and '$answer'" >&2
    else
        ((status == 0)) && [[ $answer == "$2" ]] && return
        echo "$1: expected $2, got status $status and '$answer' $(cat "$work/error")" >&2
    fi
    failures=$((failures + 1))
}

expect "no sources at all" ""
printf '# deb http://commented.example/debian bookworm main\ndeb-src http://code.example/debian bookworm main\n' \
    >"$work/list"
expect "only code and comments" ""
printf 'deb [signed-by=/keys/a.gpg] http://security.example/debian-security bookworm-security main\n' >>"$work/list"
printf 'deb [arch=amd64 signed-by=/keys/a.gpg] http://line.example/debian bookworm main\n' >>"$work/list"
expect "the one-line list" http://line.example/debian
MIRROR=http://chosen.example/debian expect "MIRROR set" http://chosen.example/debian
cat >"$work/parts/machine.sources" <<'SOURCES'
Types: deb
URIs: http://off.example/debian
Suites: bookworm
Enabled: no

Types: deb
URIs: http://security.example/debian-security
Suites: bookworm-security

Types: deb-src deb
URIs: http://stanza.example/debian
Suites: bookworm bookworm-updates
Components: main
SOURCES
expect "a deb822 file, before the one-line list" http://stanza.example/debian
exit $((failures > 0))
