#!/bin/sh
# Runs a command once and checks its exit status and that its output holds a
# text: expect_status.sh STATUS TEXT COMMAND [ARGUMENT...]
expected_status=$1
expected_text=$2
shift 2
output=$("$@" 2>&1)
status=$?
printf '%s\n' "$output"
if [ "$status" -ne "$expected_status" ]; then
    echo "expected exit status $expected_status, got $status" >&2
    exit 1
fi
if ! printf '%s\n' "$output" | grep -qF -- "$expected_text"; then
    echo "expected the output to hold: $expected_text" >&2
    exit 1
fi
