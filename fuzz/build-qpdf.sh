#!/usr/bin/env bash
# Builds Debian's qpdf 11.3 source as a static library instrumented for libFuzzer, so the
# fuzzer is guided by qpdf's parser as well as by our code. Prints the library's path.
# Needs Debian's source archive (adds a deb-src entry when there is none).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
work="$here/build-fuzz/qpdf"
mkdir -p "$work"
cd "$work"
if [ ! -d qpdf-11.3.0 ]; then
    if ! grep -rqs "deb-src" /etc/apt/sources.list /etc/apt/sources.list.d/; then
        sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
            >/etc/apt/sources.list.d/debian-src.sources
        apt-get update -qq
    fi
    apt-get source -qq --download-only qpdf=11.3.0-1+deb12u1 >&2
    tar xzf qpdf_11.3.0.orig.tar.gz
fi
flags="-fsanitize=address,undefined,fuzzer-no-link -g -O1"
cmake -S qpdf-11.3.0 -B build -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DBUILD_SHARED_LIBS=OFF -DBUILD_STATIC_LIBS=ON -DREQUIRE_CRYPTO_NATIVE=ON \
    -DUSE_IMPLICIT_CRYPTO=OFF -DBUILD_DOC=OFF -DCMAKE_BUILD_TYPE=None \
    -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" >&2
cmake --build build --target libqpdf -j "$(nproc)" >&2
echo "$work/build/libqpdf/libqpdf.a"
