#!/usr/bin/env bash
# Remakes docs/disassembler.png: the demo program (tools/make_demo_prg.py) loaded into the
# disassembler window and disassembled, drawn on Qt's offscreen platform.
# Usage: tools/screenshot.sh [build-dir]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
tools/setup.sh "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
python3 tools/make_demo_prg.py "$work/demo.prg"
mkdir -p docs
QT_QPA_PLATFORM=offscreen "$build/tools/korv_screenshot" "$work/demo.prg" docs/disassembler.png
echo "docs/disassembler.png: $(stat -c %s docs/disassembler.png) bytes"
