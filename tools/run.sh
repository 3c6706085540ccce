#!/usr/bin/env bash
# Sets up, builds and starts Korvadin.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo
exec build/core/korvadin "$@"
