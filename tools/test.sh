#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test: the normal
# build, then the same suite under the address and undefined-behaviour
# sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/install-deps.sh
jobs="$(nproc)"
preset="${RK_TEST_PRESET:-dev}"
[ "${CI:-}" = "true" ] && preset=ci
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$jobs"
ctest --preset "$preset" -j "$jobs"
if [ "${RK_SKIP_ASAN:-}" != "1" ]; then
	cmake --preset asan >/dev/null
	cmake --build --preset asan -j "$jobs"
	ctest --preset asan -j "$jobs"
fi
