# Environment shared by every Wine run of the project: quiet, no desktop
# files written into the host's home, Chinese code page unless a case asks
# for another (ZOR_LANG).
export WINEDEBUG=-all
export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree,mshtml="
export LANG="${ZOR_LANG:-zh_CN.UTF-8}"
export LC_ALL="$LANG"
