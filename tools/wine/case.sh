# One test case under Wine, for scripts that drive several programs and
# real clients in the same prefix: source this file, call case_start, then
# run programs with case_wine (or `wine` itself: WINEPREFIX and DISPLAY are
# set); the case's prefix and display go away when the script exits.
# case_dir, WINEPREFIX, DISPLAY and case_c (the C: drive on the host) are set.

case_top=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
. "$case_top/tools/wine/env.sh"

# Runs as the exit trap, often under set -e: no step may end it early, or a
# display left behind would hold the test runner's output open for ever.
case_stop() {
  [ -n "${case_dir:-}" ] || return 0
  WINEPREFIX="$case_dir/prefix" wineserver -k 2>/dev/null || true
  WINEPREFIX="$case_dir/prefix" wineserver -w 2>/dev/null || true
  if [ -n "${case_xvfb_pid:-}" ]; then kill "$case_xvfb_pid" 2>/dev/null || true; fi
  if [ -n "${ZOR_KEEP_CASE:-}" ]; then echo "case kept: $case_dir" >&2; else rm -rf "$case_dir"; fi
  case_dir=
}

# System files are only ever read: link them; everything else is copied,
# dot files too (without Wine's update stamp every run would rebuild the prefix).
case_copy_prefix() {
  local template=$1 target=$2 item rel
  mkdir -p "$target/drive_c"
  cp -al "$template/drive_c/windows" "$target/drive_c/windows"
  shopt -s dotglob
  for item in "$template"/* "$template"/drive_c/*; do
    case "$item" in */drive_c|*/drive_c/windows) continue ;; esac
    rel=${item#"$template"/}
    cp -a "$item" "$target/$rel"
  done
  shopt -u dotglob
}

case_start_display() {
  # Never on the test's own output: a display that outlived its case would keep the runner waiting.
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$case_dir/display" >/dev/null 2>&1 &
  case_xvfb_pid=$!
  local _
  # A loaded machine may take a while; a display that never comes is said plainly.
  for _ in $(seq 600); do [ -s "$case_dir/display" ] && break; sleep 0.05; done
  [ -s "$case_dir/display" ] || { echo "case: Xvfb gave no display within 30 s" >&2; return 1; }
  export DISPLAY=":$(cat "$case_dir/display")"
}

case_start() {
  local template=${ZOR_WINE_TEMPLATE:-$case_top/build/wine/template}
  "$case_top/tools/wine/make-prefix" "$template"
  mkdir -p "$case_top/build/wine"
  case_dir=$(mktemp -d "$case_top/build/wine/case.XXXXXX")
  trap case_stop EXIT
  case_copy_prefix "$template" "$case_dir/prefix"
  export WINEPREFIX="$case_dir/prefix"
  case_c="$WINEPREFIX/drive_c"
  mkdir -p "$case_c/zortest/results"
  case_start_display
}

# case_wine PROGRAM [ARG...]: host files or folders named as arguments (and
# the program itself) are copied into C:\zortest and passed by Windows path.
case_wine() {
  local program=$1 arg
  shift
  cp "$program" "$case_c/zortest/"
  local args=()
  for arg in "$@"; do
    if [ -e "$arg" ]; then
      cp -r "$arg" "$case_c/zortest/"
      args+=("C:\\zortest\\$(basename "$arg")")
    else
      args+=("$arg")
    fi
  done
  (cd "$case_c/zortest" && wine "C:\\zortest\\$(basename "$program")" "${args[@]}")
}
