#!/bin/sh
# Runs an end-to-end test program on an X server of its own (xvfb-run -a),
# or skips it (exit code 77, which CTest reports as skipped) with the reason
# when Xvfb or the console program is missing.
if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v Xvfb >/dev/null 2>&1; then
  echo "SKIPPED: Xvfb is not installed (scripts/setup.sh installs xvfb and xauth)."
  exit 77
fi
if [ -z "${OC_CONSOLE_PROGRAM:-}" ] || [ ! -x "$OC_CONSOLE_PROGRAM" ]; then
  echo "SKIPPED: the console program is not built."
  exit 77
fi
exec xvfb-run -a -s "-screen 0 1600x1000x24 -nolisten tcp" "$@"
