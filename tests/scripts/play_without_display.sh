#!/usr/bin/env bash
# scripts/play on a machine without a display: it must fall back to the headless demo and
# show the player coming back after 1000 seconds away.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
out="$(mktemp)"
trap 'rm -f "$out"' EXIT
env -u DISPLAY -u WAYLAND_DISPLAY "$root/scripts/play" >"$out" 2>&1
status=$?
if [ "$status" -ne 0 ]; then
  echo "scripts/play exited with $status:" >&2
  tail -20 "$out" >&2
  exit 1
fi
if ! grep -q '"key":"玩家离线时长","ok":true,"value":1000' "$out"; then
  echo "the headless demo did not report the time away:" >&2
  tail -20 "$out" >&2
  exit 1
fi
echo "scripts/play ran the headless demo"
