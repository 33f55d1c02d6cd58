#!/usr/bin/env python3
"""Talks to the page renderer as the window does, and checks its pictures against pdftoppm's.

    windows-render-check.py RENDERER-COMMAND... -- CASE...

Each CASE is WINDOWS-PATH|LINUX-PATH|PAGE|WIDTH|HEIGHT|EXPECTED, EXPECTED being "rendered",
"unreadable" or "ends"; the renderer (tandrel-render.exe under Wine) gets the Windows path and
pdftoppm the Linux one. The cases go through one renderer process, in order, as the window
sends them: a file that cannot be drawn must not end the process. A page that crashes poppler
("ends") must end it, promptly and with no one asked anything (the window then starts a new
one, as this does). Prints a line per case; exits 1 when a case fails.

Pick sizes and colours whose bytes include 0x0a and 0x1a (266 pixels, a channel of 10), so
that a stream left in text mode, which alters those bytes, is caught. The frames are the
renderer's protocol (render/render_protocol.h): a 32-bit big-endian length,
then a QDataStream body (Qt 6 format, big-endian; a QString is its UTF-16 length in bytes and
UTF-16BE, a QByteArray its length and bytes, a null string 0xffffffff).
"""

import os
import struct
import subprocess
import sys
import tempfile

# As the Linux render test judges its pictures: edges are smoothed a little differently, while
# a turn, a crop or a scale gone wrong moves whole quarters of colour.
TOLERANCE = 48
MAX_DIFFERING_SHARE = 0.04


def request(ident, path, page, width, height):
    encoded = path.encode("utf-16-be")
    body = struct.pack(">QI", ident, len(encoded)) + encoded + struct.pack(">III", page, width, height)
    return struct.pack(">I", len(body)) + body


def read_exactly(stream, count):
    data = b""
    while len(data) < count:
        chunk = stream.read(count - len(data))
        if not chunk:
            raise EOFError("the renderer ended its output")
        data += chunk
    return data


def reply(stream):
    (length,) = struct.unpack(">I", read_exactly(stream, 4))
    body = read_exactly(stream, length)
    ident, status, label_length = struct.unpack_from(">QBI", body, 0)
    at = 13
    label = ""
    if label_length != 0xFFFFFFFF:
        label = body[at : at + label_length].decode("utf-16-be")
        at += label_length
    width, height, pixel_length = struct.unpack_from(">III", body, at)
    at += 12
    pixels = body[at : at + pixel_length] if pixel_length != 0xFFFFFFFF else b""
    return ident, status, label, width, height, pixels


def pdftoppm(path, page, width, height):
    """The page as pdftoppm draws it (crop box, longer side fitted), as rows of RGB bytes."""
    with tempfile.TemporaryDirectory() as folder:
        stem = os.path.join(folder, "page")
        subprocess.run(["pdftoppm", "-f", str(page + 1), "-l", str(page + 1), "-singlefile",
                        "-cropbox", "-scale-to", str(max(width, height)), path, stem], check=True)
        with open(stem + ".ppm", "rb") as file:
            data = file.read()
    # P6, width, height, maximum value, each after white space, then the pixels.
    fields = data.split(maxsplit=4)
    return int(fields[1]), int(fields[2]), fields[4][1:] if fields[4][:1].isspace() else fields[4]


def differing_share(ours, width, height, theirs, their_width, their_height):
    if abs(width - their_width) > 1 or abs(height - their_height) > 1:
        return 1.0
    common_width, common_height = min(width, their_width), min(height, their_height)
    differing = 0
    for y in range(common_height):
        for x in range(common_width):
            # Format_RGB32 in memory on a little-endian machine: blue, green, red, unused.
            b, g, r = ours[(y * width + x) * 4 : (y * width + x) * 4 + 3]
            r2, g2, b2 = theirs[(y * their_width + x) * 3 : (y * their_width + x) * 3 + 3]
            if max(abs(r - r2), abs(g - g2), abs(b - b2)) > TOLERANCE:
                differing += 1
    return differing / (common_width * common_height)


def main():
    split = sys.argv.index("--")
    command, cases = sys.argv[1:split], sys.argv[split + 1 :]
    renderer = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
    failures = 0
    for number, case in enumerate(cases, start=1):
        windows_path, linux_path, page, width, height, expected = case.split("|")
        page, width, height = int(page), int(width), int(height)
        name = f"{os.path.basename(linux_path)} page {page + 1} in {width}x{height}"
        try:
            # From 26 on: 0x1a, which a stream in text mode on Windows reads as its end.
            ident = 25 + number
            renderer.stdin.write(request(ident, windows_path, page, width, height))
            renderer.stdin.flush()
            answered, status, label, got_width, got_height, pixels = reply(renderer.stdout)
        except (EOFError, BrokenPipeError) as error:
            if expected != "ends":
                print(f"FAILED: {name}: {error}")
                return 1
            renderer.wait()
            print(f"ok: {name}: poppler crashed and the renderer ended (status {renderer.returncode})")
            renderer = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE)
            continue
        if expected == "ends":
            print(f"FAILED: {name}: answered (status {status}) where poppler should have crashed")
            failures += 1
        elif answered != ident:
            print(f"FAILED: {name}: the reply answers request {answered}, not {ident}")
            failures += 1
        elif expected == "unreadable":
            if status != 1:
                print(f"FAILED: {name}: status {status}, not 1 (cannot be read)")
                failures += 1
            else:
                print(f"ok: {name}: cannot be read, and the renderer goes on")
        elif status != 0 or len(pixels) != got_width * got_height * 4:
            print(f"FAILED: {name}: status {status}, {got_width}x{got_height}, {len(pixels)} bytes")
            failures += 1
        else:
            their_width, their_height, theirs = pdftoppm(linux_path, page, got_width, got_height)
            share = differing_share(pixels, got_width, got_height, theirs, their_width, their_height)
            verdict = "ok" if share < MAX_DIFFERING_SHARE else "FAILED"
            failures += verdict == "FAILED"
            print(f"{verdict}: {name}: {got_width}x{got_height}, label {label!r}, "
                  f"{share:.1%} of the pixels differ from pdftoppm's")
    renderer.stdin.close()
    renderer.wait()
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
