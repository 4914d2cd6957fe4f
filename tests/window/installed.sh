#!/usr/bin/env bash
# Installs the game into a fresh prefix and starts it from another folder in a real window under Xvfb: it must find
# its package by its own place and reach level 1, and the desktop entry and the icons must be there.
# usage: installed.sh BUILD_FOLDER
set -euo pipefail

build=$1
source "$(dirname "$0")/display.sh"
prefix=$work/prefix

cmake --install "$build" --prefix "$prefix" >"$work/install.log" || fail "the install failed"
[[ -f $prefix/share/applications/skyrowan.desktop ]] || fail "no desktop entry"
for size in 16 48 256; do
    [[ -f $prefix/share/icons/hicolor/${size}x$size/apps/skyrowan.png ]] || fail "no icon of $size"
done

startDisplay 540x960
mkdir "$work/elsewhere"
cd "$work/elsewhere"
"$prefix/bin/skyrowan" --size 540x960 --save-dir "$work/save" >"$work/game.log" 2>&1 &
pids+=($!)
findWindow >/dev/null
for _ in $(seq 120); do
    if grep -q '"event":"playLevel"' "$work/save/services.jsonl" 2>/dev/null; then
        echo "the installed game reached level 1"
        exit 0
    fi
    sleep 0.5
done
fail "the installed game did not reach level 1"
