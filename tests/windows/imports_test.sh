#!/bin/sh
# The Windows programs are PE32+ console programs that import only Windows' own DLLs: the C and
# C++ runtime linked in, no libstdc++-6.dll, libgcc_s_seh-1.dll or libwinpthread-1.dll.
set -eu
status=0
for program in "$@"; do
  dump=$(x86_64-w64-mingw32-objdump -p "$program")
  echo "$dump" | grep -q 'Magic.*020b' || { echo "$program: not PE32+"; status=1; }
  echo "$dump" | grep -q 'Subsystem.*(Windows CUI)' || { echo "$program: not a console program"; status=1; }
  for dll in $(echo "$dump" | sed -n 's/^[[:space:]]*DLL Name: //p'); do
    case $(echo "$dll" | tr 'A-Z' 'a-z') in
      kernel32.dll | msvcrt.dll | user32.dll | advapi32.dll | ntdll.dll) ;;
      *) echo "$program imports $dll"; status=1 ;;
    esac
  done
done
exit $status
