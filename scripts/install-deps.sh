#!/bin/sh
# Installs the Debian packages that building and testing Gerolan needs (as root, or through sudo).
set -e
packages="cmake g++ make qt6-base-dev qt6-pdf-dev qt6-svg-dev libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libdxflib-dev libocct-data-exchange-dev libocct-modeling-algorithms-dev libocct-modeling-data-dev libocct-foundation-dev libocct-ocaf-dev libtbb-dev libfontconfig-dev pkgconf xvfb xauth fonts-dejavu-core fonts-liberation python3-dev pybind11-dev python3-numpy python3-pytest"
missing=""
for p in $packages; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo apt-get update
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends $missing
