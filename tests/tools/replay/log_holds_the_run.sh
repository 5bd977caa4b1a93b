#!/bin/sh
# A run's messages land in the user folder's "picture-cross.log", one stamped
# line each: a damaged per-user "game.xml" is reported there.
# log_holds_the_run.sh REPLAY SCRIPT USER_FOLDER
replay=$1
script=$2
user=$3
settings="$user/Tavrine Games/Picture Cross"
log="$user/picture-cross.log"
rm -rf "$user" && mkdir -p "$settings" && printf '<game' > "$settings/game.xml" || exit 1
"$replay" "$script" --user "$user" || exit 1
stamp='[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}\.[0-9]{3}Z'
if ! grep -F "\"$settings/game.xml\"" "$log" | grep -qE "^$stamp "; then
    echo "expected $log to report the damaged game.xml; it holds:" >&2
    cat "$log" >&2
    exit 1
fi
