#!/usr/bin/env bash
# Installs the Debian packages the build needs that the machine lacks. Every
# line it prints goes to standard error, so that a script's standard output
# holds its own results alone.
set -euo pipefail
packages=(cmake ninja-build g++ libgtest-dev libbenchmark-dev nlohmann-json3-dev libsimdjson-dev pkg-config)
missing=()
for package in "${packages[@]}"; do
    dpkg -s "$package" >/dev/null 2>&1 || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}" >&2
    sudo_cmd=""
    [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
    $sudo_cmd apt-get update -qq >&2
    DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq "${missing[@]}" >&2
fi
