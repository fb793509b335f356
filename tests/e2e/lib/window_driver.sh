# Drives the setup program's windows as a person would, with xdotool on the
# case's own display. Needs: case_c (tools/wine/case.sh), top and a fail
# function.
. "$top/tests/e2e/lib/poll.sh"

# EXPECTED STATUS: the host sees a Windows exit code through a Unix exit
# status, which keeps only its low byte (1603 arrives as 67).
exit_code_is() { [ "$2" = $(( $1 % 256 )) ]; }

start() { # PROGRAM [ARG...], in the background; its pid in setup_pid
  local program=$1
  shift
  (cd "$case_c" && exec wine "$program" "$@") &
  setup_pid=$!
}

visible_named() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
found_window() { window=$(visible_named "$1"); [ -n "$window" ]; }
wait_window() { poll 240 found_window "$1" || fail "no window '$1'"; }

# The prompt has no title: it is the visible 312 x 132 window.
found_prompt() {
  local id
  for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    if xdotool getwindowgeometry "$id" 2>/dev/null | grep -q 'Geometry: 312x132'; then prompt=$id; return 0; fi
  done
  return 1
}
wait_prompt() { poll 240 found_prompt || fail "no prompt"; }
# Answered by mouse: a click lands on the window under the pointer, while a key
# goes to whichever window holds the focus at that moment.
prompt_ok=(156 107)   # the OK button alone, centred at x = 116 + 40
prompt_close=(285 8)  # the close button: the same end as Cancel
answer_prompt() { xdotool mousemove --window "$prompt" "$1" "$2" click 1; }

click() { xdotool mousemove --window "$window" "$1" "$2" click 1; sleep 0.3; }

ended() { ! kill -0 "$setup_pid" 2>/dev/null; }
wait_exit() { # [EXPECTED exit code, 0 by default]
  poll 240 ended || fail "the program did not end"
  local status=0
  wait "$setup_pid" || status=$?
  exit_code_is "${1:-0}" "$status" || fail "exit status $status, not that of exit code ${1:-0}"
}

shoot() { mkdir -p "$top/build/screenshots"; import -window root "$top/build/screenshots/$1.png"; }
