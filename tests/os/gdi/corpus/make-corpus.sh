#!/usr/bin/env bash
# Makes the bitmap corpus with Debian's ImageMagick (package imagemagick):
# BMP files of every kind the platform reads, written by convert, and
# convert's own reading of each as rows of red, green, blue bytes.
#
#   tests/fuzz/gdi/seeds/fuzz_dib/NAME.bmp   the files (also the DIB fuzzer's seeds)
#   tests/os/gdi/corpus/NAME.rgb             what convert reads from them
#   tests/fuzz/gdi/seeds/fuzz_rle/NAME.rle   the RLE files' bits for the RLE fuzzer
#
# convert writes no BI_RLE4 files and no deltas: those two are encoded here
# from convert's 4- and 8-bit files, and convert must read them back to the
# same pixels as the files they were made from. Run it from anywhere; the
# outputs are committed, so the tests never need ImageMagick.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/../../../.." && pwd)"
bmps="$root/tests/fuzz/gdi/seeds/fuzz_dib"
rgbs="$root/tests/os/gdi/corpus"
rles="$root/tests/fuzz/gdi/seeds/fuzz_rle"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$bmps" "$rgbs" "$rles"

# A picture with soft gradients and flat areas, at an odd width so that
# every row is padded; no colour profile, so version 4 headers stay 108 bytes.
convert -size 37x23 -seed 7 plasma:fractal -fill '#204080' -draw 'rectangle 3,3 14,9' \
  -fill white -draw 'circle 26,15 26,9' -strip -depth 8 "$work/base.ppm"

make() { # name, format, options of convert
  local name=$1 format=$2
  shift 2
  convert "$work/base.ppm" "$@" "$format:$bmps/$name.bmp"
}
make m1 BMP3 -colors 2 -type palette
make c4 BMP3 -colors 16 -type palette
make c8 BMP3 -colors 200 -type palette -compress none
make r8 BMP3 -colors 200 -type palette -compress RLE
make t24 BMP3 -type truecolor
make core1 BMP2 -colors 2 -type palette
make core4 BMP2 -colors 16 -type palette
make core8 BMP2 -colors 200 -type palette
make core24 BMP2 -type truecolor
make v4p8 BMP -intent Undefined -colors 200 -type palette -compress none
make v4t24 BMP -intent Undefined -type truecolor
make v5p4 BMP -intent Perceptual -colors 16 -type palette
make v5t24 BMP -intent Perceptual -type truecolor

python3 - "$bmps" <<'PY'
import struct, sys
folder = sys.argv[1]

def read(name):
    d = open(f"{folder}/{name}.bmp", "rb").read()
    size, w, h, planes, bits, comp = struct.unpack_from("<IiiHHI", d, 14)
    used = struct.unpack_from("<I", d, 46)[0] or (1 << bits)
    table = d[14 + size:14 + size + 4 * used]
    off = struct.unpack_from("<I", d, 10)[0]
    stride = (w * bits + 31) // 32 * 4
    rows = []
    for s in range(h):
        row = d[off + s * stride:off + (s + 1) * stride]
        rows.append([(row[x // 2] >> (0 if x % 2 else 4)) & 15 if bits == 4 else row[x] for x in range(w)])
    return w, h, bits, table, used, rows

def write(name, w, h, bits, comp, table, used, data):
    header = struct.pack("<IiiHHIIiiII", 40, w, h, 1, bits, comp, len(data), 2835, 2835, used, 0)
    body = header + table + data
    open(f"{folder}/{name}.bmp", "wb").write(struct.pack("<HIHHI", 0x4D42, 14 + len(body), 0, 0, 14 + 40 + len(table)) + body)

# BI_RLE4: encoded runs where two nibbles alternate, literal runs elsewhere.
w, h, bits, table, used, rows = read("c4")
out = bytearray()
for row in rows:
    x = 0
    while x < w:
        n = 2
        while x + n < w and n < 255 and row[x + n] == row[x + n - 2]:
            n += 1
        if n >= 4 or x + n >= w:
            n = min(n, w - x)
            out += bytes([n, (row[x] << 4) | (row[x + 1] if n > 1 else 0)])
            x += n
            continue
        m = min(w - x, 40)
        if m < 3:
            out += bytes([m, (row[x] << 4) | (row[x + 1] if m > 1 else 0)])
            x += m
            continue
        lit = row[x:x + m] + [0]
        out += bytes([0, m]) + bytes((lit[i] << 4) | lit[i + 1] for i in range(0, m, 2))
        if ((m + 1) // 2) % 2:
            out += b"\0"
        x += m
    out += b"\0\0"
out += b"\0\1"
write("r4", w, h, 4, 2, table, used, bytes(out))

# BI_RLE8 with deltas: runs of the most common index become skips, which
# convert reads as index 0, so that index is swapped with 0 first.
w, h, bits, table, used, rows = read("c8")
counts = [0] * 256
for row in rows:
    for v in row:
        counts[v] += 1
common = max(range(used), key=lambda i: counts[i])
swap = lambda v: 0 if v == common else common if v == 0 else v
rows = [[swap(v) for v in row] for row in rows]
t = bytearray(table)
t[0:4], t[4 * common:4 * common + 4] = table[4 * common:4 * common + 4], table[0:4]
out = bytearray()
pending = (0, 0)  # a skip to emit before the next pixels: dx, dy
for y, row in enumerate(rows):
    x = 0
    while x < w:
        n = 1
        while x + n < w and n < 255 and row[x + n] == row[x]:
            n += 1
        if row[x] == 0 and n >= 3:
            x += n
            pending = (pending[0] + n, pending[1])
            continue
        dx, dy = pending
        if dy:
            # the skip crossed rows: delta to this row's start, then along it
            out += bytes([0, 2, 0, dy])
            dx = x
        if dx:
            while dx > 255:
                out += bytes([0, 2, 255, 0])
                dx -= 255
            out += bytes([0, 2, dx, 0])
        pending = (0, 0)
        out += bytes([n, row[x]])
        x += n
    if pending[0] == w and y + 1 < h:
        pending = (0, pending[1] + 1)  # a row of index 0 only
    elif pending != (0, 0):
        pending = (0, 1)  # the rest of the row stays index 0
    else:
        out += b"\0\0"
out += b"\0\1"
write("r8delta", w, h, 8, 1, bytes(t), used, bytes(out))
PY

for file in "$bmps"/*.bmp; do
  name="$(basename "$file" .bmp)"
  convert "$file" -depth 8 "rgb:$rgbs/$name.rgb"
done
# The files encoded here must read as the files they came from.
cmp "$rgbs/r4.rgb" "$rgbs/c4.rgb"
cmp "$rgbs/r8delta.rgb" "$rgbs/c8.rgb"

# The RLE fuzzer's input: width and height (16 bits each), 4 or 8, the bits.
python3 - "$bmps" "$rles" <<'PY'
import struct, sys
for name in ("r4", "r8", "r8delta"):
    d = open(f"{sys.argv[1]}/{name}.bmp", "rb").read()
    off = struct.unpack_from("<I", d, 10)[0]
    w, h, planes, bits = struct.unpack_from("<iiHH", d, 18)
    open(f"{sys.argv[2]}/{name}.rle", "wb").write(struct.pack("<HHB", w, h, bits) + d[off:])
PY
echo "corpus written: $(ls "$bmps" | wc -l) files"
