# shortcut_check LINK TARGET ARGUMENTS: judges a shortcut with the host's
# shell-link reader: target and arguments (empty: none) through lnkinfo, the
# show command (SW_SHOW, 5) from the header, since lnkinfo of this Debian
# release always prints 0 for it. Prints the problem and fails.
shortcut_check() {
  local link=$1 target=$2 arguments=$3 info
  [ -f "$link" ] || { echo "no shortcut $link"; return 1; }
  info=$(lnkinfo "$link") || { echo "lnkinfo cannot read $link"; return 1; }
  grep -qxF "$(printf '\tLocal path\t\t\t: %s' "$target")" <<<"$info" || { echo "$link: target is not $target"; return 1; }
  if [ -n "$arguments" ]; then
    grep -qxF "$(printf '\tCommand line arguments\t\t: %s' "$arguments")" <<<"$info" ||
      { echo "$link: arguments are not $arguments"; return 1; }
  elif grep -q 'Command line arguments' <<<"$info"; then
    echo "$link: has arguments"
    return 1
  fi
  # Shell link header: size 0x4C, show command at offset 0x3C.
  [ "$(od -An -tu4 -N4 "$link" | tr -d ' ')" = 76 ] || { echo "$link: no shell link header"; return 1; }
  [ "$(od -An -tu4 -j60 -N4 "$link" | tr -d ' ')" = 5 ] || { echo "$link: show command is not SW_SHOW"; return 1; }
}
