# Sourced by scripts/windows and the installer's test: makes $WINEPREFIX a Windows machine as
# the tests want it.
#
# make_windows_prefix: a new prefix, with the layout's fonts as a Windows machine has them
# ("Arial" and "Microsoft Sans Serif" are Liberation Sans, Arial's metric twin, under those
# names, for DirectWrite and GDI alike; GDI's "MS Sans Serif", a bitmap font on Windows, is
# Liberation Sans too), and text drawn as Windows draws it by default, smoothed (ClearType):
# Wine's default, without smoothing, drops thin strokes such as those of "!" and "I" at the
# window's 11 px. A program that crashes ends with its error, as on a Windows machine
# with no debugger, instead of waiting on Wine's crash dialog for someone to close it.
make_windows_prefix() {
  local fonts_script
  fonts_script="$(dirname "${BASH_SOURCE[0]}")/windows_fonts.py"
  wineboot --init >/dev/null 2>&1
  wineserver -w
  while IFS='=' read -r font file; do
    wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\Fonts' /v "$font" \
      /t REG_SZ /d "$file" /f >/dev/null 2>&1
  done < <(python3 "$fonts_script" "$WINEPREFIX/drive_c/windows/Fonts" \
    /usr/share/fonts/truetype/liberation)
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "MS Sans Serif" /t REG_SZ \
    /d "Liberation Sans" /f >/dev/null 2>&1
  wine reg add 'HKCU\Control Panel\Desktop' /v FontSmoothing /t REG_SZ /d 2 /f >/dev/null 2>&1
  wine reg add 'HKCU\Control Panel\Desktop' /v FontSmoothingType /t REG_DWORD /d 2 /f \
    >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
    >/dev/null 2>&1
  wineserver -w
}
