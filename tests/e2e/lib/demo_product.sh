# The demo product's state on a Wine case's machine, judged by real clients:
# files, `wine reg query`, `wine uninstaller --list`, lnkinfo and the demo
# programs' action log. Needs: top, case_dir, case_c (tools/wine/case.sh),
# zorpack, stub, programs, and a fail function.
. "$top/tests/e2e/lib/poll.sh"
. "$top/tests/e2e/lib/shortcut_check.sh"

name='Korvane 技术预览版'
folder='C:\Program Files\Velmora\Velmora AntiVirus Technology Preview'
registration="HKLM\\SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\$name"
run_key='HKLM\SOFTWARE\Microsoft\Windows\CurrentVersion\Run'
product_key='HKLM\Software\Velmora\Velmora AntiVirus Technology Preview'

# With "reference", the demo's <profile> is taken out first: the product
# then rests on the reference defaults, which must behave the same.
prepare_package() {
  "$top/examples/stage-demo" "$case_dir/product" "$programs"
  if [ "${1:-}" = reference ]; then
    sed -i '/<profile /,/<\/profile>/d' "$case_dir/product/setup.xml"
    ! grep -q '<profile' "$case_dir/product/setup.xml" || fail "the demo's profile is still there"
  fi
  "$zorpack" build "$case_dir/product/setup.xml" -o "$case_dir/zorsetup.exe" --stub "$stub"
  entries=$("$zorpack" list "$case_dir/zorsetup.exe" | tail -n +2 | wc -l)
  installed="$case_c/Program Files/Velmora/Velmora AntiVirus Technology Preview"
  start_menu="$case_c/users/root/AppData/Roaming/Microsoft/Windows/Start Menu/Programs"
  desktop="$case_c/users/root/Desktop"
  log="$case_c/ProgramData/ZorDemo/actions.log"
}

# Resource by resource (type, name, language, size), a package aside.
program_resources() { wrestool -l "$1" | grep -v "^--type='FILES'" | sed 's/offset=0x[0-9a-f]* //'; }
same_program_resources() {
  [ -f "$1" ] && [ "$(program_resources "$1")" = "$(program_resources "$2")" ] &&
    ! wrestool -l "$1" | grep -q "^--type='FILES'"
}

# Wine's console speaks the ANSI code page of the case: 936.
from_console() { iconv -f GBK -t UTF-8 | tr -d '\r'; }
reg_value() { wine reg query "$1" /v "$2" 2>/dev/null | from_console | sed -n "s/^ *$2 *REG_SZ *//p"; }
listed() { wine uninstaller --list 2>/dev/null | from_console | grep -qF "$name"; }
has_key() { wine reg query "$1" >/dev/null 2>&1; }
# The engines wait for few actions, so a program may leave its trace after
# the setup program has ended: a trace gets 20 s to appear.
eventually() { poll 80 "$@"; }
has_line() { grep -qxF "$1" "$log" 2>/dev/null; }
await_line() { eventually has_line "$1"; }
line_of() { await_line "$1" && grep -nxF "$1" "$log" | head -n 1 | cut -d: -f1; }
before() {
  local a b
  a=$(line_of "$1") b=$(line_of "$2")
  [ -n "$a" ] && [ -n "$b" ] && [ "$a" -lt "$b" ] || fail "log: '$1' does not come before '$2'"
}
logged() { await_line "$1" || fail "log has no '$1' in: $(tr '\n' '|' < "$log")"; }
not_logged() { ! has_line "$1" || fail "log has '$1'"; }
shortcut() { shortcut_check "$@" || fail "see above"; }

# The installation's record lists every file with its size and SHA-256.
check_manifest() { # FOLDER
  local record="$1/install.manifest" size digest name
  head -n 1 "$record" | grep -qx 'zorsetup install manifest 1' || fail "no installation record"
  [ "$(grep -c '^file ' "$record")" = "$entries" ] || fail "the record does not list every entry"
  while read -r _ size digest name; do
    name=${name//\\//}
    [ "$(stat -c %s "$1/$name")" = "$size" ] || fail "record: size of $name"
    [ "$(sha256sum < "$1/$name" | cut -d' ' -f1)" = "$digest" ] || fail "record: SHA-256 of $name"
  done < <(grep '^file ' "$record")
}

# The product as an installation leaves it (after the oncomplete actions).
check_product_installed() {
  diff -r -x install.manifest -x zoruninstall.exe "$case_dir/product" "$installed" >/dev/null ||
    fail "installed files differ from the product"
  same_program_resources "$installed/zoruninstall.exe" "$case_dir/zorsetup.exe" ||
    fail "the installed uninstaller does not carry its setup program's resources"
  check_manifest "$installed"

  [ "$(reg_value "$registration" DisplayIcon)" = "$folder\\zoruninstall.exe" ] || fail "DisplayIcon"
  [ "$(reg_value "$registration" DisplayName)" = "$name" ] || fail "DisplayName"
  [ "$(reg_value "$registration" HelpLink)" = "https://www.example.com/korvane/" ] || fail "HelpLink"
  [ "$(reg_value "$registration" Publisher)" = "Velmora" ] || fail "Publisher"
  [ "$(reg_value "$registration" UninstallString)" = "\"$folder\\zoruninstall.exe\" /uninstall" ] || fail "UninstallString"
  [ "$(reg_value "$registration" QuietUninstallString)" = "\"$folder\\zoruninstall.exe\" /uninstall /silent" ] ||
    fail "QuietUninstallString"
  [ "$(reg_value "$registration" InstallLocation)" = "$folder" ] || fail "InstallLocation"
  [ "$(reg_value "$run_key" zortray)" = "\"$folder\\zortray.exe\"" ] || fail "the Run value"
  listed || fail "not in the list of installed programs"
  eventually has_key "$product_key" || fail "zorcore -installproduct left no product key"

  shortcut "$start_menu/$name/Korvane.lnk" "$folder\\zormain.exe" ""
  shortcut "$start_menu/$name/卸载 Korvane.lnk" "$folder\\zoruninstall.exe" "/uninstall"
  shortcut "$desktop/$name.lnk" "$folder\\zormain.exe" ""

  logged 'zorcore.exe -installproduct start'
  # wait="1" holds every later action until -install has ended.
  for later in 'zorcore.exe -start start' 'zormenu.dll RegZorMenu start' 'zortray.exe start'; do
    before 'zorcore.exe -install end' "$later"
  done
}

# The resident programs are up (a "/quit" finds their windows) and the product
# key is written: an uninstallation started earlier would race the
# installation's last actions.
await_product_running() {
  logged 'zorcore.exe -installproduct end'
  logged 'zormain.exe start'
  logged 'zortray.exe start'
}

check_registration_removed() {
  [ ! -e "$start_menu/$name" ] || fail "the Start-menu folder is still there"
  [ ! -e "$desktop/$name.lnk" ] || fail "the desktop link is still there"
  ! has_key "$registration" || fail "the uninstall registration is still there"
  ! listed || fail "still in the list of installed programs"
}

make_quarantine() {
  settings="$case_c/users/root/AppData/Local/Velmora/Zorscan"
  mkdir -p "$settings" "$case_c/Zelcrecycle/day1"
  echo x > "$settings/zelwscx.ini"
  echo x > "$case_c/Zelcrecycle/day1/sample.bin"
}

# The machine after an uninstallation with onuninstall (before the hand-over).
check_product_gone() {
  check_registration_removed
  [ -z "$(reg_value "$run_key" zortray)" ] || fail "the Run value is still there"
  ! has_key "$product_key" || fail "the product key is still there"
  [ ! -e "$installed" ] || fail "the installation folder is still there"
  [ ! -e "$settings/zelwscx.ini" ] || fail "zelwscx.ini is still there"
}

# ...and the actions that took it there, in their order.
check_product_removed() {
  check_product_gone
  logged 'zorcore.exe -uninstallproduct start'
  logged 'zormenu.dll UnRegZorMenu start'
  # waitwnd: the next action starts only once the window has gone.
  before 'zormain.exe end' 'zortray.exe /quit start'
  before 'zortray.exe end' 'zormenu.dll UnRegZorMenu start'
  # wait="1": it ended before its folder was removed.
  before 'zorcore.exe -uninstall start' 'zorcore.exe -uninstall end'
}

