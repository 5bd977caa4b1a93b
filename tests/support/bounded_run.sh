# Shared by the hostile-input scripts (sourced, POSIX sh): run a program under
# a time and a memory bound, then check its status and what it said. The
# caller sets case_name before each case and failures=0 once.

fail() {
    echo "FAIL $case_name: $1" >&2
    printf '%s\n' "$output" | tail -n 20 >&2
    failures=$((failures + 1))
}

# bounded SECONDS MEGABYTES COMMAND...: runs the command with its output in
# $output, its status in $status (124 when the time ran out) and its wall time
# in $took (ms).
bounded() {
    seconds=$1
    megabytes=$2
    shift 2
    started=$(date +%s%N)
    output=$( (ulimit -v $((megabytes * 1024)) && exec timeout -k 5 "$seconds" "$@") 2>&1)
    status=$?
    took=$((($(date +%s%N) - started) / 1000000))
}

# expect STATUS PATTERN: the last bounded run ended with STATUS and said PATTERN.
expect() {
    if [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
        fail "did not end within its time (status $status)"
    elif [ "$status" -ne "$1" ]; then
        fail "expected status $1, got $status"
    elif ! printf '%s\n' "$output" | grep -q -- "$2"; then
        fail "the output does not say \"$2\""
    else
        echo "ok   $case_name ($took ms)"
    fi
}
