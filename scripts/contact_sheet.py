#!/usr/bin/env python3
"""Joins PNG screenshots into one contact sheet, halved, a few to a row.

    contact_sheet.py OUT.png PER_ROW SHOT.png...

Only the standard library: the shots are the 8-bit RGB or RGBA, non-interlaced
PNGs the game's GL device writes; each is halved (every second pixel) and the
sheet is written as RGB with a thin white gutter between the shots.
"""
import struct
import sys
import zlib

GUTTER = 8
WHITE = 255


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise SystemExit(f"contact_sheet: {path} is not a PNG")
    pos, idat, header = 8, [], None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat.append(body)
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        raise SystemExit(f"contact_sheet: {path}: only 8-bit RGB or RGBA without interlacing")
    raw = zlib.decompress(b"".join(idat))
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for x in range(stride):
            left = line[x - channels] if x >= channels else 0
            up = previous[x]
            corner = previous[x - channels] if x >= channels else 0
            if kind == 1:
                line[x] = (line[x] + left) & 255
            elif kind == 2:
                line[x] = (line[x] + up) & 255
            elif kind == 3:
                line[x] = (line[x] + (left + up) // 2) & 255
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[x] = (line[x] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 255
        rows.append(line)
        previous = line
    return width, height, channels, rows


def halved_rgb(width, height, channels, rows):
    half_width = width // 2
    out = []
    for y in range(0, height - 1, 2):
        row, line = rows[y], bytearray(half_width * 3)
        for c in range(3):
            line[c::3] = row[c::channels * 2][:half_width]
        out.append(line)
    return half_width, out


def write_png(path, width, rows):
    raw = b"".join(b"\x00" + bytes(row) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, len(rows), 8, 2, 0, 0, 0)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw, 6)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) < 4:
        raise SystemExit(__doc__)
    out, per_row, shots = sys.argv[1], int(sys.argv[2]), sys.argv[3:]
    tiles = [halved_rgb(*read_png(shot)) for shot in shots]
    tile_width = max(width for width, _ in tiles)
    tile_height = max(len(rows) for _, rows in tiles)
    columns = min(per_row, len(tiles))
    sheet_width = columns * tile_width + (columns + 1) * GUTTER
    sheet = []
    for first in range(0, len(tiles), per_row):
        sheet.extend(bytearray([WHITE]) * (sheet_width * 3) for _ in range(GUTTER))
        group = tiles[first:first + per_row]
        for y in range(tile_height):
            line = bytearray([WHITE]) * (sheet_width * 3)
            for index, (width, rows) in enumerate(group):
                if y < len(rows):
                    x = (GUTTER + index * (tile_width + GUTTER)) * 3
                    line[x:x + width * 3] = rows[y]
            sheet.append(line)
    sheet.extend(bytearray([WHITE]) * (sheet_width * 3) for _ in range(GUTTER))
    write_png(out, sheet_width, sheet)


if __name__ == "__main__":
    main()
