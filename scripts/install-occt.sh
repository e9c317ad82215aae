#!/usr/bin/env bash
# Makes an OCCT >= 7.8 built with its exceptions enabled available to the build.
#  - An OCCT found under OCCT_PREFIX (or one CMake already finds) is used as it is.
#  - On a Debian release that packages OCCT >= 7.8, its -dev packages are installed.
#  - Otherwise OCCT is built once from the Debian source package of the next release, fetched
#    through a private apt state so that no binary package of that release is ever installed.
# The prefix defaults to /opt/occt-7.8 and can be overridden with OCCT_PREFIX.
set -euo pipefail

prefix=${OCCT_PREFIX:-/opt/occt-7.8}
suite=${OCCT_SOURCE_SUITE:-trixie}
work=${OCCT_WORK:-/var/tmp/occt-build}
jobs=${OCCT_JOBS:-$(nproc)}
sudo=""; [ "$(id -u)" -eq 0 ] || sudo=sudo

if [ -f "$prefix/lib/cmake/opencascade/OpenCASCADEConfig.cmake" ] && [ -d "$prefix/share/opencascade/data" ]; then
  echo "OCCT found in $prefix"
  exit 0
fi

fetch_source() {
  # Mirror URIs of the system's own Debian sources (one-line and deb822 forms), main archive only.
  local codename uris state
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
  uris=$( {
    cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null |
      awk -v c="$codename" '$1=="deb" { u=""; s=""; for (i=2;i<=NF;i++) { if ($i ~ /^\[/) { while ($i !~ /\]$/) i++; continue } if (u=="") u=$i; else if (s=="") s=$i } if (s==c) print u }'
    for f in /etc/apt/sources.list.d/*.sources; do
      [ -f "$f" ] || continue
      awk -v c="$codename" '
        BEGIN { RS=""; FS="\n" }
        { u=""; s=0; t=0
          for (i=1;i<=NF;i++) {
            if ($i ~ /^URIs:/) { u=$i; sub(/^URIs:[ \t]*/, "", u) }
            if ($i ~ /^Suites:/) { n=split($i, a, /[ \t]+/); for (j=2;j<=n;j++) if (a[j]==c) s=1 }
            if ($i ~ /^Types:/ && $i ~ /deb/) t=1
          }
          if (s && t && u!="") { n=split(u, b, /[ \t]+/); for (j=1;j<=n;j++) print b[j] } }' "$f"
    done; } | sort -u)
  if [ -z "$uris" ]; then
    echo "install-occt: no Debian mirror found in the system's apt sources" >&2
    exit 1
  fi
  # A private apt state: only source indexes of the newer suite, never its binary packages.
  state="$work/apt"
  mkdir -p "$state/lists/partial" "$state/cache/archives/partial" "$work/src"
  : > "$state/sources.list"
  for u in $uris; do
    echo "deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] $u $suite main" >> "$state/sources.list"
  done
  local aptopts=(-o "Dir::Etc::sourcelist=$state/sources.list" -o "Dir::Etc::sourceparts=-"
                 -o "Dir::State::Lists=$state/lists" -o "Dir::Cache=$state/cache"
                 -o "APT::Get::List-Cleanup=0")
  ( cd "$work/src"
    if ! ls -d opencascade-*/ >/dev/null 2>&1; then
      apt-get "${aptopts[@]}" update -q
      apt-get "${aptopts[@]}" source --download-only opencascade
      dpkg-source --no-check -x opencascade_*.dsc
    fi )
  srcdir=$(ls -d "$work"/src/opencascade-*/ | head -n 1)
}

# The sample CAD files of the source package, kept beside the installation for the tests.
install_data() {
  $sudo mkdir -p "$prefix/share/opencascade"
  $sudo rm -rf "$prefix/share/opencascade/data"
  $sudo cp -r "$srcdir/data" "$prefix/share/opencascade/"
}

# A packaged OCCT that is new enough (Debian 13 and later).
cand=$(apt-cache policy libocct-foundation-dev 2>/dev/null | awk '/Candidate:/ {print $2}')
if [ -n "$cand" ] && [ "$cand" != "(none)" ] && dpkg --compare-versions "$cand" ge 7.8; then
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends \
    libocct-foundation-dev libocct-modeling-data-dev libocct-modeling-algorithms-dev \
    libocct-ocaf-dev libocct-visualization-dev libocct-data-exchange-dev occt-misc
  if [ ! -d "$prefix/share/opencascade/data" ]; then
    fetch_source
    install_data
  fi
  exit 0
fi

fetch_source
cmake -S "$srcdir" -B "$work/build" -G Ninja \
  -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DCMAKE_INSTALL_RPATH="$prefix/lib" \
  -DINSTALL_DIR_LAYOUT=Unix \
  -DBUILD_RELEASE_DISABLE_EXCEPTIONS=OFF \
  -DBUILD_MODULE_Draw=OFF -DBUILD_DOC_Overview=OFF \
  -DUSE_TCL=OFF -DUSE_TK=OFF -DUSE_FREEIMAGE=OFF -DUSE_TBB=OFF -DUSE_RAPIDJSON=OFF \
  -DUSE_VTK=OFF -DUSE_FREETYPE=ON
cmake --build "$work/build" -j "$jobs"
$sudo cmake --install "$work/build"
install_data
echo "OCCT installed in $prefix"
