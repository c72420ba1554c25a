#!/usr/bin/env bash
# Installs what is needed, builds the game and the files it ships (not the
# tests or benchmarks) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-packages.sh
bash scripts/build.sh corvanta_program
exec build/game/corvanta
