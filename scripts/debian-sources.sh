# Sourced by the Windows scripts: which Debian source packages the libraries come from.

# The version of the source package that built a binary package Debian offers here.
source_version() {
    apt-cache show --no-all-versions "$1" | awk '
        /^Source:/ && $3 != "" { gsub(/[()]/, "", $3); source = $3 }
        /^Version:/ { version = $2 }
        END { print (source != "" ? source : version) }'
}
