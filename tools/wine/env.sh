# Environment shared by every Wine run of the project: quiet, no desktop
# files written into the host's home, Chinese code page unless a case asks
# for another (ZOR_LANG).
export WINEDEBUG=-all
# No desktop files in the host's home, and no host browser started for a link.
export WINEDLLOVERRIDES="winemenubuilder.exe=d;winebrowser.exe=d;mscoree,mshtml="
export LANG="${ZOR_LANG:-zh_CN.UTF-8}"
export LC_ALL="$LANG"
