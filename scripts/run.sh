#!/usr/bin/env bash
# Sets up what is missing, builds the host application and runs it on a CAD file
# (default: the sample assembly as1-tu-203 of gmsh-doc), through the module; --json for JSON.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh" >&2
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release >&2
cmake --build "$root/build/release" --target qvhost >&2
exec "$root/build/release/host/app/qvhost" "$@"
