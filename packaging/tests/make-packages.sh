#!/bin/sh
# make-packages.sh CPACK CONFIG DIR
# Packs what the build made, as `--target package` does, into DIR: the tests'
# copy, whose Debian package is left uncompressed to save the time.
set -eu
rm -rf "$3"
"$1" --config "$2" -B "$3" -D CPACK_DEBIAN_COMPRESSION_TYPE=none
