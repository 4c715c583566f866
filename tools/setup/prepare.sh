# Sourced by ./run and ./test: installs what is missing, then builds.

install_missing_packages() {
  local package missing=() as_root=()
  for package in $(grep -v '^#' tools/setup/packages.txt); do
    [[ $(dpkg-query -W -f '${db:Status-Status}\n' "$package" 2>/dev/null) == *installed ]] &&
      [[ $(dpkg-query -W -f '${db:Status-Status}' "$package") != not-installed ]] || missing+=("$package")
  done
  ((${#missing[@]})) || return 0
  echo "Installing ${#missing[@]} missing Debian packages: ${missing[*]}"
  ((EUID == 0)) || as_root=(sudo)
  "${as_root[@]}" apt-get update
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET FOLDER [TARGET...]
build() {
  local preset=$1 folder=$2
  shift 2
  if [[ ! -f $folder/build.ninja ]]; then
    echo "Building Nuvo for the first time; this takes a few minutes."
    cmake --preset "$preset" --log-level=WARNING
  fi
  ninja -C "$folder" "$@"
}
