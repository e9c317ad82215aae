#!/usr/bin/env bash
# Builds the project in release mode and runs the benchmark, which times building node trees
# against reading the same shapes with OCCT, the display road (tessellation and edge sampling)
# against plain OCCT meshing and sampling, and the load road of STEP and IGES files (ModelRV::Load)
# against OCCT's XCAF read, and prints the figures. Arguments go to the benchmark: a data folder,
# or CAD files (default: the largest files of OCCT's data folder; for the load road its STEP and
# IGES files and the sample assembly).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" >&2
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release >&2
cmake --build "$root/build/release" --target qvbench >&2
prefix=$(sed -n 's/^OCCT_PREFIX:PATH=//p' "$root/build/release/CMakeCache.txt")
export CSF_OCCTResourcePath=${CSF_OCCTResourcePath:-${prefix:-/opt/occt-7.8}/share/opencascade/resources}
exec "$root/build/release/bench/qvbench" "$@"
