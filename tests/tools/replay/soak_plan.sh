#!/usr/bin/env bash
# Writes the replay script of a soak run and the model of what it plays: two
# profiles play level after level through the game's own screens, winning
# with 0, 1 and 2 mistakes and with a hint, losing and restarting, buying a
# second chance, giving up, leaving through the pause menu, and switching
# profiles on the "Players" screen; the script measures memory, records and
# sound sources on the way and checks them at the end.
# Usage: soak_plan.sh short|long SCRIPT MODEL
set -euo pipefail

size=$1
script=$2
model=$3

# The buttons the run presses, by window and control id ("click-control");
# pack and level cards are items of their windows' paged grids.
readonly play_button="Title 1"
readonly players_new="Players 5"
readonly players_ok="Players 8"
readonly name_box="Players_EditBox 2"
readonly name_ok="Players_EditBox 3"
readonly skip_yes="Confirm_Skip_Tutorial 3"
readonly menu_leave="GP_Menu 3"
readonly leave_yes="Confirm_Close_Lvl 3"
readonly finish_next="GP_Finish 1"
readonly finish_back="GP_Finish 3"
readonly menu_back="Packs_Menu 5"
readonly trophy_ok="1"
readonly chance_restart="Confirm_SecondChance 3"
readonly chance_buy="Confirm_SecondChance 4"
readonly chance_give_up="Confirm_SecondChance 5"
readonly chance_buy_yes="Confirm_SecondChanceBuy 3"
# Places on the screens that are no window's controls (game pixels): the
# title's change-player text, the tutorial's skip button, the pause button.
readonly change_player="512 80"
readonly skip_tutorial="740 36"
readonly pause_button="984 36"
# The level screen's item places (pages_levels.xml): a leave through the
# pause menu comes back to a level only where the screen can pick it again,
# which is every level since the screen has a place for each of the largest
# pack's levels.
readonly level_places=30
# What a win with 0, 1 and 2 mistakes earns at least; a level continued
# after a second chance counts its mistakes anew, so it earns at least one.
readonly stars_by_mistakes=(3 2 1)
readonly second_chance_price=200

pack=0
level=0
plays=0
wins=0
at_finish=0

emit() { printf '%s\n' "$*" >>"$script"; }
note() { printf '%s\n' "$*" >>"$model"; }

settle() { emit "wait ${1:-1s}"; }

# The first profile: Play asks for a name.
first_profile() {
    emit "until window Title timeout 30s"
    settle
    emit "click-control $play_button"
    name_entry "$1"
    emit "until window Packs timeout 10s"
    settle
    note "profile $1"
}

name_entry() {
    emit "until window Players_EditBox timeout 5s"
    settle
    emit "click-control $name_box"
    emit "type $1"
    emit "click-control $name_ok"
    emit "until window Players_EditBox closed timeout 5s"
    settle
}

# From the finish window back to the title.
finish_to_title() {
    emit "click-control $finish_back"
    emit "until window Levels timeout 10s"
    settle
    emit "click-control $menu_back"
    emit "until window Packs timeout 10s"
    settle
    emit "click-control $menu_back"
    emit "until window Title timeout 10s"
    settle
    at_finish=0
}

# From the finish window to the title, a new profile on the "Players"
# screen, then Play.
switch_to_new_profile() {
    finish_to_title
    emit "click $change_player"
    emit "until window Players timeout 5s"
    settle
    emit "click-control $players_new"
    name_entry "$1"
    emit "click-control $players_ok"
    emit "until window Players closed timeout 5s"
    settle
    emit "click-control $play_button"
    emit "until window Packs timeout 10s"
    settle
    note "profile $1"
    pack=0
    level=0
}

open_pack() {
    leave_finish
    pack=$1
    level=0
    emit "click-item Packs $pack"
    emit "until window Levels timeout 10s"
    settle
}

open_level() {
    emit "click-item Levels $level"
    emit "until window Levels closed timeout 5s"
    settle
    if ((pack == 0 && level == 0)); then
        emit "click $skip_tutorial"
        emit "until window Confirm_Skip_Tutorial timeout 5s"
        settle 0.5s
        emit "click-control $skip_yes"
        emit "until window Confirm_Skip_Tutorial closed timeout 5s"
        settle 0.5s
    fi
}

# Wins the level being played with that many mistakes (and a hint first).
win() {
    local mistakes=$1 hint=${2:-}
    if [[ -n $hint ]]; then
        emit "hint"
        settle
        emit "dismiss Trophy_Get $trophy_ok"
    fi
    if ((mistakes > 0)); then
        emit "mistakes $mistakes"
        settle 0.5s
    fi
    finish "${stars_by_mistakes[mistakes]}"
}

finish() {
    emit "solve"
    # A trophy won by the level shows at the end of its sweep and holds the
    # level, and so its finish window, until it is dismissed.
    settle 2s
    emit "dismiss Trophy_Get $trophy_ok"
    emit "until window GP_Finish timeout 60s"
    settle
    emit "dismiss Trophy_Get $trophy_ok"
    note "won $pack $level $1"
    plays=$((plays + 1))
    wins=$((wins + 1))
    at_finish=1
    emit "measure records as level_$plays"
    emit "measure memory as level_$plays"
    if ((wins == 1)); then
        emit "measure records as first_level"
    fi
    if ((wins == 10)); then
        emit "measure memory as after_ten_levels"
    fi
}

# Next from the finish window: the next level, or the packs after the last.
next_level() {
    emit "click-control $finish_next"
    emit "until window GP_Finish closed timeout 5s"
    settle 1.5s
    level=$((level + 1))
    at_finish=0
}

leave_finish() {
    if ((at_finish)); then
        next_level
    fi
}

# Three mistakes lose the level; the second chance question follows.
lose() {
    emit "mistakes 3"
    emit "until window Confirm_SecondChance timeout 10s"
    settle 3s
    note "lost"
    plays=$((plays + 1))
}

lose_and_restart() {
    lose
    emit "click-control $chance_restart"
    emit "until window Confirm_SecondChance closed timeout 5s"
    settle
    win 0
}

lose_and_buy_second_chance() {
    lose
    emit "click-control $chance_buy"
    emit "until window Confirm_SecondChanceBuy timeout 5s"
    settle
    emit "click-control $chance_buy_yes"
    emit "until window Confirm_SecondChanceBuy closed timeout 5s"
    settle
    note "bought $second_chance_price"
    finish 1
}

lose_and_give_up() {
    lose
    emit "click-control $chance_give_up"
    emit "until window Levels timeout 10s"
    settle
    open_level
    win 0
}

leave_through_pause_menu() {
    emit "click $pause_button"
    emit "until window GP_Menu timeout 5s"
    settle
    emit "click-control $menu_leave"
    emit "until window Confirm_Close_Lvl timeout 5s"
    settle
    emit "click-control $leave_yes"
    emit "until window Levels timeout 10s"
    settle
    plays=$((plays + 1))
    open_level
}

# One level of a profile's run; `step` picks what happens in it. A loss
# costs a heart, which comes back only after twenty minutes of game time:
# one loss in thirty levels leaves the hearts enough to refill.
play_level() {
    local step=$1
    leave_finish
    if ((step % 30 == 19)); then
        lose_and_restart
        return
    fi
    case $((step % 10)) in
        1) win 1 ;;
        4) win 2 ;;
        6) win 0 hint ;;
        7)
            if ((level < level_places)); then
                leave_through_pause_menu
            fi
            win 0
            ;;
        *) win 0 ;;
    esac
}

# A profile plays the packs given, each from its first level to its last.
play_packs() {
    local first_step=$1 pack_id count step=$1
    shift
    for pack_id in "$@"; do
        count=${pack_sizes[pack_id]}
        open_pack "$pack_id"
        open_level
        while ((level < count)); do
            play_level "$step"
            step=$((step + 1))
            if ((level + 1 < count)); then
                next_level
            else
                level=$count
            fi
        done
    done
}

readonly pack_sizes=(30 30 25 25 20 20)

: >"$script"
: >"$model"
emit "# Generated by soak_plan.sh $size: do not edit."

case $size in
    short)
        first_profile Ann
        open_pack 0
        open_level
        play_level 0
        for step in 1 4 6 19; do
            next_level
            play_level "$step"
        done
        next_level
        leave_through_pause_menu
        win 0
        next_level
        lose_and_give_up
        next_level
        win 2
        switch_to_new_profile Bob
        open_pack 0
        open_level
        play_level 0
        for step in 1 2; do
            next_level
            play_level "$step"
        done
        ;;
    long)
        first_profile Ann
        play_packs 0 0 1
        open_pack 2
        open_level
        lose_and_buy_second_chance
        while ((level + 1 < ${pack_sizes[2]})); do
            next_level
            play_level "$level"
        done
        level=${pack_sizes[2]}
        play_packs 3 3 4
        switch_to_new_profile Bob
        play_packs 5 0 1
        ;;
    *)
        echo "soak_plan.sh: the size is short or long, not \"$size\"" >&2
        exit 2
        ;;
esac

# The last finish window is open, as it was for the first level's records;
# then back on the title, everything quiet.
emit "expect records within 10% of first_level"
finish_to_title
settle 2s
emit "measure memory as at_end"
emit "expect memory within 10% of after_ten_levels"
emit "settle sources 1"
emit "measure sources as once_quiet"
emit "expect error none"
note "plays $plays"
