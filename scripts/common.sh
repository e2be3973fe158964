# shellcheck shell=bash
# What the scripts share: where the source is, installing packages, and building.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# Installs those of the named Debian packages that are missing, along with what every build needs.
need_packages() {
    local package missing=() as_root=()
    for package in g++ make cmake pkgconf liballegro4-dev "$@"; do
        [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0
    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build DIRECTORY TARGET [CMAKE OPTION...]
build() {
    local directory=$root/$1 target=$2
    shift 2
    cmake -S "$root" -B "$directory" --log-level=WARNING "$@"
    cmake --build "$directory" --target "$target" --parallel "$(nproc)"
}
