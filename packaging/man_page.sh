#!/usr/bin/env bash
# Writes PROGRAM's manual page, gzipped, from what the program itself prints
# for --help and --version, so that the page cannot drift from the program.
# A program whose --help lists "Commands:" gets a section that holds each
# command's own "PROGRAM COMMAND --help".
# Usage: man_page.sh PROGRAM SUMMARY SEE_ALSO OUTPUT
set -euo pipefail

program=$1
summary=$2
see_also=$3
output=$4

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The editor answers --help without a display. The English pages are made
# from the English help, whatever the language of the machine that builds them.
export QT_QPA_PLATFORM=offscreen LANGUAGE= LC_ALL=C.UTF-8

# Verbatim roff: backslashes and minus signs escaped, no line taken for a request.
verbatim() {
    echo .nf
    sed -e 's/\\/\\e/g' -e 's/-/\\-/g' -e 's/^/\\\&/'
    echo .fi
}

{
    commands=$("$program" --help | sed -n '/^Commands:$/,/^$/s/^  \([a-z][a-z-]*\).*/\1/p')
    if [[ -n $commands ]]; then
        echo '[COMMANDS]'
        for command in $commands; do
            echo ".SS $command"
            "$program" "$command" --help | verbatim
        done
    fi
    echo '[SEE ALSO]'
    echo "$see_also"
} >"$scratch/include"

help2man --no-info --section 1 --name "$summary" --include "$scratch/include" \
    --output "$scratch/page" "$program"
gzip -9n <"$scratch/page" >"$output"
