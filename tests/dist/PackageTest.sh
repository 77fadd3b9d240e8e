#!/usr/bin/env bash
# The Debian package as a user gets it, in three steps that share a scratch folder:
#   make     BUILD_DIR SCRATCH          cpack builds the package from the build tree; dpkg -x unpacks it
#   contents SCRATCH VERSION            the control fields and the files a desktop install needs
#   run      SCRATCH VERSION            the unpacked velmora-cli answers, with nothing from the build tree
set -euo pipefail
step=$1
failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}
finish() {
  [ "$failures" -eq 0 ] || exit 1
}

case $step in
make)
  build=$2 scratch=$3
  rm -rf "$scratch"
  mkdir -p "$scratch"
  "${CPACK:-cpack}" --config "$build/CPackConfig.cmake" -G DEB -B "$scratch/out"
  debs=("$scratch"/out/*.deb)
  [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || { echo "FAIL: expected one package, found: ${debs[*]}" >&2; exit 1; }
  dpkg-deb -x "${debs[0]}" "$scratch/root"
  ln -s "${debs[0]}" "$scratch/package.deb"
  echo "unpacked ${debs[0]} into $scratch/root"
  ;;

contents)
  scratch=$(realpath "$2") version=$3
  deb=$(readlink "$scratch/package.deb")
  root=$scratch/root
  expected_name=velmora_${version}_$(dpkg --print-architecture).deb
  [ "$(basename "$deb")" = "$expected_name" ] || fail "package named $(basename "$deb"), expected $expected_name"
  [ "$(dpkg-deb -f "$deb" Package)" = velmora ] || fail "Package: $(dpkg-deb -f "$deb" Package)"
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "Version: $(dpkg-deb -f "$deb" Version), expected $version"

  # The dependencies dpkg-shlibdeps found: each a package that exists, together covering what the programs link.
  depends=$(dpkg-deb -f "$deb" Depends)
  echo "Depends: $depends"
  names=$(sed -E 's/\([^)]*\)//g; s/[,|]/ /g' <<<"$depends" | tr -s ' ' '\n' | sed '/^$/d')
  for needed in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6; do
    grep -qxF "$needed" <<<"$names" || fail "Depends lacks $needed"
  done
  for package in $names; do
    dpkg-query -W "$package" >/dev/null 2>&1 || fail "Depends names $package, which dpkg does not know"
  done

  for file in usr/bin/velmora usr/bin/velmora-cli \
    usr/share/applications/cz.korvel.Velmora.desktop \
    usr/share/metainfo/cz.korvel.Velmora.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/cz.korvel.Velmora.svg \
    usr/share/man/man1/velmora-cli.1.gz \
    usr/share/doc/velmora/copyright usr/share/doc/velmora/help/obsah.html usr/share/doc/velmora/help/styl.css; do
    [ -s "$root/$file" ] || fail "the package lacks /$file"
  done
  for size in 16 22 24 32 48 64 128 256; do
    icon=$root/usr/share/icons/hicolor/${size}x${size}/apps/cz.korvel.Velmora.png
    file -b "$icon" 2>/dev/null | grep -q "PNG image data, $size x $size," ||
      fail "the ${size}x${size} icon is $(file -b "$icon" 2>&1)"
  done
  # The network module, which the programs load only to fetch the rates, lies where they look for it.
  modules=("$root"/usr/lib/*velmora/velmora-network.so "$root"/usr/lib/*/velmora/velmora-network.so)
  module=
  for found in "${modules[@]}"; do [ -f "$found" ] && module=${found#"$root"}; done
  [ -n "$module" ] || fail "the package lacks the network module velmora-network.so"
  for program in /usr/bin/velmora /usr/bin/velmora-cli $module; do
    file -b "$root$program" | grep -q ', stripped' || fail "$program is not stripped"
    missing=$(ldd "$root$program" | grep 'not found' || true)
    [ -z "$missing" ] || fail "$program needs libraries that are not there: $missing"
  done
  # Loaded at every start, the programs link no network library; nor libedit, which the prompt loads.
  for program in velmora velmora-cli; do
    linked=$(ldd "$root/usr/bin/$program" | grep -E 'libQt6Network|libedit' || true)
    [ -z "$linked" ] || fail "/usr/bin/$program links what only one command needs: $linked"
  done
  # The metadata as a software centre reads the installed tree: the desktop entry it launches and the icon.
  appstreamcli validate-tree --no-net "$root" || fail "appstreamcli validate-tree rejects the installed files"
  finish
  ;;

run)
  scratch=$(realpath "$2") version=$3
  cli=$scratch/root/usr/bin/velmora-cli
  home=$scratch/home
  rm -rf "$home"
  mkdir -p "$home"
  # A fresh user: the default data file comes from the catalogue built into the installed program.
  export HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config
  cd "$home"

  out=$("$cli" --version) || fail "--version exited with $?"
  [ "$out" = "velmora-cli $version" ] || fail "--version printed '$out', expected 'velmora-cli $version'"

  out=$("$cli" convert Délka "kilometr (km)" "metr (m)" 2) || fail "convert exited with $?"
  [ "$out" = 2000 ] || fail "2 km printed as '$out' m, expected 2000"
  [ -s "$XDG_DATA_HOME/Velmora/Velmora.dat" ] || fail "the first run did not install the bundled catalogue"

  # The installed tool finds its network module: asked for rates from a port where nothing listens, it
  # reports the refused connection, which only the module can see. Run from a copy outside the build
  # tree, where a program would also look into the build's own module folder.
  outside=$(mktemp -d)
  trap 'rm -rf "$outside"' EXIT
  cp -a "$scratch/root/usr" "$outside/"
  mkdir -p "$XDG_CONFIG_HOME/Korvel"
  printf '[Software]\nKorvel\\Velmora\\%s\\State\\RatesAddress=http://127.0.0.1:9/\n' "$(cut -d. -f1,2 <<<"$version")" \
    >"$XDG_CONFIG_HOME/Korvel/Velmora.conf"
  answer=$(LC_ALL=C "$outside/usr/bin/velmora-cli" rates update 2>&1) &&
    fail "rates update from a closed port succeeded: $answer"
  grep -q 'the server 127.0.0.1 refused the connection' <<<"$answer" ||
    fail "rates update from a closed port printed '$answer'"
  finish
  echo "the installed velmora-cli $version converts 2 km to $out m"
  ;;

*)
  echo "usage: $0 make|contents|run ..." >&2
  exit 2
  ;;
esac
