#!/usr/bin/env bash
# The folders under src/ stack, and no include climbs:
#   core/ (the machine) < windowparts/ (what every window shares) < the subsystems < app/.
# Among the subsystems only app/ includes mainwindow/, and no subsystems include
# each other in a cycle. Code outside gui/ folders includes no gui/ header.
#
#   check_includes.sh SRC_DIR   prints every offending include; fails if there is one
#   check_includes.sh --self-test
set -uo pipefail

# Sets `floor` to the floor of folder $1.
floor_of() {
    case "$1" in
        core) floor=0 ;;
        windowparts) floor=1 ;;
        app) floor=3 ;;
        *) floor=2 ;;
    esac
}

check() {
    local src=$1 faults=0 file folder target floor floor_file floor_target line path edges
    [ -d "$src" ] || { echo "no folder $src"; return 2; }
    edges=$(mktemp)
    while IFS= read -r file; do
        folder=${file%%/*}
        floor_of "$folder"; floor_file=$floor
        while IFS= read -r line; do
            path=${line#*\"}
            path=${path%%\"*}
            target=${path%%/*}
            [ "$target" != "$path" ] && [ -d "$src/$target" ] || continue
            floor_of "$target"; floor_target=$floor
            if [[ $file != */gui/* && $folder != windowparts && $folder != app ]] &&
               [[ $path == */gui/* || $target == windowparts ]]; then
                echo "$file includes $path: code outside gui/ includes a window header"; faults=1
            elif [ "$target" = "$folder" ]; then
                continue
            elif (( floor_target > floor_file )); then
                echo "$file includes $path: $folder/ lies below $target/"; faults=1
            elif [ "$target" = mainwindow ] && [ "$folder" != app ]; then
                echo "$file includes $path: only app/ includes mainwindow/"; faults=1
            fi
            (( floor_file == 2 && floor_target == 2 )) && echo "$folder $target" >> "$edges"
        done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$src/$file")
    done < <(cd "$src" && find . -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inc' \) | sed 's#^\./##' | sort)

    # A cycle among the subsystems (two folders that include each other, or a longer ring).
    local loop
    loop=$(sort -u "$edges" | tsort 2>&1 >/dev/null | sed -n 's/^tsort: //p' | grep -v 'input contains a loop' | tr '\n' ' ')
    if [ -n "$loop" ]; then
        echo "folders that include each other in a ring: $loop"; faults=1
    fi
    rm -f "$edges"
    return $faults
}

self_test() {
    local root failed=0
    root=$(mktemp -d)
    trap 'rm -rf "$root"' RETURN
    # Each case: a tree of "file: include" pairs and a text the report must hold ("" = clean).
    run_case() {
        local name=$1 expected=$2
        shift 2
        local tree="$root/$name" out status
        mkdir -p "$tree"
        for pair in "$@"; do
            local file=${pair%%:*} include=${pair#*:}
            mkdir -p "$tree/$(dirname "$file")"
            [ -n "$include" ] && echo "#include \"$include\"" >> "$tree/$file" || touch "$tree/$file"
        done
        out=$(check "$tree"); status=$?
        if [ -z "$expected" ]; then
            (( status == 0 )) || { echo "self-test $name: clean tree refused: $out"; failed=1; }
        elif (( status == 0 )) || [[ $out != *"$expected"* ]]; then
            echo "self-test $name: expected \"$expected\", got status $status: $out"; failed=1
        fi
    }
    local base=("core/A.h:" "core/gui/W.h:core/A.h" "windowparts/P.h:core/gui/W.h" "rameditor/R.h:core/A.h"
                "rameditor/gui/RW.h:windowparts/P.h" "workfiles/F.h:core/A.h" "mainwindow/D.h:core/A.h" "rameditor/S.cpp:workfiles/F.h"
                "mainwindow/gui/M.h:rameditor/gui/RW.h" "app/main.cpp:mainwindow/gui/M.h")
    run_case clean "" "${base[@]}"
    run_case core_climbs "core/B.cpp includes mainwindow/D.h: core/ lies below mainwindow/" "${base[@]}" "core/B.cpp:mainwindow/D.h"
    run_case floor_climbs "windowparts/Q.cpp includes rameditor/R.h: windowparts/ lies below rameditor/" "${base[@]}" "windowparts/Q.cpp:rameditor/R.h"
    run_case mainwindow_included "workfiles/gui/G.cpp includes mainwindow/gui/M.h: only app/" "${base[@]}" "workfiles/gui/G.cpp:mainwindow/gui/M.h"
    run_case pair "folders that include each other in a ring:" "${base[@]}" "workfiles/gui/I.cpp:rameditor/R.h"
    run_case ring "in a ring:" "${base[@]}" "captions/C.h:rameditor/R.h" "workfiles/T.cpp:captions/C.h"
    run_case headless_takes_gui "rameditor/T.cpp includes rameditor/gui/RW.h: code outside gui/" "${base[@]}" "rameditor/T.cpp:rameditor/gui/RW.h"
    run_case headless_takes_floor "core/C.cpp includes windowparts/P.h" "${base[@]}" "core/C.cpp:windowparts/P.h"
    run_case headless_takes_floor_above "workfiles/U.cpp includes windowparts/P.h: code outside gui/" "${base[@]}" "workfiles/U.cpp:windowparts/P.h"
    return $failed
}

case "${1:-}" in
    --self-test) self_test ;;
    "") echo "usage: $0 SRC_DIR | --self-test"; exit 2 ;;
    *) check "$1" ;;
esac
