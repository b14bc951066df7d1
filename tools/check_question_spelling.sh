#!/usr/bin/env bash
# Lists the words of the question texts that the Bulgarian dictionary does not know,
# each with the slots it stands in, so that a reviewer can go through them one by one.
# Words shown misspelt on purpose (orthography questions, split syllables, letters in
# doubt) are expected here; anything else is a typo to fix.
# Needs Debian's hunspell and hunspell-bg.
set -euo pipefail
cd "$(dirname "$0")/.."
content=game/question_bank_content.cpp

# One line per text: "<slot> <text>", slots taken from the "// N" line above each row.
texts=$(awk '
    /^    \/\/ [0-9]+$/ { slot = $2; next }
    slot != "" {
        line = $0
        while (match(line, /u"[^"]*"/)) {
            print slot " " substr(line, RSTART + 2, RLENGTH - 3)
            line = substr(line, RSTART + RLENGTH)
        }
    }' "$content")

count=$(printf '%s\n' "$texts" | wc -l)
echo "$count texts read from $content"

unknown=$(printf '%s\n' "$texts" | cut -d' ' -f2- | hunspell -d bg_BG -l | sort -u)
if [ -z "$unknown" ]; then
    echo "No unknown words."
    exit 0
fi

echo "Unknown words and the slots they stand in:"
while IFS= read -r word; do
    slots=$(printf '%s\n' "$texts" | LC_ALL=C.UTF-8 grep -wF -- "$word" | cut -d' ' -f1 | sort -nu | paste -sd, -)
    printf '  %-24s %s\n' "$word" "$slots"
done <<<"$unknown"
